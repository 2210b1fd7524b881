// The battle tutorial over a real fight: presses counted as they begin, one control at a time, and
// the restart that hands the fight back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchControls.h"
#include "engine/testkit/Expect.h"
#include "engine/time/Time.h"
#include "framework/ui/CanvasManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/MapInfo.h"
#include "game/data/GameData.h"
#include "game/ui/battle/BattleScreenWorld.h"
#include "game/ui/battle/DoneTutorialBattlePopup.h"
#include "game/ui/battle/TutorialBattleMenu.h"

namespace game {
namespace {

// Plays the battle tutorial through simulated touch controls over a real fight and checks how it
// counts input, moves between steps and gives the fight back. Steps 0 to 4 expect the stick, ATK,
// BLOCK, KI and ULTIMATE in that order, and each test waits for a step before giving its input.
// Event subscriptions record fight starts and the moment double damage arrives, which shows
// whether the fight was restarted once and with a fresh clock. This duration is written into the
// board's preset and also used to time a press inside a step's ending.
constexpr double kStepSeconds = 0.3;  // the tutorial preset's duration in this world

class TutorialBattleTest : public battle_screen::BattleScreenWorld {
protected:
    // The preset and the unfinished-tutorial flag are set before a battle is pushed, since the
    // tutorial opens along with the battle.
    TutorialBattleTest() {
        board->valueTutorialBattle.Duration = static_cast<float>(kStepSeconds);
        board->valueTutorialBattle.ease = engine::Ease::Linear;
        GameData::I()->SetIsDoneTutorialBattle(false);
        BattleMenu::EventUpdateStartBattle.Add(this, [this] { ++starts; });
        BattleMenu::EventUpdateX2Damge.Add(this, [this] { doubleDamageAt = engine::Time::time(); });
    }
    // Both events belong to the class and outlive the fixture, so its callbacks must be removed
    // before it is destroyed.
    ~TutorialBattleTest() override {
        BattleMenu::EventUpdateStartBattle.Remove(this);
        BattleMenu::EventUpdateX2Damge.Remove(this);
    }

    // The tutorial is expected on screen by the time the fighters are released. If it is not, a
    // failure is recorded and null is returned.
    TutorialBattleMenu* StartTutorial() {
        MakeFight();
        PushBattle();
        RunUntilReleased();
        auto* tutorial = dynamic_cast<TutorialBattleMenu*>(
            brume::CanvasManager::IsSpecificUIShown(GlobalInfo::UITutorialBattleMenu));
        EXPECT_NE(tutorial, nullptr);
        return tutorial;
    }
    // Allows 600 frames for the step to come, then two more before input is given. A failed
    // assertion here leaves only this helper, and the calling test carries on.
    void RunUntilStep(TutorialBattleMenu* tutorial, int step) {
        ASSERT_TRUE(harness().RunUntil([&] { return tutorial->step() == step; }, 600)) << "step " << step;
        Step(2);
    }
    engine::TouchControls& kit() { return states.kit(); }
    // A press held for a few frames, then let go.
    void PressAndRelease(const char* button) {
        kit().PressButton(button);
        Step(3);
        kit().ReleaseButton(button);
        Step(2);
    }
    // Step 0's input: the stick pushed fully to one side for three frames, then let go.
    void Stick() {
        kit().MoveStick("Joystick", {1.0f, 0.0f});
        Step(3);
        kit().ReleaseStick("Joystick");
        Step(2);
    }

