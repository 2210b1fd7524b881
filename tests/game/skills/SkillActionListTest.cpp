/*
 * Checks the actions that scripted skills are made of: when each acts and finishes, what it does
 * to the two fighters, and which parameters are refused at load. Most tests wrap a few actions in
 * the global list of a phased skill, start it for the player and step the clock in eighths of a
 * second, which add up exactly. Starting the list lets undelayed actions such as spawns act at
 * once, later steps serve the delayed ones, and hiding the skill resets the list, which finishes
 * its actions and drops its event registrations. Tests that loop over cases clear up after each
 * one, because all cases share one world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/res/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/skills/BaseEffect.h"
#include "game/skills/PhaseSkillControl.h"
#include "game/skills/ScriptedSkillWorld.h"

namespace game {
namespace {

using skill_world::Act;
using skill_world::Actions;
using skill_world::ScriptedSkillWorld;
using skill_world::SkillWorld;

class SkillActionListTest : public ::testing::Test {
protected:
    // spawn_self looks its obj_id up in the owner's pool list and spawn_opp in the opponent's, so
    // the spark is entry 1 for the player and the orb entry 2 for the opponent.
    SkillActionListTest() {
        w.AddTemplate("Effects/Spark", R"({"BaseEffect": {}})");
        w.AddTemplate("Skills/Orb", R"({"BaseSkill": {}})");
        w.Pool(w.player, 1, "Effects/Spark");
        w.Pool(w.npc, 2, "Skills/Orb");
    }
    // A phased skill running `actions` as its global list, started for the player.
    PhaseSkillControl* Run(const std::vector<std::string>& actions,
                           const std::vector<std::string>& phases = {}) {
        // The counter gives each run a path of its own, Skills/Run1, Skills/Run2 and so on, so a
        // test can start several different lists without two templates sharing a path.
        const std::string path = "Skills/Run" + std::to_string(++made);
        w.AddPhased(path, Actions(actions), phases);
        return w.Fire<PhaseSkillControl>(path, {});
    }
    // Answers a separate vector, so callers may hide the effects while looping over it without
    // disturbing the search.
    static std::vector<BaseEffect*> Sparks() {
        std::vector<BaseEffect*> out;
        for (BaseEffect* effect : engine::FindObjectsOfType<BaseEffect>()) {
            if (effect->gameObject().name().rfind("Spark", 0) == 0) out.push_back(effect);
        }
        return out;
    }

    ScriptedSkillWorld w;
    int made = 0;
};

TEST_F(SkillActionListTest, ActionsWithoutADelayActAtTheirStartAndDelayedOnesAtTheFirstStepPastIt) {
    struct Case {
        const char* name;
        std::string delay;  // empty: none
        int stepsBefore;    // eighth-second steps after which it has not acted yet (-1: acted at start)
    };
    const Case cases[] = {
        {"NoDelay", "", -1},
        {"ZeroDelay", "0", -1},
        {"HalfASecond", "0.5", 3},  // the fourth step brings the clock to exactly 0.5
        {"JustOverHalf", "0.51", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string_view, std::string>> params = {{"obj_id", "1"}, {"position", "p1"}};
        // For an empty text the parameter is left out altogether, so NoDelay covers a missing
        // delay and ZeroDelay a written 0.
        if (!c.delay.empty()) params.emplace_back("time_delay", c.delay);
        const std::string action = Act("spawn_self", params);
        PhaseSkillControl* skill = Run({action});
        const BaseSkillAction& spawn = skill->GlobalAction.Actions[0];
        // Checked with no frame run since the start: an undelayed spawn has acted inside Run
        // itself.
        EXPECT_EQ(Sparks().size(), c.stepsBefore < 0 ? 1u : 0u);
        if (c.stepsBefore >= 0) {
            w.Steps(c.stepsBefore, 0.125);
            EXPECT_TRUE(Sparks().empty());
            EXPECT_FALSE(spawn.IsFinished());
        }
        // For a delayed action this is the step that reaches its time. With 0.51 the clock stands
        // at 0.5 after four steps, still short, and the fifth brings it to 0.625.
        w.Steps(1, 0.125);
        EXPECT_EQ(Sparks().size(), 1u);
        EXPECT_TRUE(spawn.IsFinished());
        w.Steps(8, 0.125);
        EXPECT_EQ(Sparks().size(), 1u) << "acts once";
        // The next case counts sparks from zero, so the skill and its effects are hidden and one
        // frame is run before it starts.
        skill->HideSkill();
        for (BaseEffect* spark : Sparks()) spark->HideEffect();
        w.Frames(1);
    }
}

TEST_F(SkillActionListTest, AnAnimationActsOnlyAtAStepAndASendOrACameraStopNeverFinishes) {
    PhaseSkillControl* skill =
        Run({Act("anim_self", {{"name_anim", "Cast"}}), Act("anim_opp", {{"name_anim", "Stagger"}}),
             Act("event_send", {{"name_event", "Go"}, {"time_delay", "5"}}), Act("camera_stop")});
    const auto& actions = skill->GlobalAction.Actions;
    EXPECT_FALSE(SkillWorld::Plays(w.player, "Cast"));
    EXPECT_FALSE(actions[0].IsFinished());
    w.Frames(1);
    EXPECT_TRUE(SkillWorld::Plays(w.player, "Cast"));
    EXPECT_TRUE(SkillWorld::Plays(w.npc, "Stagger"));
    EXPECT_TRUE(actions[0].IsFinished() && actions[1].IsFinished());
    // Fifty steps are 6.25 s, past the send's delay of 5 s, so the send stays unfinished even
    // after its time has come.
    w.Steps(50, 0.125);
    EXPECT_FALSE(actions[2].IsFinished());
    EXPECT_FALSE(actions[3].IsFinished());
    skill->HideSkill();
    EXPECT_TRUE(actions[2].IsFinished() && actions[3].IsFinished()) << "a reset finishes every action";
}

// The call comes at the later of the two times, not at their sum: a delay of 2 with a time-out of
// 1 gives 2 s, or 16 steps, and so does the reverse. A delay of -1 counts as none, which leaves
// 0.5 s, or 4 steps.
TEST_F(SkillActionListTest, ATimeOutCallsItsMethodOnceBothItsDelayAndItsTimeOutHavePassed) {
    struct Case {
        const char* name;
        const char* delay;
        const char* timeOut;
        int steps;  // eighth-second steps until the call
    };
    const Case cases[] = {
        {"DelayLonger", "2", "1", 16},
        {"TimeOutLonger", "1", "2", 16},
        {"NoDelay", "-1", "0.5", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& state = w.EnterRecordingUltimate(w.player);
        PhaseSkillControl* skill =
            Run({Act("event_timeout",
                     {{"time_delay", c.delay}, {"time_out", c.timeOut}, {"name_callback", "OnEndSkill"}})});
        // The callback ends the skill and may take its object with it, so the checks go through a
        // handle rather than the raw pointer.
        engine::Ref<PhaseSkillControl> handle(skill);
        w.Steps(c.steps - 1, 0.125);
        EXPECT_FALSE(SkillWorld::Ended(handle));
        w.Steps(1, 0.125);
        EXPECT_TRUE(SkillWorld::Ended(handle));
        // One report and no more: the skill must tell its state about the end exactly once.
        ASSERT_EQ(state.reports.size(), 1u);
        EXPECT_TRUE(state.reports[0].isEndSkill);
        // A plain assignment, not ChangeState, puts the fighter back to idle for the next case
        // without running a state change.
        w.player->currentState = w.player->idleState.get();
        w.Frames(1);
    }
}

TEST_F(SkillActionListTest, AnAwaitedEventResumesItsSkillUntilItsListIsReset) {
    // The global list waits for "Hit": each one raised moves the skill to its next phase.
    PhaseSkillControl* skill = Run(
        {Act("event_wait", {{"name_event", "Hit"}, {"name_callback", "OnNextPhase"}})},
        {Actions({Act("event_send", {{"name_event", "Other"}}), Act("anim_self", {{"name_anim", "Cast"}})}),
         Actions({Act("anim_self", {{"name_anim", "Strike"}})}), Actions({})});
    w.Frames(1);
    EXPECT_EQ(skill->currentPhase(), 0);
    // The wait belongs to the global list, so it outlives the switch from one phase to the next.
    // The callback runs inside SendEvent, which is why the phase is checked without a frame in
    // between.
    w.player->SendEvent("Hit");
    EXPECT_EQ(skill->currentPhase(), 1);
    w.player->SendEvent("Hit");
    EXPECT_EQ(skill->currentPhase(), 2);
    skill->HideSkill();
    w.player->SendEvent("Hit");  // the registration went with the reset
    EXPECT_EQ(skill->currentPhase(), 2);
}

TEST_F(SkillActionListTest, AReceiverDestroyedBeforeItsEventIsSkippedAndTheOthersAreStillCalled) {
    const std::string wait = Act("event_wait", {{"name_event", "Go"}, {"name_callback", "OnNextPhase"}});
    const std::vector<std::string> phases = {Actions({}), Actions({}), Actions({})};
    // The doomed skill registers first and the surviving one second, so both are waiting for Go
    // when the first is destroyed.
    engine::Ref<PhaseSkillControl> gone(Run({wait}, phases));
    PhaseSkillControl* kept = Run({wait}, phases);
    engine::SceneObject::Destroy(&gone->gameObject());
    // The destruction is given a frame to take effect; the assertion below then confirms that the
    // handle has turned null.
    w.Frames(1);
    ASSERT_EQ(gone.get(), nullptr);
    const std::int64_t errors = engine::Log::ErrorCount();
    // Raised twice to show that the survivor's registration is not used up by the first call: its
    // phase goes from 0 to 1 to 2. Three phases are needed, since with fewer the second call would
    // end the skill.
    w.player->SendEvent("Go");
    w.player->SendEvent("Go");
    EXPECT_EQ(kept->currentPhase(), 2);
    EXPECT_EQ(engine::Log::ErrorCount(), errors);
}

TEST_F(SkillActionListTest, SpawnsArePlacedByTheOwnersFacingAndStartedForTheOwner) {
    struct Case {
        const char* name;
        const char* kind;
        const char* position;
        const char* offset;
        bool ownerFacesLeft;
        engine::Vector3 expected;
        bool negativeScale;
        const BaseCharacter* parent;  // null: left in its pool's place
    };
    // The player stands at x 0 facing the opponent at x 3, or facing it at x -3; both on the floor.
    const Case cases[] = {
        {"OwnerRightOneNumber", "spawn_self", "p1", "2", false, {2, 0, 0}, false, nullptr},
        {"FourNumbersUseThree", "spawn_self", "p1", "1,2,3,4", false, {1, 2, 3}, false, nullptr},
        {"InTheOpponentFacingLeft", "spawn_self", "inParentP2", "1, 0.5", true, {-4, 0.5f, 0}, true, w.npc},
        {"AtAPoint", "spawn_self", "4,5", "", false, {4, 5, 0}, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The facing is worked out from where the opponent stands, so the opponent is moved first
        // and the player's facing updated after it.
        w.npc->transform().SetPosition({c.ownerFacesLeft ? -3.0f : 3.0f, 0, 0});
        w.player->UpdateFacingEnemy();
        ASSERT_EQ(w.player->isFacingRight, !c.ownerFacesLeft);
        PhaseSkillControl* skill =
            Run({Act(c.kind, {{"obj_id", "1"}, {"position", c.position}, {"offset", c.offset}})});
        const std::vector<BaseEffect*> sparks = Sparks();
        ASSERT_EQ(sparks.size(), 1u);
        engine::Transform& placed = sparks[0]->transform();
        // With the owner facing left the x offset is mirrored: the opponent at -3 and an offset of
        // 1 give -4, while y stays 0.5. Facing right, 0 + 2 gives 2.
        EXPECT_NEAR((placed.position() - c.expected).magnitude(), 0.0f, 1e-4f);
        EXPECT_EQ(placed.localScale().x < 0.0f, c.negativeScale);
        if (c.parent != nullptr) {
            EXPECT_EQ(placed.parent(), &c.parent->transform());
            // Taken off the opponent before it is hidden, so that the pooled effect does not stay
            // attached to a fighter that later cases move.
            placed.SetParent(nullptr, true);
        }
        sparks[0]->HideEffect();
        skill->HideSkill();
        w.Frames(1);
    }
}

TEST_F(SkillActionListTest, TheOpponentsListSpawnsASkillStartedForTheOwner) {
    Run({Act("spawn_opp", {{"obj_id", "2"}, {"position", "p2"}})});
    const std::vector<BaseSkill*> skills = engine::FindObjectsOfType<BaseSkill>();
    const BaseSkill* orb = nullptr;
    for (const BaseSkill* skill : skills) {
        // The name picks out the spawned orb whatever other skills are in the scene.
        if (skill->gameObject().name().rfind("Orb", 0) == 0) orb = skill;
    }
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(orb->owner(), w.player);
    EXPECT_TRUE(orb->IsStarted());
}

// While the tween moves the opponent, its own mover must stay off or the two would both set its
// position. Completion and a kill are both tried, because a mover left off after either would
// leave the fighter without its physics.
TEST_F(SkillActionListTest, ATweenedMoveSwitchesTheMoverOffUntilItEndsHoweverItEnds) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "completed");
        w.npc->transform().SetPosition({3, 0, 0});
        Run({Act("move", {{"move_obj", "p2"},
                          {"position", "p2"},
                          {"offset", "2"},
                          {"move_time", "0.5"},
                          {"move_ease", "InOutSine"}})});
        FighterPhysicController* mover = w.npc->physicHandler();
        EXPECT_FALSE(mover->enabled());
        w.Steps(2, 0.125);
        EXPECT_FALSE(mover->enabled());
        if (killed) {
            // The kill must switch the mover back on by itself: no frame runs between this call
            // and the check below.
            engine::KillTweensOfObject(w.npc->gameObject());
        } else {
            w.Steps(2, 0.125);
            EXPECT_FALSE(mover->enabled()) << "a new tween first runs in the pass after it was made";
            // The fifth step completes a move of 0.5 s, one more than the four its length alone
            // would take. The opponent started at 3 and moved by 2, hence 5.
            w.Steps(1, 0.125);
            EXPECT_NEAR(w.npc->transform().position().x, 5.0f, 1e-4f);
        }
        EXPECT_TRUE(mover->enabled());
    }
}

TEST_F(SkillActionListTest, AMoveWithoutTimeIsAtOnceAndAnOutOfViewDestinationIsMirrored) {
    // The arena spans x -10 to 10; 3 + 8 lies beyond it, so the offset is taken the other way.
    Run({Act("move",
             {{"move_obj", "p1"}, {"position", "p2"}, {"offset", "8"}, {"move_mode", "out_camera_flip"}})});
    // 3 + 8 = 11 is past the edge at 10, so the offset is turned round: 3 - 8 = -5. The second
    // move below stays in view, and 3 + 2 = 5 is used as it is.
    EXPECT_NEAR(w.player->transform().position().x, -5.0f, 1e-4f);
    // No tween is made for a move without time, so the mover is on right after the call.
    EXPECT_TRUE(w.player->physicHandler()->enabled());
    Run({Act("move",
             {{"move_obj", "p1"}, {"position", "p2"}, {"offset", "2"}, {"move_mode", "out_camera_flip"}})});
    EXPECT_NEAR(w.player->transform().position().x, 5.0f, 1e-4f);
}

TEST_F(SkillActionListTest, AHitWithOnlyAStunHoldsTheOpponentWithoutDamageOrKnockBack) {
    Run({Act("hit_enemy", {{"hit_stun", "1.2"}})});
    EXPECT_EQ(w.npc->stateID(), StateID::HittedStateID);
    EXPECT_EQ(w.npc->HP(), w.npc->maxHP());
    EXPECT_EQ(w.npc->physicHandler()->CurrentForce(), engine::Vector2::zero());
    w.npc->SetIsPause(false);
    // Nine steps are just short of the 1.2 s stun, so the opponent must still be held. The sixteen
    // that follow add 2 s, a wide margin for it to leave the state.
    w.Steps(9, 0.125);  // 1.125 s
    EXPECT_EQ(w.npc->stateID(), StateID::HittedStateID);
    w.Steps(16, 0.125);
    EXPECT_NE(w.npc->stateID(), StateID::HittedStateID);
}

TEST_F(SkillActionListTest, AGuardedHitStillEndsInTheHitStateWithNoHitOfItsOwn) {
    // An earlier hard hit leaves its knock-back in the hit state; the guarded one must not replay it.
    w.npc->OnGetHit(
        {3, 1, 0}, {1, 0, 0},
        fighter_world::MakeHit(HitDataIndexName::ULTI_MOVE_BIG, HitType::Hard, fighter_world::Push(12, 6)));
    w.npc->ChangeState(w.npc->blockState.get());
    w.Frames(30);
    // Read after the hard hit and the thirty frames, so damage from that earlier hit cannot be
    // mistaken for damage from the guarded one.
    const int hp = w.npc->HP();
    // Gives the opponent a force that is not zero; without it the zero check at the end could pass
    // even if the hit had left the force alone.
    w.npc->physicHandler()->SetForce({1, 0}, ForceInfo(), true);
    Run({Act("hit_enemy", {{"hit_index", "ULTI_MOVE_SMALL"}})});
    EXPECT_EQ(w.npc->stateID(), StateID::HittedStateID);
    EXPECT_EQ(w.npc->HP(), hp) << "the guard stopped the damage";
    EXPECT_EQ(w.npc->physicHandler()->CurrentForce(), engine::Vector2::zero());
}

// The list is built by hand and started for a plain BaseSkill, which has no phases to move. The
// request must still finish after logging its error, and it does so inside Start because it has no
// delay.
TEST_F(SkillActionListTest, ANextPhaseOutsideAPhasedSkillLogsAndFinishes) {
    w.AddTemplate("Skills/Plain", R"({"BaseSkill": {}})");
    BaseSkill* plain = w.Fire<BaseSkill>("Skills/Plain", {});
    SkillActionList list;
    list.Actions.resize(1);
    list.Actions[0].ActionName = ACTION::event_nextphase;
    // The error count runs on across the program, so the test compares it with the value just
    // before the call rather than with 1.
    const std::int64_t errors = engine::Log::ErrorCount();
    list.Start(w.player, plain);
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Skill owner is not PhaseSkillControl"));
    EXPECT_TRUE(list.Actions[0].IsFinished());
}

// Parameters are checked when the template loads, not when the action runs. The error must say
// both which action is at fault and what is wrong with it, so that the data can be corrected from
// the message alone.
TEST_F(SkillActionListTest, BadParametersRefuseTheTemplateNamingThePair) {
    struct Case {
        const char* name;
        std::string action;
        const char* where;
    };
    // Only values can be wrong here, or a needed parameter absent, because Act itself turns kinds
    // and parameter names into numbers and fails on an unknown one. Positions count from 0, so
    // /actionData/1/value names the second pair.
    const Case cases[] = {
        {"SpawnWithoutId", Act("spawn_self", {{"position", "p1"}}), "spawn_self needs obj_id"},
        {"DelayNotANumber", Act("anim_self", {{"name_anim", "Cast"}, {"time_delay", "soon"}}),
         "/actionData/1/value"},
        {"UnknownEase", Act("move", {{"move_obj", "p1"}, {"move_ease", "Wobbly"}}), "not an ease"},
        {"UnknownHit", Act("hit_enemy", {{"hit_index", "ULTI_MOVE_HUGE"}}), "not a hit index"},
        {"BadTarget", Act("move", {{"move_obj", "p3"}}), "neither p1"},
        {"BadVector", Act("spawn_self", {{"obj_id", "1"}, {"position", "1,x"}}), "/actionData/1/value"},
        {"TimeOutWithoutCallback", Act("event_timeout", {{"time_out", "1"}}), "needs name_callback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("Skills/Bad") + c.name;
        w.AddPhased(path, Actions({c.action}), {});
        const engine::LoadResult result = engine::Resources::TryLoad(path);
        EXPECT_EQ(result.asset, nullptr);
        EXPECT_NE(result.error.find(c.where), std::string::npos) << result.error;
        EXPECT_NE(result.error.find("GlobalAction/Actions/0"), std::string::npos) << result.error;
    }
    // Keys a kind does not read are left alone.
    w.AddPhased("Skills/Good", Actions({Act("anim_self", {{"name_anim", "Cast"}, {"move_ease", "Wobbly"}})}),
                {});
    // The ease that made the move fail to load above does no harm here, since an animation does
    // not read move_ease.
    EXPECT_NE(engine::Resources::TryLoad("Skills/Good").asset, nullptr);
}

// Needs no fixture, as ParseVector is called without an action or a world. Numbers that are not
// given keep what the vector held, and a fourth is ignored.
TEST(SkillActionVectorText, UpToThreeNumbersSetXYAndZ) {
    struct Case {
        const char* text;
        bool parses;
        engine::Vector3 expected;
    };
    const Case cases[] = {
        {"", true, {7, 8, 9}},
        {"2", true, {2, 8, 9}},
        {"1, 0.5", true, {1, 0.5f, 9}},
        {"1,2,3,4", true, {1, 2, 3}},
        {"-1.5,1e1,0", true, {-1.5f, 10, 0}},
        {"a", false, {7, 8, 9}},
        {"1,,2", false, {7, 8, 9}},
        {"nan", false, {7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Three different starting values show which components were written. For 1,,2 the x must
        // still be 7 although its first number is readable, so a text that fails to parse changes
        // nothing at all.
        engine::Vector3 v{7, 8, 9};
        EXPECT_EQ(BaseSkillAction::ParseVector(c.text, v), c.parses);
        EXPECT_EQ(v, c.expected);
    }
}

}  // namespace
}  // namespace game
