/*
 * Plays fights on the battle screen frame by frame and checks the start sequence, the
 * double-damage timer, the knock-out, the arrows, the tutorial and the pause. The fighters are
 * built first, then the screen is pushed, then frames run until both are released; that release is
 * the zero from which the timer tests count. What the screen did is read back from its own widgets
 * and from three records: the paths in pushed, the audio recorder and the times in doubleDamageAt.
 * Reading the sounds also clears them, so the order of those reads matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/TouchControls.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/TranformExtensions.h"
#include "framework/ui/CanvasManager.h"
#include "game/battle/BattleManager.h"
#include "game/ui/battle/BattleScreenWorld.h"
#include "support/AllocationMeter.h"

namespace game {
namespace {

using battle_screen::kFadeSeconds;
using battle_screen::kFrame;

// The identifier handed to the kit's MoveStick; the board lists the same control first.
constexpr const char* duel_stick = "Joystick";

class BattleMenuTest : public battle_screen::BattleScreenWorld {
protected:
    // The event is static and outlives the fixture, so the handler is keyed by this and removed in
    // the destructor. Left in place, it would write to a destroyed vector when a later test raised
    // the event.
    BattleMenuTest() {
        BattleMenu::EventUpdateX2Damge.Add(this, [this] { doubleDamageAt.push_back(engine::Time::time()); });
    }
    ~BattleMenuTest() override { BattleMenu::EventUpdateX2Damge.Remove(this); }

    // The fight on screen and released; answers the game time of the release.
    double Fight(int npcId = state_world::kNpcId) {
        // The default id gives two different fighters; passing the player's id makes a mirror
        // match.
        MakeFight(npcId);
        EXPECT_NE(PushBattle(), nullptr);
        RunUntilReleased();
        return engine::Time::time();
    }
    // Game seconds, run frame by frame; the fighters are held so that nothing else happens.
    void RunSeconds(double seconds) {
        // The end is taken from the unscaled clock, which still advances at time scale 0, so the
        // loop also ends during a pause. The 1e-9 absorbs the rounding of summed frame times,
        // which could otherwise cost one extra frame.
        const double until = engine::Time::unscaledTime() + seconds;
        while (engine::Time::unscaledTime() < until - 1e-9) {
            // Set again before every step, because the screen itself releases the fighters at the
            // end of FIGHT.
            player->SetIsPause(true);
            npc->SetIsPause(true);
            Step();
        }
    }
    // The fighter's health to zero: its panel raises the end of the battle.
    static void Knock(BaseCharacter* fighter) { fighter->SetHP(0); }

    bool KOShown() const { return Shown(menu->KO_Anim); }
    // Counts the times a screen was pushed, not whether it is still open, so a popup that opened
    // twice gives 2 even after closing.
    int Count(const std::string& path) const {
        return static_cast<int>(std::count(pushed.begin(), pushed.end(), path));
    }

    // Game time of each raise of the event; the size tells how often it was raised, so a second
    // raise shows as well.
    std::vector<double> doubleDamageAt;
};

TEST_F(BattleMenuTest, TheStartSequenceHoldsBothFightersUntilFightEnds) {
    MakeFight();
    // Drops the sounds made so far, so that the exact lists compared below hold only what the
    // start sequence plays.
    TakeSounds();
    ASSERT_NE(PushBattle(), nullptr);
    const double opened = engine::Time::time();
    EXPECT_TRUE(player->isPause() && npc->isPause());
    EXPECT_FALSE(Shown(menu->READY_Anim));
    EXPECT_FALSE(menu->PauseButton->gameObject().activeSelf());
    EXPECT_FALSE(board->GameInputController->controlsVisible());
    EXPECT_FALSE(GlobalInfo::IsMultipDame);

    ASSERT_TRUE(harness().RunUntil([&] { return Shown(menu->READY_Anim); }, 60));
    // A delay ends on a frame boundary, so the measured time can miss the exact value by about a
    // frame. The banners below get one frame more of tolerance.
    EXPECT_NEAR(engine::Time::time() - opened, BattleMenu::kDelayReady, 1.5 * kFrame);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"sfx_ready"});
    const double ready = engine::Time::time();

    ASSERT_TRUE(harness().RunUntil([&] { return Shown(menu->FIGHT_Anim); }, 600));
    EXPECT_NEAR(engine::Time::time() - ready, BannerSeconds(menu->READY_Anim), 2.5 * kFrame);
    EXPECT_FALSE(Shown(menu->READY_Anim));
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"sfx_fight"});
    EXPECT_TRUE(board->GameInputController->controlsVisible());
    // The controls are back at FIGHT, but the fighters stay held until the banner has run out.
    EXPECT_TRUE(player->isPause());
    const double fight = engine::Time::time();

    RunUntilReleased();
    EXPECT_NEAR(engine::Time::time() - fight, BannerSeconds(menu->FIGHT_Anim), 2.5 * kFrame);
    EXPECT_FALSE(Shown(menu->FIGHT_Anim));
    EXPECT_TRUE(menu->PauseButton->gameObject().activeSelf());
    // V2End holds two alphas: x for the display during the fight, y for the one it fades to after
    // the knock-out.
    EXPECT_FLOAT_EQ(menu->Holder->alpha(), menu->valueCanvasGroup.V2End.x);
    EXPECT_TRUE(menu->PauseButton->targetGraphic()->raycastTarget());
}

// Brackets the moment from both sides: nothing after 29.9 seconds, exactly one raise after 29.9 +
// 0.2 = 30.1.
TEST_F(BattleMenuTest, DoubleDamageSwitchesOnThirtySecondsOfGameTimeAfterFight) {
    const double released = Fight();
    RunSeconds(29.9);
    EXPECT_TRUE(doubleDamageAt.empty());
    RunSeconds(0.2);
    ASSERT_EQ(doubleDamageAt.size(), 1u);
    EXPECT_NEAR(doubleDamageAt[0] - released, GlobalInfo::DurationBuffX2Dame, 1.5 * kFrame);
    EXPECT_TRUE(GlobalInfo::IsMultipDame);
    EXPECT_TRUE(Shown(menu->X2DamgeObj));
}

TEST_F(BattleMenuTest, AFightEndedBeforeThirtySecondsNeverShowsTheBadge) {
    Fight();
    RunSeconds(29.0);
    Knock(npc);
    // 29 + 40 = 69 seconds in all, far beyond the mark, so a timer that outlived the fight would
    // have shown itself.
    RunSeconds(40.0);
    EXPECT_TRUE(doubleDamageAt.empty());
    EXPECT_FALSE(GlobalInfo::IsMultipDame);
    EXPECT_FALSE(Shown(menu->X2DamgeObj));
}

// Game time runs for 20 seconds, a short fade and 15 seconds more, about 35 in all, so the timer
// goes off during the last run. The 60 seconds between pass only on the unscaled clock.
TEST_F(BattleMenuTest, APauseHoldsTheDoubleDamageTimer) {
    const double released = Fight();
    const double start = engine::Time::unscaledTime();
    RunSeconds(20.0);
    engine::Ui::Tap(*menu->PauseButton);
    RunSeconds(60.0);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 0.0);
    EXPECT_TRUE(doubleDamageAt.empty());
    // Time is started again directly, without going through the popup, so that only the timer's
    // own behaviour is measured.
    engine::Time::SetTimeScale(1.0);
    RunSeconds(15.0);
    ASSERT_EQ(doubleDamageAt.size(), 1u);
    // Both values are game times, so the paused stretch drops out and the difference is still the
    // plain duration.
    EXPECT_NEAR(doubleDamageAt[0] - released, GlobalInfo::DurationBuffX2Dame, 1.5 * kFrame);
    // About 95 unscaled seconds have gone by, which proves that the pause really lasted.
    EXPECT_GT(engine::Time::unscaledTime() - start, 80.0);
}

// The first timer has about 10 seconds left when the player falls. Had it survived, it would go
// off well inside the 29.5 seconds that have to stay empty after the second release.
TEST_F(BattleMenuTest, ARevivedFightStartsAFreshThirtySeconds) {
    Fight();
    RunSeconds(20.0);
    Knock(player);
    ASSERT_TRUE(harness().RunUntil([&] { return Count(GlobalInfo::UILosePopup) == 1; }, 600));
    // The lose popup revives the player and restarts the start sequence.
    player->OnReborn();
    BattleMenu::EventUpdateStartBattle.Invoke();
    EXPECT_TRUE(menu->isLive());
    const double revived = engine::Time::time();
    RunUntilReleased();
    const double released = engine::Time::time();
    // The second release comes after the delay and both banners, so it has to lie later than the
    // delay alone.
    EXPECT_GT(released - revived, BattleMenu::kDelayReady);
    RunSeconds(29.5);
    EXPECT_TRUE(doubleDamageAt.empty()) << "the first fight's timer is gone with it";
    RunSeconds(1.0);
    ASSERT_EQ(doubleDamageAt.size(), 1u);
    EXPECT_NEAR(doubleDamageAt[0] - released, GlobalInfo::DurationBuffX2Dame, 1.5 * kFrame);
}

TEST_F(BattleMenuTest, OnlyTheFirstEndOfTheBattleCounts) {
    Fight();
    // No frame runs between the three reports, so they all arrive before the result is opened.
    Knock(npc);
    Knock(player);  // both fallen: the second report changes nothing
    menu->AreaP2->SetHP(0);
    // The battle screen's own path is already in pushed, so the wait is for a last entry that
    // differs from it.
    ASSERT_TRUE(harness().RunUntil(
        [&] { return !pushed.empty() && pushed.back() != GlobalInfo::UIBattleMenu; }, 600));
    // Leaves time for a second popup or a second banner to appear before the counts are taken.
    RunSeconds(3.0);
    EXPECT_EQ(Count(GlobalInfo::UILosePopup), 1) << "both fallen: the player has lost";
    EXPECT_EQ(Count(GlobalInfo::UIWinPopup), 0);
    const std::vector<std::string> sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sfx_ko"), 1);
}

TEST_F(BattleMenuTest, TheKnockOutEndsTheFightAndOpensTheResult) {
    Fight();
    // The player is made to walk so that there is a looping state and its sound for the knock-out
    // to break off.
    states.kit().MoveStick(duel_stick, {1.0f, 0.0f});
    Step(3);  // the walk's sound is playing
    ASSERT_GT(state_world::StateWorld::Played("RUN"), 0);
    // Clears the recorder, so that a stop of RUN found later must come from the knock-out.
    TakeSounds();
    Knock(npc);
    // Checked without a step: setting the health to zero ends the fight within the same call.
    EXPECT_FALSE(menu->isLive());
    EXPECT_FALSE(menu->PauseButton->interactable());
    ASSERT_TRUE(harness().RunUntil([&] { return KOShown(); }, 5));
    EXPECT_TRUE(player->isPause() && npc->isPause());
    EXPECT_FALSE(board->GameInputController->controlsVisible());
    EXPECT_TRUE(npc->isDead());
    EXPECT_TRUE(state_world::StateWorld::Plays(*npc, "Dead"));
    EXPECT_TRUE(state_world::StateWorld::Plays(*player, "Idle"));
    // Has to be asked before TakeSounds, which empties the recorder that Stopped searches.
    EXPECT_TRUE(Stopped("RUN"));
    const std::vector<std::string> sounds = TakeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "DEAD"), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sfx_ko"), sounds.end());

    const double ko = engine::Time::time();
    ASSERT_TRUE(harness().RunUntil([&] { return Count(GlobalInfo::UIWinPopup) == 1; }, 600));
    EXPECT_NEAR(engine::Time::time() - ko, BannerSeconds(menu->KO_Anim), 2.5 * kFrame);
    EXPECT_FALSE(KOShown());
    EXPECT_TRUE(menu->PauseButton->interactable());
    // The display has faded to its second alpha by the time the result opens.
    EXPECT_FLOAT_EQ(menu->Holder->alpha(), menu->valueCanvasGroup.V2End.y);
    EXPECT_TRUE(player->isPause() && npc->isPause()) << "the fighters stay held under the popup";
}

TEST_F(BattleMenuTest, TheKnockOutWaitsForThePlayersUltimateThenTheOpponentsSkill) {
    Fight();
    player->SetMP(player->maxMP());
    npc->SetMP(npc->maxMP());
    player->ChangeState(player->ultimateSkillState.get());
    // Looked up after the state change, so that the skill belonging to the running state is found
    // and its length can be steered.
    auto* ultimate = engine::FindObjectOfType<state_world::TestUltimateSkill>();
    ASSERT_NE(ultimate, nullptr);
    ultimate->duration = -1.0f;  // runs until told
    npc->ChangeState(npc->normalSkillState.get());
    ASSERT_EQ(npc->stateID(), StateID::NormalSkillStateID);
    npc->SetIsPause(true);  // its skill stands still until let go

    Knock(player);
    // Thirty frames give a screen that failed to wait ample time to show the banner too early.
    Step(30);
    EXPECT_FALSE(KOShown()) << "the player's ultimate is still running";
    ultimate->duration = 0.0f;
    ASSERT_TRUE(harness().RunUntil([&] { return player->stateID() != StateID::UltimateSkillStateID; }, 10));
    Step(30);
    EXPECT_FALSE(KOShown()) << "the opponent's skill is still running";
    npc->SetIsPause(false);
    ASSERT_TRUE(harness().RunUntil([&] { return npc->stateID() != StateID::NormalSkillStateID; }, 120));
    // No further step is made, so a banner that came one frame late would fail here.
    EXPECT_TRUE(KOShown()) << "shown at the end of the frame the last skill ended in";
    ASSERT_TRUE(harness().RunUntil([&] { return Count(GlobalInfo::UILosePopup) == 1; }, 600));
}

// Covers a skill whose end flag is not set although its state has been left; waiting for the flag
// alone would hold the knock-out back for good.
TEST_F(BattleMenuTest, AnUltimateLeftWithoutItsEndStillReachesTheKnockOut) {
    Fight();
    player->SetMP(player->maxMP());
    player->ChangeState(player->ultimateSkillState.get());
    auto* ultimate = engine::FindObjectOfType<state_world::TestUltimateSkill>();
    ASSERT_NE(ultimate, nullptr);
    ultimate->duration = -1.0f;
    Knock(npc);
    Step(5);
    // The skill goes before the state is left, so the state never reports its end.
    engine::SceneObject::Destroy(&ultimate->gameObject());
    player->ChangeState(player->idleState.get());
    // Guards the setup: with the flag set, the test would pass by the ordinary route and prove
    // nothing.
    ASSERT_FALSE(player->ultimateSkillState->IsEndSkill);
    ASSERT_TRUE(harness().RunUntil([&] { return KOShown(); }, 5));
}

TEST_F(BattleMenuTest, AFighterThatDiesInItsSkillStillReachesTheKnockOut) {
    Fight();
    npc->SetMP(npc->maxMP());
    npc->ChangeState(npc->normalSkillState.get());
    Knock(npc);  // no hit reaction: the fighter dies where it stands, its state frozen
    ASSERT_TRUE(npc->isDead());
    // The dead fighter remains in its skill state, so a wait that only watched for a change of
    // state would not end.
    ASSERT_EQ(npc->stateID(), StateID::NormalSkillStateID);
    ASSERT_TRUE(harness().RunUntil([&] { return KOShown(); }, 5));
}

TEST_F(BattleMenuTest, AMirrorMatchShowsBothArrowsOverTheHips) {
    Fight(state_world::kPlayerId);
    // The casts give both elements the one pointer type that the braced list needs.
    for (BaseCharacter* fighter : {static_cast<BaseCharacter*>(player), static_cast<BaseCharacter*>(npc)}) {
        UpdatePosIndicatorArrow* arrow = fighter->IndicatorArrow.get();
        EXPECT_TRUE(arrow->gameObject().activeSelf());
        ASSERT_NE(arrow->Target(), nullptr);
        EXPECT_EQ(arrow->Target()->gameObject().name(), "Character1_Hips");
        // Both models carry a bone of this name, so the name alone would also accept an arrow over
        // the other fighter. The search from the fighter's own transform tells them apart.
        EXPECT_EQ(arrow->Target(),
                  brume::TranformExtensions::FindDeepChild(&fighter->transform(), "Character1_Hips"))
            << "each arrow over its own model";
    }
}

TEST_F(BattleMenuTest, OtherPairsHideTheArrows) {
    MakeFight();
    // MakeFight leaves the arrows hidden; they are switched on first so that the checks show the
    // screen hiding them.
    player->IndicatorArrow->gameObject().SetActive(true);
    npc->IndicatorArrow->gameObject().SetActive(true);
    PushBattle();
    EXPECT_FALSE(player->IndicatorArrow->gameObject().activeSelf());
    EXPECT_FALSE(npc->IndicatorArrow->gameObject().activeSelf());
}

TEST_F(BattleMenuTest, BeforeTheTutorialIsDoneFightOpensTheTutorialWithoutDoubleDamage) {
    // Overrides the fixture's finished tutorial, and has to come before the screen is pushed.
    GameData::I()->SetIsDoneTutorialBattle(false);
    MakeFight();
    PushBattle();
    for (const auto& control : board->touchButtonRigs) EXPECT_TRUE(control->touchForbidden());
    EXPECT_TRUE(board->touchDynamicJoyRigs->touchForbidden());
    RunUntilReleased();
    EXPECT_EQ(Count(GlobalInfo::UITutorialBattleMenu), 1);
    EXPECT_FALSE(menu->PauseButton->targetGraphic()->raycastTarget());
    // The list holds plain controls with the stick in front and ATK at index 1, hence the cast for
    // the stick's own setting.
    auto* stick = dynamic_cast<engine::TouchJoystick*>(board->touchButtonRigs.front().get());
    EXPECT_TRUE(stick->returnToStartOnRelease());
    EXPECT_FALSE(board->touchButtonRigs[1]->disableWhenTouchScreenInactive());
    // Twice the usual thirty seconds, so a timer started by mistake would have run out.
    RunSeconds(60.0);
    EXPECT_TRUE(doubleDamageAt.empty());
    EXPECT_FALSE(GlobalInfo::IsMultipDame);
}

// The counterpart of the tutorial test: the same settings, each with the opposite value.
TEST_F(BattleMenuTest, AfterTheTutorialTheControlsAreFree) {
    Fight();
    for (const auto& control : board->touchButtonRigs) EXPECT_FALSE(control->touchForbidden());
    auto* stick = dynamic_cast<engine::TouchJoystick*>(board->touchButtonRigs.front().get());
    EXPECT_FALSE(stick->returnToStartOnRelease());
    EXPECT_TRUE(board->touchButtonRigs[1]->disableWhenTouchScreenInactive());
    EXPECT_EQ(Count(GlobalInfo::UITutorialBattleMenu), 0);
}

TEST_F(BattleMenuTest, ThePauseButtonStopsTimeAfterTheFadeAndOpensThePause) {
    Fight();
    TakeSounds();
    engine::AudioRecorder::Current().Clear();
    engine::Ui::Tap(*menu->PauseButton);
    Step();
    EXPECT_EQ(Count(GlobalInfo::UIPausePopup), 1);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"sfx_click"});
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 1.0) << "time stops once the popup fade has run";
    // 0.25 * 60 + 3 = 18 frames: fifteen for the fade and three to spare.
    Step(static_cast<int>(kFadeSeconds * 60) + 3);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 0.0);
}

// While it waits (for READY, and for the double damage) the screen's frame takes nothing from the
// heap: a frame with the screen up costs what a frame of the held fighters alone costs.
TEST_F(BattleMenuTest, TheScreensFrameAllocatesNothingWhileItWaits) {
    MakeFight();
    const auto allocations = [this](int frames) {
        player->SetIsPause(true);
        npc->SetIsPause(true);
        // Five frames run before the meter exists, so that one-time allocations after a change are
        // not counted.
        Step(5);
        support::AllocationMeter meter;
        Step(frames);
        return meter.allocations();
    };
    // The baseline has to be taken before the screen is pushed; the later figures must equal it
    // exactly, whatever the fighters themselves cost.
    const std::size_t bare = allocations(20);
    PushBattle();
    EXPECT_EQ(allocations(20), bare) << "the wait before READY";
    RunUntilReleased();
    EXPECT_EQ(allocations(20), bare) << "the double-damage timer";
}

TEST_F(BattleMenuTest, TheBackKeyDoesNothingOnTheBattleScreen) {
    Fight();
    // The screens pushed so far are the measure, so any screen opened by the key would raise the
    // count.
    const size_t opened = pushed.size();
    PressBack();
    EXPECT_EQ(pushed.size(), opened);
    EXPECT_TRUE(brume::CanvasManager::IsSpecificUIShown(GlobalInfo::UIBattleMenu) != nullptr);
    EXPECT_TRUE(menu->isLive());
}

}  // namespace
}  // namespace game
