// The shop screen over the booted game: its tabs, its way back to the main menu, and the gold
// tab's cards: the free card's advertisement gold, the store packs' gold with their first-purchase
// bonus, and the packs sold for advertisements.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/ui/roster/ShopCameraHolder.h"
#include "game/ui/roster/ShopWorld.h"

namespace game {
namespace {

using shop_world::GoldCard;
using shop_world::ShopWorld;

std::string Text(const engine::Ref<engine::Label>& label) { return label ? label->text() : "<none>"; }

// The shop opened on its gold tab, whose cards take touches only while the tab is shown.
ShopMenu* OpenGoldTab(ShopWorld& w) {
    ShopMenu* shop = w.OpenShop();
    // The tab's enum value doubles as its index in Taps; Gold is 1.
    w.Tap(shop->Taps[static_cast<int>(ShopMenu::TapType::Gold)]);
    return shop;
}

TEST(ShopGoldCards, TheFreeCardGrantsTheFightGoldAndItsBonusOnTheFirstClaim) {
    struct Case {
        bool winter;
        const char* amount;
        // The gold of the first claim, which includes the bonus of 10, and of the next: 20 + 10 =
        // 30 and then 20, or 40 + 10 = 50 and then 40 in winter.
        std::int32_t first, later;
    };
    for (const Case& c : {Case{false, "20", 30, 20}, Case{true, "40", 50, 40}}) {
        SCOPED_TRACE(c.winter ? "winter" : "outside the winter theme");
        // A new world for each case makes the first-claim bonus available again.
        ShopWorld w(c.winter);
        ShopMenu* shop = OpenGoldTab(w);
        ShopGoldItem& card = *GoldCard(*shop, "");
        EXPECT_EQ(Text(card.TitlePackText), "Free Gold");
        EXPECT_EQ(Text(card.SaleText), "Free");
        EXPECT_EQ(Text(card.AmountText), c.amount);
        EXPECT_TRUE(card.AreaFirstPurchase->activeSelf());
        EXPECT_EQ(Text(card.AmountBonusText), "+10");
        EXPECT_FALSE(card.BuyButton->gameObject().activeSelf());

        std::vector<RewardData> granted;
        std::int32_t gold = w.Gold();
        for (int claim = 0; claim < 2; ++claim) {
            w.Tap(card.ClaimAdsButton);
            // The popups are collected after each claim, so the list keeps the order of the claims
            // and shows which one carried the bonus.
            for (const RewardData& reward : w.CloseRewardPopups()) granted.push_back(reward);
        }
        EXPECT_EQ(granted,
                  (std::vector<RewardData>{{RewardType::GOLD, c.first}, {RewardType::GOLD, c.later}}));
        EXPECT_EQ(w.Gold(), gold + c.first + c.later);
        EXPECT_EQ(w.profile().CounterAdsFree(), 2);
        EXPECT_FALSE(card.AreaFirstPurchase->activeSelf());
    }
}

TEST(ShopGoldCards, AStorePackGrantsItsGoldWithTheBonusOnlyOnItsFirstPurchase) {
    ShopWorld w;
    ShopMenu* shop = OpenGoldTab(w);
    ShopGoldItem& card = *GoldCard(*shop, GameIAP::GoldPack01);
    EXPECT_EQ(Text(card.AmountText), "500");
    EXPECT_EQ(Text(card.AmountBonusText), "+100");
    EXPECT_EQ(Text(card.SaleText), "Sale\n20%");
    // The former price is worked back from the sale: 0.99 / (1 - 0.20) = 1.2375, cut to 1.23 and
    // not rounded up to 1.24.
    EXPECT_EQ(Text(card.FakePromoPrice), "1.23 USD");
    EXPECT_EQ(Text(card.PriceText), "0.99 USD");
    EXPECT_FALSE(card.ClaimAdsButton->gameObject().activeSelf());

    std::vector<RewardData> granted;
    const std::int32_t gold = w.Gold();
    for (int purchase = 0; purchase < 2; ++purchase) {
        // Checked before the tap: the bonus is on offer for the first purchase and gone for the
        // second. The two pay 500 + 100 and 500, together 1100.
        EXPECT_EQ(card.AreaFirstPurchase->activeSelf(), purchase == 0);
        w.Tap(card.BuyButton);
        for (const RewardData& reward : w.CloseRewardPopups()) granted.push_back(reward);
    }
    EXPECT_EQ(granted, (std::vector<RewardData>{{RewardType::GOLD, 600}, {RewardType::GOLD, 500}}));
    EXPECT_EQ(w.Gold(), gold + 1100);
    EXPECT_EQ(w.profile().GetPurchaseTime(GameIAP::GoldPack01), 2);

    // Only this third purchase is scripted; the two before it took the store's ordinary success. A
    // cancelled one must leave the balance at the same 1100.
    w.store().QueuePurchaseScript({engine::PurchaseScript::Outcome::Cancel});
    w.Tap(card.BuyButton);
    EXPECT_TRUE(w.CloseRewardPopups().empty());
    EXPECT_EQ(w.Gold(), gold + 1100);
}

TEST(ShopGoldCards, InAdsModeAStorePackGrantsItsGoldOnlyWithTheCompletingAdvertisement) {
    ShopWorld w;
    // Ads mode is switched on before the shop opens, so the cards are first shown with their
    // advertisement price.
    w.AdsMode();
    ShopMenu* shop = OpenGoldTab(w);
    ShopGoldItem& card = *GoldCard(*shop, GameIAP::GoldPack01);
    EXPECT_FALSE(card.BuyButton->gameObject().activeSelf());
    EXPECT_TRUE(card.BuyAdsButton->gameObject().activeSelf());
    // The label's parent is checked because the whole sale badge is hidden, not just its text.
    EXPECT_FALSE(card.SaleText->gameObject().parent()->activeSelf());
    EXPECT_EQ(Text(card.PriceText), "");
    EXPECT_EQ(Text(card.AmountBonusText), "+50") << "the advertisement bonus";
    EXPECT_EQ(Text(card.PriceAdsText), "0/2");

    const std::int32_t gold = w.Gold();
    // The first of two advertisements moves the count and pays nothing. The second pays 500 + 50 =
    // 550 in one reward.
    w.Tap(card.BuyAdsButton);
    EXPECT_EQ(Text(card.PriceAdsText), "1/2");
    EXPECT_TRUE(w.CloseRewardPopups().empty());
    EXPECT_EQ(w.Gold(), gold);
    w.Tap(card.BuyAdsButton);
    EXPECT_EQ(w.CloseRewardPopups(), (std::vector<RewardData>{{RewardType::GOLD, 550}}));
    EXPECT_EQ(w.Gold(), gold + 550);
    // The count starts over, so the pack can be earned again, now without the first-purchase
    // bonus.
    EXPECT_EQ(Text(card.PriceAdsText), "0/2");
    EXPECT_FALSE(card.AreaFirstPurchase->activeSelf());
}

// Counts every push of this screen since the log began, so a caller takes a count beforehand and
// compares the difference.
int Pushes(const ShopWorld& w, const std::string& path) {
    const auto names = w.game.ChangeNames();
    return static_cast<int>(std::count(names.begin(), names.end(), "push " + path));
}

TEST(ShopScreen, TheOpenTabSurvivesAVisitAndBackReturnsToTheMenuOnce) {
    ShopWorld w;
    ShopMenu* shop = w.OpenShop();
    EXPECT_EQ(shop->tapType(), ShopMenu::TapType::Pack);
    EXPECT_TRUE(shop->ContentPack[0]->blocksRaycasts());
    w.Tap(shop->Taps[1]);
    EXPECT_EQ(shop->tapType(), ShopMenu::TapType::Gold);
    EXPECT_FALSE(shop->ContentPack[0]->blocksRaycasts());
    EXPECT_FLOAT_EQ(shop->InlineImg[1]->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(shop->InlineImg[0]->alpha(), 0.0f);
    // The pulse may be at any point when it is read, so its range is checked and not one value.
    const float glow = shop->GlowImg[1]->alpha();
    EXPECT_TRUE(glow >= 0.5f && glow <= 1.0f) << "the selected glow pulses between 1 and 0.5: " << glow;

    // The main menu may have been pushed before the shop, so the count so far is the baseline for
    // the way back.
    const int menus = Pushes(w, GlobalInfo::UIChooseFighterMenu);
    // Presses that arrive while the shop is already closing must not push the main menu again.
    for (int i = 0; i < 5; ++i) w.PressBack();
    w.Settle();
    EXPECT_EQ(Pushes(w, GlobalInfo::UIChooseFighterMenu), menus + 1);
    EXPECT_TRUE(w.game.MainMenuShown());
    EXPECT_EQ(brume::CanvasManager::IsSpecificUIShown(GlobalInfo::UIShopMenu), nullptr);
    EXPECT_FALSE(ShopCameraHolder::I()->gameObject().activeSelf());

    // Getting the same object back is what makes the next check meaningful: the reused shop must
    // still be on the gold tab, not on the pack tab it first opened with.
    EXPECT_EQ(w.OpenShop(), shop) << "the pooled shop";
    EXPECT_EQ(shop->tapType(), ShopMenu::TapType::Gold);
    EXPECT_TRUE(ShopCameraHolder::I()->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
