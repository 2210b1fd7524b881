// The special pack popup over the booted game: the offered pack's area and labels, the purchase
// that runs the pack's popups and the first-time bonus before the popup closes and hands on, the
// packs earned with advertisements, and the names it has no area for.

#include <gtest/gtest.h>

#include "game/ui/roster/ShopCameraHolder.h"
#include "game/ui/roster/ShopWorld.h"

namespace game {
namespace {

using shop_world::ShopWorld;

std::string Text(const engine::Ref<engine::Label>& label) { return label ? label->text() : "<none>"; }

std::vector<std::string> ShownAreas(const IAPPackPopup& popup) {
    std::vector<std::string> shown;
    for (const auto& area : popup.AreaPacks) {
        if (area->gameObject().activeSelf()) shown.push_back(area->PackName());
    }
    return shown;
}

TEST(IAPPackPopup, ShowsTheOfferedPacksAreaWithItsPriceAndLabel) {
    struct Case {
        const char* pack;
        const char* sale;
        bool crossedOut;
        const char* gold;
        const char* dice;
    };
    const Case cases[] = {
        {GameIAP::STARTER_Pack, "Best\nPrice", false, "+ 1000", "+ 5"},
        {GameIAP::REVENGER_Pack, "Sale\n20%", true, "+ 2000", "+ 0"},
    };
    ShopWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        IAPPackPopup* popup = w.OpenPack(c.pack);
        ASSERT_EQ(ShopWorld::ShownPackPopup(), popup);
        EXPECT_EQ(ShownAreas(*popup), std::vector<std::string>{c.pack});
        EXPECT_TRUE(ShopCameraHolder::I()->gameObject().activeSelf());
        EXPECT_EQ(Text(popup->SaleText), c.sale);
        EXPECT_EQ(popup->FakePromoPrice->gameObject().activeSelf(), c.crossedOut);
        if (c.crossedOut) {
            EXPECT_EQ(Text(popup->FakePromoPrice), "6.23 USD");
        }
        EXPECT_FALSE(Text(popup->PriceText).empty());
        EXPECT_TRUE(popup->BuyButton->gameObject().activeSelf());
        EXPECT_FALSE(popup->BuyAdsButton->gameObject().activeSelf());
        const IAPPackItem& area = *popup->currentPack();
        EXPECT_EQ(Text(area.AmountGold), c.gold);
        EXPECT_EQ(Text(area.AmountDice), c.dice) << "shown also without dice";
        w.Tap(popup->BackButton);
        EXPECT_EQ(ShopWorld::ShownPackPopup(), nullptr);
        EXPECT_FALSE(ShopCameraHolder::I()->gameObject().activeSelf());
    }
}

// The pack's own popups, then the first-time bonus's; then the popup closes and the opener's
// continuation runs.
TEST(IAPPackPopup, ABoughtPackShowsItsRewardsThenTheBonusThenClosesAndHandsOn) {
    ShopWorld w;
    int handedOn = 0;
    IAPPackPopup* popup = w.OpenPack(GameIAP::REVENGER_Pack, [&handedOn] { ++handedOn; });
    const std::int32_t gold = w.Gold();
    w.Tap(popup->BuyButton);
    const std::vector<RewardData> shown = w.CloseRewardPopups();
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(std::vector<RewardData>(shown.begin(), shown.begin() + 3),
              (std::vector<RewardData>{
                  {RewardType::CHARACTER, 6}, {RewardType::CHARACTER, 10}, {RewardType::GOLD, 2000}}));
    EXPECT_EQ(shown.back(), RewardData(RewardType::GOLD, 300)) << "the first-time bonus ends the chain";
    EXPECT_FALSE(w.profile().IsFirstTimePack());
    EXPECT_EQ(w.Gold(), gold + 2000 + 300);
    w.Settle();
    EXPECT_EQ(ShopWorld::ShownPackPopup(), nullptr);
    EXPECT_EQ(handedOn, 1);
    EXPECT_FALSE(ShopCameraHolder::I()->gameObject().activeSelf());
}

// Closing by hand still hands on, once however often Back is pressed while the popup fades.
TEST(IAPPackPopup, APurchaseThatDoesNotSucceedLeavesThePopupOpen) {
    using Outcome = engine::PurchaseScript::Outcome;
    for (const engine::PurchaseScript& script : {engine::PurchaseScript{Outcome::Cancel},
                                                 engine::PurchaseScript{Outcome::Failure, "Card declined"}}) {
        ShopWorld w;
        int handedOn = 0;
        IAPPackPopup* popup = w.OpenPack(GameIAP::REVENGER_Pack, [&handedOn] { ++handedOn; });
        const std::int32_t gold = w.Gold();
        w.store().QueuePurchaseScript(script);
        w.Tap(popup->BuyButton);
        EXPECT_TRUE(w.CloseRewardPopups().empty());
        EXPECT_EQ(w.Gold(), gold);
        EXPECT_EQ(ShopWorld::ShownPackPopup(), popup);
        EXPECT_EQ(handedOn, 0);
        for (int i = 0; i < 3; ++i) w.PressBack();
        w.Settle();
        EXPECT_EQ(ShopWorld::ShownPackPopup(), nullptr);
        EXPECT_EQ(handedOn, 1);
    }
}

// A name without an area closes the popup at once, also after an opening with a pack: the pack
// shown last is never sold under another name.
TEST(IAPPackPopup, ANameWithoutAnAreaClosesThePopup) {
    ShopWorld w;
    IAPPackPopup* popup = w.OpenPack(GameIAP::STARTER_Pack);
    w.Tap(popup->BackButton);
    w.OpenPack("nosuchpack");
    EXPECT_EQ(ShopWorld::ShownPackPopup(), nullptr);
    EXPECT_EQ(popup->currentPack(), nullptr);
    EXPECT_FALSE(ShopCameraHolder::I()->gameObject().activeSelf());
    popup->Buy();
    w.Settle();
    EXPECT_EQ(w.Purchases(), 0);
}

TEST(IAPPackPopup, InAdsModeTheCompletingAdvertisementGrantsThePackAndCloses) {
    ShopWorld w;
    w.AdsMode();
    w.SetAdsPrice(GameIAP::REVENGER_Pack, 2);
    w.profile().SetIsFirstTimePack(false);
    int handedOn = 0;
    IAPPackPopup* popup = w.OpenPack(GameIAP::REVENGER_Pack, [&handedOn] { ++handedOn; });
    EXPECT_FALSE(popup->BuyButton->gameObject().activeSelf());
    EXPECT_TRUE(popup->BuyAdsButton->gameObject().activeSelf());
    EXPECT_FALSE(popup->SaleText->gameObject().parent()->activeSelf());
    EXPECT_EQ(Text(popup->PriceAdsText), "0/2");

    w.Tap(popup->BuyAdsButton);
    EXPECT_EQ(Text(popup->PriceAdsText), "1/2");
    EXPECT_TRUE(w.CloseRewardPopups().empty());
    EXPECT_EQ(ShopWorld::ShownPackPopup(), popup);
    w.Tap(popup->BuyAdsButton);
    EXPECT_EQ(w.CloseRewardPopups(),
              (std::vector<RewardData>{
                  {RewardType::CHARACTER, 6}, {RewardType::CHARACTER, 10}, {RewardType::GOLD, 2000}}));
    w.Settle();
    EXPECT_EQ(ShopWorld::ShownPackPopup(), nullptr);
    EXPECT_EQ(handedOn, 1);
    EXPECT_EQ(w.Purchases(), 0) << "the store is never asked";
}

}  // namespace
}  // namespace game
