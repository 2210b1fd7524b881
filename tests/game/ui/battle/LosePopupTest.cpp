// The lose popup over the simulated ad network: the countdown, the follow-up offer and one choice
// per opening. The revive itself, with a fighter, is in the fight's end-to-end test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/GlobalInfo.h"
#include "game/ui/battle/LosePopup.h"
#include "game/ui/battle/ResultScreensWorld.h"

namespace game {
namespace {

using result_screens::ResultScreensWorld;

class LosePopupTest : public ResultScreensWorld {
protected:
    LosePopup* Open(bool revive) {
        GlobalInfo::IsShowReplay = revive;
        world.ForgetReports();
        return Push<LosePopup>(GlobalInfo::UILosePopup);
    }
    // Fighters 9 and 10 are priced in advertisements, so the fighter offer has something to show.
    static void WithAdvertisementFighters() {
        std::vector<ConfigFighterRecord> rows = global_info_world::Roster();
        for (std::int32_t id : {9, 10})
            rows.push_back(global_info_world::Fighter(id, {"Default"}, {}, CurrencyType::ADS));
        global_info_world::InstallRoster(rows);
    }
    int Offers() const {
        return Opened(GlobalInfo::UIUnlockAdsFighterPopup) + Opened(GlobalInfo::UIRewardDamgePopup);
    }
    // Game seconds until the countdown shows `seconds`.
    void RunUntilShown(LosePopup* lose, const std::string& seconds) {
        ASSERT_TRUE(h().RunUntil([&] { return lose->CountDownText->text() == seconds; }, 60 * 30))
            << "the countdown never showed " << seconds;
    }
};

TEST_F(LosePopupTest, ATapOnTheCountdownTakesFiveSecondsOffAndItsEndDeclines) {
    struct Case {
        const char* tapAt;  // nothing: no tap
        const char* shows;
        double declinesAfter;  // seconds after the tap (or the opening)
    };
    for (const Case& c : {Case{"12", "7", 7.0}, Case{"4", "0", 0.0}, Case{nullptr, "25", 25.0}}) {
        SCOPED_TRACE(c.tapAt ? c.tapAt : "no tap");
        world.Relaunch();
        StartAds();
        LosePopup* lose = Open(true);
        Frames(1);
        if (c.tapAt) {
            RunUntilShown(lose, c.tapAt);
            Tap(lose->CutSeconsButton);
            EXPECT_EQ(lose->CountDownText->text(), c.shows);
            EXPECT_NEAR(lose->CountDownImg->fillAmount(), std::stoi(c.shows) / 25.0f, 0.01f);
        }
        if (c.declinesAfter > 0.5) {
            Seconds(c.declinesAfter - 0.3);
            EXPECT_EQ(Offers(), 0) << "declined early";
        }
        Seconds(0.8);
        EXPECT_GT(Offers(), 0) << "not declined in time";
    }
}

TEST_F(LosePopupTest, ADeclineOpensTheDamageOfferOnTheSecondVisitWhileThatRewardIsOff) {
    struct Case {
        std::int32_t visits;
        bool damageOn;
        const char* offer;
    };
    for (const Case& c :
         {Case{2, false, GlobalInfo::UIRewardDamgePopup}, Case{2, true, GlobalInfo::UIUnlockAdsFighterPopup},
          Case{1, false, GlobalInfo::UIUnlockAdsFighterPopup},
          Case{3, false, GlobalInfo::UIUnlockAdsFighterPopup}}) {
        SCOPED_TRACE(std::to_string(c.visits) + (c.damageOn ? ", damage on" : ""));
        world.Relaunch();
        StartAds();
        WithAdvertisementFighters();
        GlobalInfo::SetmCounterVisitUnlockFighterPopup(c.visits);
        world.profile().SetIsEnableRewardDmg(c.damageOn);
        LosePopup* lose = Open(true);
        Frames(30);
        Tap(lose->NoThankButton);  // still hidden: the back key's way, a press of the button
        PressBack();
        Frames(30);
        EXPECT_EQ(Opened(c.offer), 1);
        EXPECT_EQ(Offers(), 1);
    }
}

TEST_F(LosePopupTest, WithoutARevivePressingBackDuringTheMessageLeavesOnceAndCountsTheLoss) {
    WithAdvertisementFighters();
    const std::int32_t lost = world.profile().GetLoseCount();
    Open(false);
    for (int frame = 0; frame < 300; ++frame) PressBack();
    EXPECT_EQ(world.profile().GetLoseCount(), lost + 1);
    EXPECT_EQ(Offers(), 1) << "one follow-up offer";
    // Every offer popup and the way back, the back key declining each as it comes.
    for (int frame = 0; frame < 600 && Opened(GlobalInfo::UIChooseFighterMenu) == 0; ++frame) PressBack();
    LetTheAdEnd();
    EXPECT_EQ(Opened(GlobalInfo::UIChooseFighterMenu), 1);
    const std::vector<std::string> ends = Ends();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NE(ends[0].find("result=lose"), std::string::npos) << ends[0];
}

}  // namespace
}  // namespace game
