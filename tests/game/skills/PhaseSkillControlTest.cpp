/*
 * Runs phased skills on a scripted fighter and checks when the phase moves on, when the skill ends
 * and what it leaves behind. The skills are written as JSON action lists, registered as templates
 * and started by the ultimate state, directly or from the pool. The global list runs beside the
 * current phase's list; a next-phase request advances the index or, with no phase left, ends the
 * skill. Timed tests step by 0.125 s, a binary fraction, so a delay such as 0.25 falls exactly on
 * a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "game/skills/BaseEffect.h"
#include "game/skills/PhaseSkillControl.h"
#include "game/skills/ScriptedSkillWorld.h"

namespace game {
namespace {

using skill_world::Act;
using skill_world::Actions;
using skill_world::ScriptedSkillWorld;
using skill_world::SkillWorld;

class PhaseSkillControlTest : public ::testing::Test {
protected:
    PhaseSkillControlTest() {
        w.AddTemplate("Effects/Spark", R"({"BaseEffect": {}})");
        w.Pool(w.player, 1, "Effects/Spark", 4);
    }
    static std::string NextAfter(const char* seconds) {
        return Act("event_nextphase", {{"time_delay", seconds}});
    }
    // Counts names that begin with Spark: rfind from position 0 can match only at the very start,
    // so a suffix on a copy's name does no harm.
    static int Sparks() {
        int count = 0;
        for (const BaseEffect* effect : engine::FindObjectsOfType<BaseEffect>())
            count += effect->gameObject().name().rfind("Spark", 0) == 0 ? 1 : 0;
        return count;
    }

    ScriptedSkillWorld w;
};

TEST_F(PhaseSkillControlTest, TheLastPhasesRequestEndsTheUltimateWithTheOwnerIdleOnThatFrame) {
    w.AddPhased("Skills/Ulti", Actions({}),
                {Actions({NextAfter("0.25")}),
                 Actions({Act("anim_self", {{"name_anim", "Cast"}}), NextAfter("0.25")})});
    engine::Ref<PhaseSkillControl> skill(w.EnterUltimate<PhaseSkillControl>(w.player, "Skills/Ulti"));
    ASSERT_NE(skill.get(), nullptr);
    EXPECT_EQ(skill->skillId(), w.player->ultimateSkillState->skillId());
    w.Steps(2, 0.125);
    EXPECT_EQ(skill->currentPhase(), 1);
    EXPECT_TRUE(skill->ActionList[0].Actions[0].IsFinished());
    // Phase 1 counts its 0.25 s from its own start, not from the skill's, so its request falls due
    // two steps from here, at 0.5 s.
    EXPECT_FALSE(skill->ActionList[1].Actions[1].IsFinished());
    w.Steps(1, 0.125);
    EXPECT_TRUE(SkillWorld::Plays(w.player, "Cast"));
    w.Steps(1, 0.125);
    EXPECT_TRUE(SkillWorld::Ended(skill));
    EXPECT_EQ(w.player->stateID(), StateID::IdleStateID);
    EXPECT_TRUE(w.player->ultimateSkillState->IsEndSkill);
}

TEST_F(PhaseSkillControlTest, ANextPhaseAsAListStartsMovesOnAtOnceAndTheRestOfThatListStillStarts) {
    w.AddPhased("Skills/Ulti", Actions({}),
                {Actions({NextAfter("0.125")}),
                 Actions({Act("event_nextphase"), Act("spawn_self", {{"obj_id", "1"}, {"position", "p1"}})}),
                 Actions({Act("anim_self", {{"name_anim", "Strike"}})})});
    PhaseSkillControl* skill = w.EnterUltimate<PhaseSkillControl>(w.player, "Skills/Ulti");
    w.Steps(1, 0.125);
    // The step reaches 0.125 s and ends phase 0. Phase 1's request has no delay and acts while its
    // list is still starting, so the index goes from 0 to 2 within one step.
    EXPECT_EQ(skill->currentPhase(), 2);
    EXPECT_EQ(skill->ActionList[1].Actions[1].startCount(), 1);
    EXPECT_EQ(Sparks(), 1);
    w.Steps(1, 0.125);
    EXPECT_TRUE(SkillWorld::Plays(w.player, "Strike"));
}

TEST_F(PhaseSkillControlTest, AnOwnerHitHidesTheSkillAndEveryRegistrationGoesWithIt) {
    const std::string wait = Act("event_wait", {{"name_event", "Go"}, {"name_callback", "OnNextPhase"}});
    w.AddPhased("Skills/Ulti", Actions({wait}), {Actions({}), Actions({}), Actions({})});
    // The ultimate state hides its own skill when the hit makes it exit. A skill fired directly
    // has no such state behind it and is hidden in the next frame, hence the checks before and
    // after a frame.
    for (const bool fromTheState : {true, false}) {
        SCOPED_TRACE(fromTheState ? "started by the ultimate state" : "started another way");
        engine::Ref<PhaseSkillControl> skill(fromTheState
                                                 ? w.EnterUltimate<PhaseSkillControl>(w.player, "Skills/Ulti")
                                                 : w.Fire<PhaseSkillControl>("Skills/Ulti", {}));
        w.Frames(1);
        ASSERT_FALSE(SkillWorld::Ended(skill));
        w.player->OnGetHit({0, 1, 0}, {-1, 0, 0},
                           fighter_world::MakeHit(HitDataIndexName::ATK_COMBO_1, HitType::Normal));
        ASSERT_EQ(w.player->stateID(), StateID::HittedStateID);
        EXPECT_EQ(SkillWorld::Ended(skill), fromTheState) << "the state's exit hides its skill at once";
        w.Frames(1);
        EXPECT_TRUE(SkillWorld::Ended(skill));
        // The handle is null if hiding destroyed the object. If the object still exists, raising
        // Go must leave it at phase 0, because its wait was dropped.
        if (skill.get() != nullptr) {
            w.player->SendEvent("Go");
            EXPECT_EQ(skill->currentPhase(), 0);
        }
        w.player->ChangeState(w.player->idleState.get());
        w.Frames(1);
    }
}

TEST_F(PhaseSkillControlTest, TimedEffectsAppearOnTheOwnerAtTheirTimesUnlessTheSkillHasHidden) {
    const std::string effects =
        R"(, "listCustomSpawnEffects": [{"prefab": "Effects/Spark", "timeCreate": 0},
            {"prefab": "Effects/Spark", "timeCreate": 0.4, "offset": [1, 2, 0]}, {"prefab": "Effects/Spark", "timeCreate": 2}])";
    w.AddPhased("Skills/Ulti", Actions({}), {}, effects);
    PhaseSkillControl* skill = w.EnterUltimate<PhaseSkillControl>(w.player, "Skills/Ulti");
    EXPECT_EQ(Sparks(), 0);
    w.Steps(1, 0.125);
    EXPECT_EQ(Sparks(), 1);
    // These two steps bring the clock to 0.375, short of 0.4; the next one reaches 0.5 and brings
    // the second effect.
    w.Steps(2, 0.125);
    EXPECT_EQ(Sparks(), 1);
    w.Steps(1, 0.125);
    EXPECT_EQ(Sparks(), 2);
    skill->OnEndSkill();
    // The skill ends at 0.5 s and twenty steps run on to 3 s, well past the third effect's 2 s.
    w.Steps(20, 0.125);
    EXPECT_EQ(Sparks(), 2) << "the last one's delayed call went with the skill";
}

TEST_F(PhaseSkillControlTest, WithoutPhaseListsTheGlobalListRunsAloneAndANextPhaseEndsTheSkill) {
    w.AddPhased("Skills/Ulti", Actions({Act("anim_self", {{"name_anim", "Cast"}}), NextAfter("0.5")}), {});
    engine::Ref<PhaseSkillControl> skill(w.EnterUltimate<PhaseSkillControl>(w.player, "Skills/Ulti"));
    w.Steps(3, 0.125);
    EXPECT_TRUE(SkillWorld::Plays(w.player, "Cast"));
    EXPECT_FALSE(SkillWorld::Ended(skill));
    // Read just before the step that reaches 0.5 s, so the one added error belongs to the request
    // that ends a skill without phases.
    const std::int64_t errors = engine::Log::ErrorCount();
    w.Steps(1, 0.125);
    EXPECT_TRUE(SkillWorld::Ended(skill));
    EXPECT_EQ(w.player->stateID(), StateID::IdleStateID) << "the run reported its end";
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
}

TEST_F(PhaseSkillControlTest, APooledCopyStartedAgainRunsFromItsFirstPhase) {
    w.AddPhased("Skills/Ulti", Actions({}), {Actions({NextAfter("0.125")}), Actions({}), Actions({})});
    w.EnterRecordingUltimate(w.player);
    auto* first = w.Pooled<PhaseSkillControl>("Skills/Ulti", {});
    w.Steps(1, 0.125);
    EXPECT_EQ(first->currentPhase(), 1);
    first->HideSkill();
    auto* again = dynamic_cast<PhaseSkillControl*>(PoolManager::I()->SpawnObject(900, 1));
    // The same object must come back, or the checks below would say nothing about state left over
    // from the first run.
    ASSERT_EQ(again, first);
    again->StartSkill(w.player);
    EXPECT_EQ(again->currentPhase(), 0);
    EXPECT_FALSE(again->ActionList[0].Actions[0].IsFinished());
}

}  // namespace
}  // namespace game
