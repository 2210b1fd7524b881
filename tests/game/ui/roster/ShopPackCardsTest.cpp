// The shop's pack cards over the booted game: what each card shows of its pack, the fighter
// previews in the shop camera holder, the owned state, and purchases through the simulated store.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/data/ConfigDataManager.h"
#include "game/ui/roster/ShopCameraHolder.h"
#include "game/ui/roster/ShopWorld.h"

namespace game {
namespace {

using shop_world::Card;
using shop_world::ShopWorld;
using shop_world::StoreId;

std::string Text(const engine::Ref<engine::Label>& label) { return label ? label->text() : "<none>"; }

std::vector<std::string> PreviewNames(const ShopPackContentItem& card) {
    std::vector<std::string> names;
    for (const auto& preview : card.FighterImg) {
        if (preview->gameObject().activeSelf()) names.push_back(Text(preview->NameFighterText));
    }
    return names;
}

bool BuyCatchesTouches(const ShopPackContentItem& card) {
    return card.BuyButton->gameObject().GetComponent<engine::Image>()->raycastTarget();
}

TEST(ShopPackCards, ACardShowsItsPacksFightersGoldDicePriceAndSale) {
    ShopWorld w;
    ShopMenu* shop = w.OpenShop();
    ShopCameraHolder* holder = ShopCameraHolder::I();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->gameObject().activeSelf()) << "the previews show while the shop is open";

    // Two fighters, 1000 gold and 5 dice rolls; the starter pack keeps its designed sale label.
    ShopPackContentItem& starter = *Card(*shop, GameIAP::STARTER_Pack);
    EXPECT_EQ(PreviewNames(starter), (std::vector<std::string>{"Bruno", "Vex"}));
    EXPECT_EQ(Text(starter.AmountText), "+1000");
    EXPECT_EQ(Text(starter.AmountDiceText), "+5");
    EXPECT_EQ(Text(starter.TitlePackText), "Starter Pack");
    EXPECT_EQ(Text(starter.PriceText), "2.99 USD");
    EXPECT_EQ(Text(starter.SaleText), "");
    for (const auto& preview : starter.FighterImg) {
        ChangeFighterItem* slot = preview->changeFighterItem();
        ASSERT_NE(slot, nullptr);
        EXPECT_NE(slot->fighter.get(), nullptr) << "the preview's model is loaded in the holder";
    }

    // No dice: the dice label stays as designed; the sale label and the former price, cut to cents.
    ShopPackContentItem& revenger = *Card(*shop, GameIAP::REVENGER_Pack);
    EXPECT_EQ(Text(revenger.AmountText), "+2000");
    EXPECT_EQ(Text(revenger.AmountDiceText), "");
    EXPECT_EQ(Text(revenger.SaleText), "Sale\n20%");
    EXPECT_EQ(Text(revenger.FakePromoPrice), "6.23 USD");
    EXPECT_TRUE(revenger.BuyButton->gameObject().activeSelf());
    EXPECT_FALSE(revenger.BuyAdsButton->gameObject().activeSelf());

    w.Tap(shop->BackButton);
    EXPECT_FALSE(holder->gameObject().activeSelf()) << "hidden once the shop has closed";
}

// Previews beyond the pack's fighters are hidden, and a preview without a slot shows its texts.
TEST(ShopPackCards, PreviewsBeyondThePacksFightersAreHidden) {
    ShopWorld w;
    engine::SceneObject* object = engine::SceneObject::Create("Card");
    object->SetActive(false);
    auto* card = object->AddComponent<ShopPackContentItem>();
    card->mPackName = GameIAP::REVENGER_Pack;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* child = engine::SceneObject::Create("Fighter" + std::to_string(i), object);
        auto* preview = child->AddComponent<ShopFighterItem>();
        preview->NameFighterText = engine::SceneObject::Create("Name", child)->AddComponent<engine::Label>();
        card->FighterImg.emplace_back(preview);
    }
    object->SetActive(true);
    card->SetData(nullptr);
    EXPECT_EQ(PreviewNames(*card).size(), 2u);
    EXPECT_FALSE(card->FighterImg[2]->gameObject().activeSelf());
    EXPECT_EQ(card->FighterImg[0]->changeFighterItem(), nullptr);
    EXPECT_EQ(card->fighters().size(), 2u);
}