    int starts = 0;
    // Game time of the double damage event. A negative value means it has not come yet.
    double doubleDamageAt = -1.0;
};

TEST_F(TutorialBattleTest, APressCountsWhenItBeginsAndAHoldCarriedIntoTheNextStepDoesNotCount) {
    TutorialBattleMenu* tutorial = StartTutorial();
    EXPECT_EQ(GameData::I()->CurrentGameMode(), GameMode::TRAINING);
    RunUntilStep(tutorial, 0);
    EXPECT_TRUE(board->touchButtonRigs[1]->touchForbidden()) << "only the stick takes touches";
    kit().MoveStick("Joystick", {1.0f, 0.0f});
    Step(2);
    // Taken two frames into the press. The same value 30 frames later proves that holding adds
    // nothing.
    const std::int32_t counted = tutorial->counterInput();
    EXPECT_GT(counted, 0);
    Step(30);
    EXPECT_EQ(tutorial->counterInput(), counted) << "a held press counts once";
    EXPECT_EQ(tutorial->step(), 0) << "the step waits for the release";
    kit().ReleaseStick("Joystick");

    RunUntilStep(tutorial, 1);
    PressAndRelease("ATK");
    RunUntilStep(tutorial, 2);
    // BLOCK pressed again while step 2 winds down, and held into step 3.
    kit().PressButton("BLOCK");
    Step(3);
    kit().ReleaseButton("BLOCK");
    // A step's duration is 0.3 * 60 = 18 frames, so this waits 8 and the second press begins while
    // step 2 is still ending.
    Step(static_cast<int>(kStepSeconds * 60) - 10);
    kit().PressButton("BLOCK");
    RunUntilStep(tutorial, 3);
    Step(30);
    EXPECT_EQ(tutorial->counterInput(), 0) << "the hold from step 2 did not count";
    EXPECT_EQ(tutorial->step(), 3);
    kit().ReleaseButton("BLOCK");
    Step(2);
    // A fresh press of the right control must still count, so the earlier zero came from the
    // carried hold and not from a step that ignores input.
    PressAndRelease("KI");
    EXPECT_GT(tutorial->counterInput(), 0);
}

// Goes through all five steps, then checks that leaving the done popup resets the fight instead of
// resuming it.
TEST_F(TutorialBattleTest, TheEndRestoresTheModeThenRefillsTheFightersAndRestartsItOnce) {
    TutorialBattleMenu* tutorial = StartTutorial();
    RunUntilStep(tutorial, 0);
    Stick();
    for (const auto& [step, button] :
         {std::pair{1, "ATK"}, std::pair{2, "BLOCK"}, std::pair{3, "KI"}, std::pair{4, "ULTIMATE"}}) {
        RunUntilStep(tutorial, step);
        PressAndRelease(button);
    }
    auto* done = dynamic_cast<DoneTutorialBattlePopup*>(
        brume::CanvasManager::IsSpecificUIShown(GlobalInfo::UIDoneTutorialBattlePopup));
    ASSERT_TRUE(harness().RunUntil(
        [&] {
            // Looked up again in every frame, so the pointer is set to the popup in the frame it
            // appears.
            done = dynamic_cast<DoneTutorialBattlePopup*>(
                brume::CanvasManager::IsSpecificUIShown(GlobalInfo::UIDoneTutorialBattlePopup));
            return done != nullptr;
        },
        60 * 20))
        << "the done popup never opened";
    EXPECT_TRUE(GameData::I()->IsDoneTutorialBattle());
    PressBack();
    EXPECT_NE(brume::CanvasManager::IsSpecificUIShown(GlobalInfo::UIDoneTutorialBattlePopup), nullptr)
        << "the back key is ignored";

    player->SetHP(player->maxHP() / 3);  // training: a hit that would have counted
    Step(30);
    // Clears the fight's first start, so the count below covers only what the continue button
    // causes.
    starts = 0;
    engine::Ui::Tap(*done->ContinueButton);
    ASSERT_TRUE(harness().RunUntil([&] { return starts > 0; }, 600)) << "the fight never restarted";
    EXPECT_EQ(GameData::I()->CurrentGameMode(), GameMode::VERSUS);
    // The casts give both pointers the common base type, which the braced list needs to deduce a
    // single element type.
    for (BaseCharacter* fighter : {static_cast<BaseCharacter*>(player), static_cast<BaseCharacter*>(npc)}) {
        EXPECT_EQ(fighter->HP(), fighter->maxHP());
        EXPECT_FLOAT_EQ(fighter->MP(), fighter->maxMP() * 0.5f) << "set after the mode came back";
    }
    for (const auto& control : board->touchButtonRigs) EXPECT_FALSE(control->touchForbidden());
    Step(2);
    EXPECT_EQ(brume::CanvasManager::IsSpecificUIShown(GlobalInfo::UITutorialBattleMenu), nullptr);

    RunUntilReleased();
    const double released = engine::Time::time();
    ASSERT_TRUE(harness().RunUntil([&] { return doubleDamageAt >= 0.0; }, 60 * 40));
    // Measured from the new release, within three frames. A timer left over from the fight before
    // the tutorial would fire too early and fail here.
    EXPECT_NEAR(doubleDamageAt - released, GlobalInfo::DurationBuffX2Dame, 3 * battle_screen::kFrame);
    EXPECT_EQ(starts, 1);
}

// With three controls left, steps 0 to 2 can still be taught. Steps 3 and 4 are skipped, and the
// tutorial must still end and be marked as done.
TEST_F(TutorialBattleTest, AShortControlListSkipsTheStepsItCannotTeachWithOneContentError) {
    board->touchButtonRigs.resize(3);  // no normal-skill or ultimate control on the board
    TutorialBattleMenu* tutorial = StartTutorial();
    // Already logged once the tutorial is up, with both skipped steps named in one message.
    EXPECT_TRUE(engine::testkit::Logged(engine::LogLevel::Error, "skipping step(s) 3, 4"));
    RunUntilStep(tutorial, 0);
    Stick();
    for (const auto& [step, button] : {std::pair{1, "ATK"}, std::pair{2, "BLOCK"}}) {
        RunUntilStep(tutorial, step);
        PressAndRelease(button);
    }
    EXPECT_TRUE(harness().RunUntil(
        [] {
            return brume::CanvasManager::IsSpecificUIShown(GlobalInfo::UIDoneTutorialBattlePopup) != nullptr;
        },
        60 * 5))
        << "the tutorial did not end after its three steps";
    EXPECT_TRUE(GameData::I()->IsDoneTutorialBattle());
}

}  // namespace
}  // namespace game
