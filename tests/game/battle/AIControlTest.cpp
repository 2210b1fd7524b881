// The computer opponent with a scripted random source: its task rolls, its combo chain, its guard
// and its delayed state changes.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/StateWorld.h"

namespace game {
namespace {

using state_world::ScriptedRandom;
using state_world::StateWorld;

// One roll of the script: passed, failed, or not drawn at all.
enum class Roll { Pass, Fail, None };

// One row of the roll table: the outcome of each roll in the order the opponent draws them, and
// the task that must come out.
struct TaskCase {
    const char* name;
    bool inMelee;
    Roll melee, combo, normal, ultimate;
    TaskIndex expected;
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failing case
// would be shown as raw bytes.
void PrintTo(const TaskCase& c, std::ostream* os) { *os << c.name; }

class GetNewTaskTest : public testing::TestWithParam<TaskCase> {};

// Skills are rolled only from outside melee range, and each roll only when the earlier ones failed.
TEST_P(GetNewTaskTest, RollsMeleeThenTheSkillsFromAfar) {
    const TaskCase& c = GetParam();
    StateWorld w;
    // With a range of 2, an opponent placed at 1.5 is in melee and one placed at 5 is not.
    w.ai().melee_range = 2.0f;
    auto [player, npc] = w.MakeFight(state_world::Info(), c.inMelee ? 1.5f : 5.0f);
    ScriptedRandom& script = w.ScriptAI();
    int draws = 0;
    // The outcomes are queued in drawing order. None queues nothing and isn't counted, so draws
    // ends up as the number of rolls the case allows.
    for (const Roll roll : {c.melee, c.combo, c.normal, c.ultimate}) {
        if (roll == Roll::None) continue;
        roll == Roll::Pass ? script.Pass() : script.Fail();
        ++draws;
    }
    // A middle rate leaves both outcomes open, so the scripted roll decides.
    for (auto* rate : {&w.ai().melee_rate, &w.ai().atk_combo_rate, &w.ai().normal_skill_rate,
                       &w.ai().ultimate_skill_rate}) {
        *rate = 50;
    }
    AIControl& ai = *npc->GetAIControl();
    // Called directly with no frame run since the script was set, so the draws counted below
    // belong to this one decision.
    ai.GetNewTask();
    EXPECT_EQ(ai.currentTask(), c.expected);
    // Catches a roll made needlessly even when the task is right. AfarUltimate queues fail, fail,
    // pass and so expects 3 draws: the combo roll is skipped because the melee roll failed.
    EXPECT_EQ(script.intDraws, draws);
}

// A passed melee roll settles the matter: if the combo roll then fails, the task is None and no
// skill is rolled. The last argument turns each case's name into the test's suffix, so names must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rolls, GetNewTaskTest,
    testing::Values(
        TaskCase{"InMeleeAttacks", true, Roll::Pass, Roll::Pass, Roll::None, Roll::None,
                 TaskIndex::WantToAtk},
        TaskCase{"InMeleeComboRollFails", true, Roll::Pass, Roll::Fail, Roll::None, Roll::None,
                 TaskIndex::None},
        TaskCase{"InMeleeNoSkills", true, Roll::Fail, Roll::None, Roll::None, Roll::None, TaskIndex::None},
        TaskCase{"AfarAttacks", false, Roll::Pass, Roll::Pass, Roll::None, Roll::None, TaskIndex::WantToAtk},
        TaskCase{"AfarNormalSkill", false, Roll::Fail, Roll::None, Roll::Pass, Roll::None,
                 TaskIndex::WantToNormalMove},
        TaskCase{"AfarUltimate", false, Roll::Fail, Roll::None, Roll::Fail, Roll::Pass,
                 TaskIndex::WantToUltimateMove},
        TaskCase{"AfarNothing", false, Roll::Fail, Roll::None, Roll::Fail, Roll::Fail, TaskIndex::None}),
    [](const testing::TestParamInfo<TaskCase>& info) { return std::string(info.param.name); });

// Records the opponent's state each frame, after both fighters have run their frame.
class StateProbe : public engine::Behaviour {
public:
    engine::Ref<BaseCharacter> fighter;
    // One entry for each unbroken run of a state, not one for each frame.
    std::vector<std::string> frames;

protected:
    void Update() override {
        const BaseCharacter* f = fighter.get();
        if (f == nullptr) return;
        // Stays for a state that is neither idle nor a combo step, so an unexpected state shows up
        // in the list instead of being passed over.
        std::string name = "other";
        if (f->stateID() == StateID::IdleStateID) name = "idle";
        for (size_t i = 0; i < f->atkComboState.size(); ++i)
            if (f->currentState == f->atkComboState[i].get()) name = "step" + std::to_string(i);
        // last starts empty and name never is, so the first recorded frame adds an entry. That is
        // why frames.back() below has something to refer to.
        if (name != last) {
            frames.push_back(name);
            last = name;
            run = 0;
        }
        ++run;
        // Rewritten each idle frame, so the entry grows from idle@1 to idle@2 and so on, while
        // steps keep their bare name.
        if (name == "idle") frames.back() = "idle@" + std::to_string(run);  // with its length in frames
    }

private:
    std::string last;
    int run = 0;
};

// The opponent attacks at once (no thinking time, no action delay) and never stops of its own.
class OpponentComboTest : public testing::Test {
protected:
    // The pointers below are null until this has run, so each test calls it first.
    void Start(float npcX, bool pushes) {
        auto info = state_world::Info();
        // Without a push the player stays within reach, so that the following steps can land as
        // well.
        if (!pushes) info->HitDataList[0].hitForce = state_world::NoPush();
        std::tie(player, npc) = w.MakeFight(info, npcX);
        probe = engine::SceneObject::Create("Probe")->AddComponent<StateProbe>();
        probe->fighter = npc;
        script = &w.ScriptAI();  // every decision time at its latest: the clip's end
        w.ai().melee_range = 3.0f;
        w.ai().melee_rate = 100;
        w.ai().atk_combo_rate = 100;
    }