// A purchase that does not succeed for this pack grants nothing and leaves the card as it was.
TEST(ShopPackCards, APurchaseThatDoesNotSucceedGrantsNothing) {
    using Outcome = engine::PurchaseScript::Outcome;
    struct Case {
        const char* what;
        engine::PurchaseScript script;
    };
    const Case cases[] = {
        {"cancelled", {Outcome::Cancel}},
        {"failed", {Outcome::Failure, "Card declined"}},
        {"a success of an id outside the catalogue", {Outcome::Success, "", 1, StoreId("nosuchpack")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShopWorld w;
        ShopMenu* shop = w.OpenShop();
        ShopPackContentItem& card = *Card(*shop, GameIAP::DC_Pack);
        const std::int32_t gold = w.Gold();
        w.store().QueuePurchaseScript(c.script);
        w.Tap(card.BuyButton);
        EXPECT_EQ(w.Purchases(), 1);
        EXPECT_TRUE(w.CloseRewardPopups().empty());
        EXPECT_EQ(w.Gold(), gold);
        EXPECT_FALSE(w.profile().IsUnlockedFighter(9));
        EXPECT_TRUE(BuyCatchesTouches(card));
        EXPECT_NE(Text(card.PriceText), ShopPackContentItem::kOwnedText);
    }
}

// The bought pack's popups, then the first-time bonus's; then the card reads OWNED and its button
// no longer buys, while the other cards stay on sale. A pending purchase grants on its release.
TEST(ShopPackCards, ABoughtPackShowsItsRewardsThenTheBonusThenReadsOwned) {
    for (const bool pending : {false, true}) {
        SCOPED_TRACE(pending ? "pending until released" : "completed at once");
        ShopWorld w;
        ShopMenu* shop = w.OpenShop();
        ShopPackContentItem& card = *Card(*shop, GameIAP::DC_Pack);
        const std::int32_t gold = w.Gold();
        if (pending) w.store().QueuePurchaseScript({engine::PurchaseScript::Outcome::Pending});
        w.Tap(card.BuyButton);
        if (pending) {
            EXPECT_TRUE(w.CloseRewardPopups().empty()) << "nothing while the purchase is pending";
            EXPECT_EQ(w.Gold(), gold);
            ASSERT_TRUE(w.store().ReleasePending(StoreId(GameIAP::DC_Pack)));
            w.Settle();
        }
        const std::vector<RewardData> shown = w.CloseRewardPopups();
        ASSERT_GE(shown.size(), 6u);
        EXPECT_EQ(std::vector<RewardData>(shown.begin(), shown.begin() + 4),
                  (std::vector<RewardData>{{RewardType::CHARACTER, 9},
                                           {RewardType::CHARACTER, 5},
                                           {RewardType::GOLD, 3000},
                                           {RewardType::DICE, 10}}));
        EXPECT_EQ(shown.back(), RewardData(RewardType::GOLD, 300)) << "the first-time bonus ends the chain";
        EXPECT_FALSE(w.profile().IsFirstTimePack());
        EXPECT_EQ(w.Gold(), gold + 3000 + 300);

        EXPECT_EQ(Text(card.FirstTimeBonusText), ShopPackContentItem::kOwnedText);
        EXPECT_EQ(Text(card.PriceText), ShopPackContentItem::kOwnedText);
        EXPECT_FALSE(card.FakePromoPrice->gameObject().activeSelf());
        EXPECT_FALSE(BuyCatchesTouches(card));
        EXPECT_TRUE(BuyCatchesTouches(*Card(*shop, GameIAP::REVENGER_Pack)));

        const int purchases = w.Purchases();
        card.Buy();
        w.Settle();
        EXPECT_EQ(w.Purchases(), purchases) << "an owned pack is not bought again";
        EXPECT_TRUE(w.CloseRewardPopups().empty());
    }
}

// In ads mode the remove-ads card is hidden and a card earns its pack with the advertisement that
// completes its price; the shop's cards refresh after the popups.
TEST(ShopPackCards, InAdsModeTheCompletingAdvertisementGrantsThePack) {
    ShopWorld w;
    w.AdsMode();
    w.SetAdsPrice(GameIAP::REVENGER_Pack, 2);
    w.profile().SetIsFirstTimePack(false);
    ShopMenu* shop = w.OpenShop();
    EXPECT_FALSE(Card(*shop, GameIAP::RemoveAdsPack)->gameObject().activeSelf());
    ShopPackContentItem& card = *Card(*shop, GameIAP::REVENGER_Pack);
    EXPECT_FALSE(card.BuyButton->gameObject().activeSelf());
    EXPECT_TRUE(card.BuyAdsButton->gameObject().activeSelf());
    EXPECT_EQ(Text(card.SaleText), "");
    EXPECT_FALSE(card.SaleText->gameObject().parent()->activeSelf());
    EXPECT_EQ(Text(card.PriceAdsText), "0/2");

    w.Tap(card.BuyAdsButton);
    EXPECT_EQ(Text(card.PriceAdsText), "1/2");
    EXPECT_TRUE(w.CloseRewardPopups().empty());
    w.Tap(card.BuyAdsButton);
    EXPECT_EQ(w.CloseRewardPopups(),
              (std::vector<RewardData>{
                  {RewardType::CHARACTER, 6}, {RewardType::CHARACTER, 10}, {RewardType::GOLD, 2000}}));
    EXPECT_EQ(Text(card.PriceAdsText), ShopPackContentItem::kOwnedText);
    EXPECT_EQ(w.store().calls().Count("Purchase"), 0u) << "the store is never asked";
}

}  // namespace
}  // namespace game
