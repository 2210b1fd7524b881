// The pause popup's ways out of the paused fight.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/shell/MessagePopup.h"
#include "game/ui/battle/PausePopup.h"
#include "game/ui/battle/ResultScreensWorld.h"
#include "game/ui/events/TournamentMenu.h"

namespace game {
namespace {

using result_screens::ResultScreensWorld;

// Pauses a fight the way the battle screen does and checks each way out: quitting, quitting after
// the tournament's question, backing out of that question, and resuming. The time scale is the
// state shared by these paths: the slow-time ease takes it to 0, and leaving or resuming has to
// bring it back to 1. Quitting is also followed through the interstitial to the screen it returns
// to, along with the analytics and profile counters.
class PausePopupTest : public ResultScreensWorld {
protected:
    // What the battle screen's pause button does: the slow-time ease, then the popup.
    PausePopup* Pause() {
        world.info().AnimFadePopup(nullptr, false, {}, true);
        return Push<PausePopup>(GlobalInfo::UIPausePopup);
    }
    // Counts the objects that currently carry the tag, so a result of 0 means they have been
    // removed from the scene.
    static std::size_t Tagged(const char* tag) {
        return engine::Runtime::Current().FindObjectsWithTag(tag).size();
    }
};

TEST_F(PausePopupTest, QuittingLeavesWithExitAfterAnInterstitialFromStoryLevelTwoAndCountsNoLoss) {
    struct Case {
        bool tournament;
        std::int32_t progress;
    };
    // Both modes are run on either side of story level two: progress 1 must show no interstitial,
    // progress 3 must show one.
    for (const Case& c : {Case{false, 1}, Case{false, 3}, Case{true, 1}, Case{true, 3}}) {
        SCOPED_TRACE(std::string(c.tournament ? "tournament" : "versus") + ", progress " +
                     std::to_string(c.progress));
        world.Relaunch();
        StartAds();
        world.profile().SetStoryModeProgress(c.progress);
        world.profile().SetCurrentGameMode(c.tournament ? GameMode::TOURNAMENT : GameMode::VERSUS);
        world.profile().SetCounterShowAdsRemoveAdsLimit(3);
        GameAds::sInterstitialCount = -1;  // the next request shows one
        // Stand for skills still in flight when the player quits. Both tags must be gone right
        // after the quit.
        for (const char* tag : {GlobalInfo::TagSmallSkill, GlobalInfo::TagUntimateSkill})
            engine::SceneObject::Create("Skill")->SetTag(tag);
        const std::int32_t lost = world.profile().GetLoseCount();
        const std::size_t shows = Calls("ShowInterstitial");
        world.ForgetReports();

        PausePopup* pause = Pause();
        // Gives the slow-time ease time to finish, so the scale is exactly 0 before the button is
        // tapped.
        Frames(30);
        EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 0.0);
        Tap(pause->HomeButton);
        if (c.tournament) {
            auto* question = Shown<MessagePopup>(MessagePopup::kPath);
            ASSERT_NE(question, nullptr) << "the quit asks first in the tournament";
            Frames(30);
            Tap(question->YesButton);
            // Read now, before the tournament menu opens, because that menu takes the flag and
            // clears it.
            EXPECT_TRUE(TournamentMenu::IsCheckFighterEndBattle);
        }
        // Time must already run again here, before the interstitial and the screen change.
        EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 1.0);
        EXPECT_EQ(Tagged(GlobalInfo::TagSmallSkill) + Tagged(GlobalInfo::TagUntimateSkill), 0u);
        LetTheAdEnd();
        const char* target = c.tournament ? GlobalInfo::UITournamentMenu : GlobalInfo::UIChooseFighterMenu;
        EXPECT_EQ(Opened(target), 1);
        EXPECT_EQ(Calls("ShowInterstitial") - shows, c.progress >= 2 ? 1u : 0u);
        // The limit goes down only when an interstitial was due: from 3 to 2 at progress 3, and
        // still 3 at progress 1.
        EXPECT_EQ(world.profile().CounterShowAdsRemoveAdsLimit(), c.progress >= 2 ? 2 : 3);
        const std::vector<std::string> ends = world.Analytics(c.tournament ? "END_TOURNAMENT" : "END");
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_NE(ends[0].find("result=exit"), std::string::npos) << ends[0];
        EXPECT_EQ(world.profile().GetLoseCount(), lost);
        EXPECT_FALSE(TournamentMenu::IsPlayerWin);
        EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 1.0);
    }
}

TEST_F(PausePopupTest, DecliningTheTournamentQuitReturnsToThePauseWithoutItsFade) {
    world.profile().SetCurrentGameMode(GameMode::TOURNAMENT);
    PausePopup* pause = Pause();
    Frames(30);
    Tap(pause->HomeButton);
    auto* question = Shown<MessagePopup>(MessagePopup::kPath);
    ASSERT_NE(question, nullptr);
    Frames(30);
    Tap(question->NoButton);
    // Compares pointers: the paused popup itself must come back, not a second one pushed in its
    // place.
    ASSERT_EQ(Shown<PausePopup>(GlobalInfo::UIPausePopup), pause);
    // Only the frame run by the tap has passed, too short for a fade, so a full alpha means the
    // fade was skipped.
    EXPECT_FLOAT_EQ(pause->Holder->alpha(), 1.0f) << "shown at once";
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 0.0) << "still paused";
}

// After one frame the ease toward 0 is still running. The 120 frames after the resume would reveal
// an ease that was not stopped and froze the game later.
TEST_F(PausePopupTest, ResumingBeforeTheSlowTimeEaseEndsLeavesTheGameRunning) {
    PausePopup* pause = Pause();
    Frames(1);
    Tap(pause->ResumeButton);
    Frames(120);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 1.0);
    EXPECT_EQ(Shown<PausePopup>(GlobalInfo::UIPausePopup), nullptr);
}

TEST_F(PausePopupTest, AVolumeChangeAppliesAtOnceAndIsSaved) {
    PausePopup* pause = Pause();
    // No frame runs between the change and the checks, so the new volume must reach the profile
    // inside the scrollbar's own callback, which also marks the profile as changed.
    pause->ScrollbarMusic->SetValue(0.25f);
    EXPECT_FLOAT_EQ(world.profile().GetMusicStatus(), 0.25f);
    EXPECT_TRUE(world.profile().DataChanged());
}

}  // namespace
}  // namespace game
