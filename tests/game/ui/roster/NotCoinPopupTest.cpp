// The not-enough-gold popup over the simulated ad network: the gold of one advertisement, the
// first claim's bonus, the winter amount, and declining.

#include <gtest/gtest.h>

#include <string>

#include "game/data/GlobalInfo.h"
#include "game/services/GameRemoteConfig.h"
#include "game/ui/battle/ResultScreensWorld.h"
#include "game/ui/events/RewardItems.h"
#include "game/ui/events/RewardPopup.h"
#include "game/ui/roster/NotCoinPopup.h"

namespace game {
namespace {

using result_screens::ResultScreensWorld;

// Counts in shopTold how often the free-gold event fires, next to the gold, claim counter and
// analytics that the world keeps. Open runs 30 frames so that the popup is up before it is tapped.
class NotCoinPopupTest : public ResultScreensWorld {
protected:
    NotCoinPopupTest() {
        GameData::EventUpdateUIFreeGoldShop.Add(this, [this] { ++shopTold; });
    }
    // The event is static and outlives the fixture, so the handler, which captures this, has to go
    // before the counter does.
    ~NotCoinPopupTest() override { GameData::EventUpdateUIFreeGoldShop.Remove(this); }

    NotCoinPopup* Open() {
        NotCoinPopup* popup = Push<NotCoinPopup>(GlobalInfo::UINotCoinPopup);
        Frames(30);
        return popup;
    }
    std::int32_t Gold() { return world.profile().GetSoftCurrency(); }

    int shopTold = 0;
};

TEST_F(NotCoinPopupTest, OneAdvertisementGrantsTheRewardGoldAndTheFirstClaimsBonus) {
    struct Case {
        bool firstClaim;
        bool winter;
        const char* shown;
        std::int32_t gained;
    };
    // The label shows the amount without the bonus: the first claim adds 10, so 20 pays 30 and the
    // winter's 40 pays 50.
    for (const Case& c : {Case{true, false, "20", 30}, Case{false, false, "20", 20},
                          Case{true, true, "40", 50}, Case{false, true, "40", 40}}) {
        SCOPED_TRACE(std::string(c.firstClaim ? "first claim" : "later claim") +
                     (c.winter ? ", winter" : ""));
        GameRemoteConfig::I()->IsEventNoel = c.winter;
        // 0 marks the first claim, 4 is an example of a later one. The claim adds one, giving the
        // 1 or 5 checked below.
        world.profile().SetCounterAdsFree(c.firstClaim ? 0 : 4);
        // One fixture runs the four cases, so the counter and the reports start anew and the gold
        // is compared as a difference.
        shopTold = 0;
        world.ForgetReports();
        const std::int32_t before = Gold();
        NotCoinPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->HolderReward->RewardText->text(), c.shown);
        EXPECT_EQ(popup->HolderReward->BonusBG->activeSelf(), c.firstClaim);
        Tap(popup->RewardAdsButton);
        LetTheAdEnd();
        EXPECT_EQ(Gold() - before, c.gained);
        EXPECT_EQ(world.profile().CounterAdsFree(), c.firstClaim ? 1 : 5);
        EXPECT_EQ(shopTold, 1);
        EXPECT_EQ(world.Analytics("earn_virtual_currency").size(), 1u);
        EXPECT_EQ(Shown<NotCoinPopup>(GlobalInfo::UINotCoinPopup), nullptr);
        auto* reward = Shown<RewardPopup>(GlobalInfo::UIRewardPopup);
        ASSERT_NE(reward, nullptr);
        // The reward popup is closed here so that the next case does not open over it.
        Tap(reward->ContinueButton);
        Frames(30);
    }
}

TEST_F(NotCoinPopupTest, NoThanksShowsAfterThreeSecondsAndTheBackKeyDeclinesBefore) {
    NotCoinPopup* popup = Open();
    EXPECT_FALSE(popup->NoThanksButton->gameObject().activeSelf());
    PressBack();
    Frames(30);
    EXPECT_EQ(Shown<NotCoinPopup>(GlobalInfo::UINotCoinPopup), nullptr);

    popup = Open();
    Seconds(3.0);
    ASSERT_TRUE(popup->NoThanksButton->gameObject().activeSelf());
    const std::int32_t before = Gold();
    Tap(popup->NoThanksButton);
    Frames(30);
    EXPECT_EQ(Shown<NotCoinPopup>(GlobalInfo::UINotCoinPopup), nullptr);
    EXPECT_EQ(Gold(), before);
    // Declining leaves the counter at 0, so the next claim is still the first, with its bonus.
    EXPECT_EQ(world.profile().CounterAdsFree(), 0);
    EXPECT_EQ(shopTold, 0);
}

TEST_F(NotCoinPopupTest, AnAdvertisementSkippedGrantsNothingAndThePopupComesBack) {
    Script(result_screens::kRewardedUnit, {.reward = engine::AdUnitScript::Reward::Skipped});
    NotCoinPopup* popup = Open();
    const std::int32_t before = Gold();
    Tap(popup->RewardAdsButton);
    LetTheAdEnd();
    EXPECT_EQ(Gold(), before);
    EXPECT_EQ(world.profile().CounterAdsFree(), 0);
    EXPECT_EQ(shopTold, 0);
    // The same popup object returns. Full alpha alone would not do: the holder must also take
    // input again, or the player would see buttons that do not respond.
    EXPECT_EQ(Shown<NotCoinPopup>(GlobalInfo::UINotCoinPopup), popup);
    EXPECT_FLOAT_EQ(popup->Holder->alpha(), 1.0f);
    EXPECT_TRUE(popup->Holder->interactable());
}

}  // namespace
}  // namespace game