    StateWorld w;
    PlayerControl* player = nullptr;
    NpcControl* npc = nullptr;
    StateProbe* probe = nullptr;
    ScriptedRandom* script = nullptr;
};

TEST_F(OpponentComboTest, WithoutHitsEachNextStepComesAfterExactlyOneFrameOfIdle) {
    Start(2.5f, true);  // in melee range, out of the attack box's reach
    // The seventh entry appears on the first frame of the last idle, so stopping there makes it
    // read idle@1.
    ASSERT_TRUE(w.harness().RunUntil([&] { return probe->frames.size() >= 7; }, 600));
    // The think frame, the three steps with one idle frame between them, and idle after the last,
    // which ended the task.
    const std::vector<std::string> expected = {"idle@1", "step0", "idle@1", "step1",
                                               "idle@1", "step2", "idle@1"};
    EXPECT_EQ(probe->frames, expected);
    EXPECT_EQ(npc->GetAIControl()->currentTask(), TaskIndex::None);
    // Confirms the premise: at 2.5 the opponent attacks, yet none of the steps lands.
    EXPECT_EQ(player->TotalHits(), 0);
}

TEST_F(OpponentComboTest, WithEveryHitLandingEachStepFollowsAtOnce) {
    Start(1.2f, false);
    ASSERT_TRUE(w.harness().RunUntil([&] { return probe->frames.size() >= 5; }, 600));
    // Neighbouring steps with no idle entry between them mean that not one idle frame was seen
    // there.
    const std::vector<std::string> expected = {"idle@1", "step0", "step1", "step2"};
    EXPECT_EQ(std::vector<std::string>(probe->frames.begin(), probe->frames.begin() + 4), expected);
    // rfind with position 0 tests for a prefix, so the idle's length doesn't matter here.
    EXPECT_EQ(probe->frames[4].rfind("idle", 0), 0u);  // the last step ends the task
    EXPECT_EQ(player->TotalHits(), 3);
    EXPECT_EQ(npc->GetAIControl()->currentTask(), TaskIndex::None);
}

TEST(OpponentGuardTest, GuardTimeOnlyGrows) {
    StateWorld w;
    auto [player, npc] = w.MakeFight();
    auto* guard = dynamic_cast<NPCBlockState*>(npc->blockState.get());
    ASSERT_NE(guard, nullptr);
    guard->SetBlockTime(3.5f);
    npc->ChangeState(guard);
    // Asks for less than the 3.5 s already set, so it has no effect, even with the guard under
    // way.
    guard->SetBlockTime(1.0f);
    EXPECT_FLOAT_EQ(guard->BlockTime(), 3.5f);
    w.Step(200);  // 3.33 s
    EXPECT_EQ(npc->stateID(), StateID::BlockStateID);
    w.Step(12);  // 3.53 s
    EXPECT_EQ(npc->stateID(), StateID::IdleStateID);
}

TEST(OpponentGuardTest, DelayedGuardRolledBeforeAHitStillComesOutOfTheHitStun) {
    StateWorld w;
    auto [player, npc] = w.MakeFight(state_world::Info(), 1.2f);
    AIControl& ai = *npc->GetAIControl();
    dynamic_cast<NPCBlockState&>(*npc->blockState).SetBlockTime(1.0f);
    // The delay of 0.3 s ends just before the stun of 0.31 s, so the guard falls due while the
    // opponent is still stunned.
    ai.ChangeStateLater(npc->blockState.get(), 0.3f);
    EXPECT_TRUE(ai.changingState());  // pending from the call on
    npc->OnGetHit({1, 1, 0}, {1, 0, 0}, *player->GetHitInfoData(HitDataIndexName::ATK_COMBO_2));  // stun 0.31
    // 10 frames are 0.17 s, well inside the stun; 20 frames are past both the delay and the stun,
    // while the guard's 1 s still has time left.
    w.Step(10);
    EXPECT_EQ(npc->stateID(), StateID::HittedStateID);
    w.Step(10);  // 0.33 s
    EXPECT_EQ(npc->stateID(), StateID::BlockStateID);
    EXPECT_FALSE(ai.changingState());
}

TEST(OpponentTrainingTest, NeverPicksATask) {
    StateWorld w;
    w.world().profile().SetCurrentGameMode(GameMode::TRAINING);
    auto [player, npc] = w.MakeFight(state_world::Info(), 1.5f);
    ScriptedRandom& script = w.ScriptAI();
    // Certain rates and a range of 10 around an opponent at 1.5 would bring an attack at once in a
    // normal fight, so standing idle is down to the training mode.
    w.ai().melee_rate = 100;
    w.ai().atk_combo_rate = 100;
    w.ai().melee_range = 10.0f;
    w.Step(120);
    EXPECT_EQ(npc->GetAIControl()->currentTask(), TaskIndex::None);
    EXPECT_EQ(npc->stateID(), StateID::IdleStateID);
    // The task isn't merely rolled and dropped: no roll is made at all.
    EXPECT_EQ(script.intDraws, 0);
}

TEST(OpponentSkillTaskTest, NormalSkillWithoutEnergyTurnsIntoAnAttackAndTheOpponentWalksIn) {
    StateWorld w;
    auto [player, npc] = w.MakeFight(state_world::Info(), 6.0f);
    w.ai().melee_range = 1.5f;
    w.ai().normal_skill_rate = 100;
    w.ai().think_delay = 0.5f;
    // With no energy the skill can be chosen but not performed, which is what turns the task into
    // an attack.
    npc->SetMP(0.0f);
    AIControl& ai = *npc->GetAIControl();
    ScriptedRandom& script = w.ScriptAI();
    script.Fail();                   // melee
    script.floats.push_back(0.21f);  // the thinking pause
    w.Step();
    EXPECT_EQ(ai.currentTask(), TaskIndex::WantToNormalMove);
    // The pause of 0.21 s is 12.6 frames. 11 frames after the choice (0.18 s) the skill is still
    // wanted; after 13 (0.22 s) the task has changed.
    w.Step(11);  // 11 frames of thinking
    EXPECT_EQ(ai.currentTask(), TaskIndex::WantToNormalMove);
    w.Step(2);
    EXPECT_EQ(ai.currentTask(), TaskIndex::WantToAtk);
    ASSERT_TRUE(w.harness().RunUntil([&] { return npc->stateID() == StateID::MoveStateID; }, 5));
    ASSERT_TRUE(w.harness().RunUntil([&] { return npc->stateID() == StateID::AtkComboStateID; }, 120));
    // The attack starts once the distance is under the melee range. Having come from 6, the
    // opponent must have walked more than 4 units.
    EXPECT_LT(ai.GetOpDistance(), 1.5f);
    EXPECT_LT(npc->transform().position().x, 6.0f - 4.0f);
}

}  // namespace
}  // namespace game
