/*
 * Plays a three-phase clone ultimate from JSON and checks both its full run and three ways of
 * cutting it short. The fixture registers the volley template, AddArmy adds the ultimate that
 * refers to it by path, and the tests enter it on the player and step frames while watching the
 * phase, the owner's visibility and the clones left in the scene. The parameterised test first
 * waits until the owner is hidden, then triggers one ending, and holds the three endings to the
 * same result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Runtime.h"
#include "game/battle/FighterPhysicController.h"
#include "game/data/GlobalInfo.h"
#include "game/skills/CloneArmyUltimateSkill.h"
#include "game/skills/ScriptedSkillWorld.h"

namespace game {
namespace {

using skill_world::ScriptedSkillWorld;
using skill_world::SkillWorld;

// A clone's strike: it runs with Dash and strikes with Strike, its box reaching the opponent.
std::string Strike(const std::string& more) {
    // The text ends in a comma before `more`, so `more` has to hold at least one field and must
    // not start with a comma; otherwise the JSON breaks.
    return R"({"AnimRun": "Dash", "AnimAttack": "Strike", "AnimBeaten": "Hit_1", "durationHit": 0.05,
               "offsetBox": [0.8, 1.2], "sizeBox": [1.6, 1.4], "hitDataIndex": 50, )" +
           more + "}";
}

class CloneArmyUltimateSkillTest : public ::testing::Test {
protected:
    CloneArmyUltimateSkillTest() {
        // Strikes land where the opponent stands: no knock-back carries it away.
        w.npc->physicHandler()->SetEnabled(false);
        w.AddTemplate("Skills/Volley", R"({"UltimateSkillBulletNew": {"collider2D": "Volley"},
                                           "BoxCollider2D": {"isTrigger": true}})");
    }
    // Two phase-1 clones, two dash clones and three volleys 0.5 s apart, the last ending 1 s later.
    void AddArmy() {
        const std::string volley = R"({"duration": 0.5, "durationEnd": 1.0, "projectileValue":
            {"moveSpeed": 12, "offset": [1, 1.2, 0], "size": [0.6, 0.6], "durationHide": 2}})";
        w.AddTemplate("Skills/Army", R"({"CloneArmyUltimateSkill": {
            "animInfos": [{"NameAnim": "Cast"}, {"NameAnim": "Finish"}],
            "phase01": [)" + Strike(R"("delaySpawn": 0, "offset": [-1, 0, 0])") +
                                         ", " + Strike(R"("delaySpawn": 0.2, "offset": [-1.5, 0, 0])") + R"(],
            "phase02": [)" + Strike(R"("offset": [-1, 0, 0], "moveTarget": [2.5, 0, 0], "delayMove": 0.1)") +
                                         ", " + Strike(R"("moveTarget": [3.5, 0, 0], "delayMove": 0.1)") +
                                         R"(],
            "phase03": [)" + volley + ", " +
                                         volley + ", " + volley + R"(],
            "bullet": "Skills/Volley", "moveSpeed": 12, "durationDisableHit": 0.15, "distanceNearby": 1.2}})");
    }
    bool OwnerShown() const { return w.player->animatorHolder()->gameObject().activeSelf(); }
    // The tag alone does not single out clones: a tagged object that carries a BaseSkill is left
    // out, and so is one already waiting to be destroyed.
    static int Clones() {
        int count = 0;
        for (const engine::SceneObject* object :
             engine::Runtime::Current().FindObjectsWithTag(GlobalInfo::TagUntimateSkill))
            count += object->GetComponent<BaseSkill>() == nullptr && !object->isPendingDestroy() ? 1 : 0;
        return count;
    }
    int Taken() const { return w.npc->maxHP() - w.npc->HP(); }

    ScriptedSkillWorld w;
};

TEST_F(CloneArmyUltimateSkillTest, ThreePhasesRunToTheEndWithTheOwnerShownAgain) {
    AddArmy();
    engine::Ref<CloneArmyUltimateSkill> army(
        w.EnterUltimate<CloneArmyUltimateSkill>(w.player, "Skills/Army"));
    ASSERT_NE(army.get(), nullptr);
    std::vector<int> phases;  // in the order they were seen
    bool hiddenInPhaseTwo = false;
    int phaseThreeFrom = -1, ended = -1;
    // The end is tested before the phase is read, because the reference may no longer point at a
    // live skill by then. The 600 frames, 10 s, bound a run that does not end.
    for (int frame = 1; frame <= 600 && ended < 0; ++frame) {
        w.Frames(1);
        if (SkillWorld::Ended(army)) {
            ended = frame;
            break;
        }
        // Records a phase when it changes; the empty test has to come first, as back() needs an
        // element.
        if (phases.empty() || phases.back() != army->phase()) phases.push_back(army->phase());
        if (army->phase() == 2 && army->ownerHidden()) hiddenInPhaseTwo = true;
        if (army->phase() == 3 && phaseThreeFrom < 0) phaseThreeFrom = frame;
    }
    EXPECT_EQ(phases.front(), 1);
    EXPECT_EQ(phases.back(), 3);
    EXPECT_TRUE(hiddenInPhaseTwo);
    // From phase 3's first frame, 0.5 + 0.5 + 1.0 s of volley times is 2 s, or 120 frames at 1/60
    // s, which the check below allows to be off by two.
    ASSERT_GT(phaseThreeFrom, 0);
    // Volleys at about 0, 0.5 and 1 s into phase 3; the end about 1 s after the third.
    EXPECT_NEAR(ended - phaseThreeFrom, 120, 2);
    EXPECT_TRUE(OwnerShown());
    EXPECT_EQ(w.player->stateID(), StateID::IdleStateID);
    EXPECT_GT(Taken(), 0);
}

// However the ultimate ends while the owner is hidden, the owner is shown again and every clone goes.
enum class Ending { OwnerLeavesTheUltimate, OpponentGuardsAStrike, SkillHidden };

class CloneArmyEndings : public CloneArmyUltimateSkillTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(CloneArmyEndings, TheOwnerIsShownAgainAndEveryCloneGoes) {
    AddArmy();
    engine::Ref<CloneArmyUltimateSkill> army(
        w.EnterUltimate<CloneArmyUltimateSkill>(w.player, "Skills/Army"));
    // Without a hidden owner the endings would have nothing to undo, so the test stops here if
    // that moment does not come.
    ASSERT_TRUE(
        w.harness().RunUntil([&] { return army.get() && army->ownerHidden(); }, 600, skill_world::kFrame));
    EXPECT_FALSE(OwnerShown());
    EXPECT_GT(Clones(), 0);
    switch (GetParam()) {
        case Ending::OwnerLeavesTheUltimate:
            w.player->ChangeState(w.player->idleState.get());  // the state's exit hides what it ran
            w.Frames(1);
            break;
        case Ending::OpponentGuardsAStrike:
            w.npc->ChangeState(w.npc->blockState.get());
            // Phase 3 stops the wait too, so an ultimate that ignored the guard fails the next
            // check instead of passing by finishing on its own.
            w.harness().RunUntil([&] { return SkillWorld::Ended(army) || army->phase() == 3; }, 300,
                                 skill_world::kFrame);
            ASSERT_TRUE(SkillWorld::Ended(army)) << "it ends on the strike, before the volleys";
            break;
        case Ending::SkillHidden:
            army->HideSkill();
            w.Frames(1);
            break;
    }
    EXPECT_TRUE(SkillWorld::Ended(army));
    EXPECT_TRUE(OwnerShown());
    EXPECT_EQ(Clones(), 0);
}

// A new ending needs both a value here and a case in the switch; left out here, it is not run.
INSTANTIATE_TEST_SUITE_P(EveryEnding, CloneArmyEndings,
                         ::testing::Values(Ending::OwnerLeavesTheUltimate, Ending::OpponentGuardsAStrike,
                                           Ending::SkillHidden));

}  // namespace
}  // namespace game
