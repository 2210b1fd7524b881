// The player's fighter states, driven through the touch controls on a fixed clock: the combo
// buffer, the transition priority of idle, the jump threshold, the hit reaction and the ultimate.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/StateWorld.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GlobalInfo.h"
#include "game/ui/battle/BattleMenu.h"

namespace game {
namespace {

using state_world::kFrame;
using state_world::StateWorld;

// The first frame of a step at which `seconds` of it have passed (never a whole frame).
int FrameAt(float seconds) { return static_cast<int>(std::ceil(seconds / kFrame)); }

struct ComboCase {
    const char* name;
    int steps;       // combo steps of the fighter; with 1 the first step is the last
    float pressAt;   // seconds into the first step
    float hitBegin;  // the step's one hit window
    float hitEnd;
    float npcX;      // 1.2 stands in reach of the attack box
    int next;        // the step the fighter goes to, or -1 for idle
    float leavesAt;  // seconds into the first step
};

void PrintTo(const ComboCase& c, std::ostream* os) { *os << c.name; }

class ComboBufferTest : public testing::TestWithParam<ComboCase> {};

// Delay before a press counts 0.2 s, clip 0.61 s: a press is kept once the delay has passed and
// taken past the last hit window or at the clip's end, whichever comes first.
TEST_P(ComboBufferTest, PressIsTakenAfterTheDelayAtTheLastWindowOrClipEnd) {
    const ComboCase& c = GetParam();
    StateWorld w;
    auto info = state_world::Info();
    info->comboAtkAnim.resize(static_cast<size_t>(c.steps));
    info->comboAtkAnim[0].hitEvent[0].hitBeginTime = c.hitBegin;
    info->comboAtkAnim[0].hitEvent[0].hitEndTime = c.hitEnd;
    auto [player, npc] = w.MakeFight(info, c.npcX);
    npc->SetIsPause(true);

    w.kit().TapButton("ATK");
    w.Step();  // the first step starts in this frame, at its time 0
    BasicState* first = player->atkComboState[0].get();
    ASSERT_EQ(player->currentState, first);

    const int press = FrameAt(c.pressAt - 0.001f);
    int left = -1;
    for (int frame = 1; frame <= 60 && left < 0; ++frame) {
        if (frame == press) w.kit().TapButton("ATK");
        w.Step();
        if (player->currentState != first) left = frame;
    }
    EXPECT_EQ(left, FrameAt(c.leavesAt));
    BasicState* expected =
        c.next < 0 ? static_cast<BasicState*>(player->idleState.get()) : player->atkComboState[1].get();
    EXPECT_EQ(player->currentState, expected);
    EXPECT_EQ(npc->TotalHits() > 0, c.npcX < 2.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Timeline, ComboBufferTest,
    testing::Values(ComboCase{"PressBeforeTheDelayIsIgnored", 3, 0.10f, 0.1f, 0.31f, 5.0f, -1, 0.61f},
                    ComboCase{"PressIsTakenPastTheLastHitWindow", 3, 0.25f, 0.1f, 0.31f, 5.0f, 1, 0.31f},
                    ComboCase{"PressIsTakenAtTheClipEndWhenThatComesFirst", 3, 0.25f, 0.1f, 0.8f, 5.0f, 1,
                              0.61f},
                    ComboCase{"ConnectingHitAfterThePressClearsIt", 3, 0.25f, 0.26f, 0.31f, 1.2f, -1, 0.61f},
                    ComboCase{"LastStepNeverBuffers", 1, 0.25f, 0.1f, 0.31f, 5.0f, -1, 0.61f}),
    [](const testing::TestParamInfo<ComboCase>& info) { return std::string(info.param.name); });

TEST(FighterComboStateTest, FiringEventsFireTheLastOnesObjectsOnceAndTwoOfThemAreWarnedOfAtLoad) {
    StateWorld w;
    auto info = state_world::Info();
    HitEvent fire;
    fire.combatType = CombatType::SpawnProjectile;
    fire.hitBeginTime = 0.05f;
    ProjectileData bullet;
    bullet.prefab = state_world::Template("Test/Bullet");
    bullet.timeCreate = 0.11f;
    HitEvent unused = fire;  // its own objects never fire: the last firing event's do
    unused.comboFire.projectiles = {bullet, bullet};
    fire.comboFire.projectiles = {bullet};
    info->comboAtkAnim[0].hitEvent = {unused, fire};
    const std::int64_t warnings = engine::Log::WarningCount();
    auto [player, npc] = w.MakeFight(info);
    EXPECT_EQ(engine::Log::WarningCount(), warnings + 2);  // one step of each fighter

    w.kit().TapButton("ATK");
    w.Step(FrameAt(0.3f));
    const auto fired = engine::FindObjectsOfType<BaseSkill>();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0]->owner(), player);
}

TEST(FighterIdleStateTest, KiWithoutEnoughEnergyKeepsTheFighterIdleThatFrameEvenWithUltimatePressed) {
    StateWorld w;
    auto power = state_world::Power();
    power->NormalMoveCost = 60;  // dearer than the ultimate (50)
    auto [player, npc] = w.MakeFight(state_world::Info(), 5.0f, power);
    player->SetMP(55.0f);

    w.kit().TapButton("KI");
    w.kit().TapButton("ULTIMATE");
    w.Step();
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
    EXPECT_FLOAT_EQ(player->MP(), 55.0f);

    w.kit().TapButton("ULTIMATE");
    w.Step();
    EXPECT_EQ(player->stateID(), StateID::UltimateSkillStateID);
    EXPECT_FLOAT_EQ(player->MP(), 5.0f);
}

TEST(FighterMoveStateTest, JumpsOnlyAboveTheThreshold) {
    for (const float up : {0.6f, 0.61f}) {
        StateWorld w;
        auto [player, npc] = w.MakeFight();
        w.kit().MoveStick("Joystick", {0.0f, up});
        float highest = 0.0f;
        for (int i = 0; i < 10; ++i) {
            w.Step();
            highest = std::max(highest, player->transform().position().y);
        }
        EXPECT_EQ(player->stateID(), StateID::MoveStateID) << up;
        EXPECT_EQ(highest > 0.1f, up > 0.6f) << up;
    }
}

TEST(FighterMoveStateTest, WalksTowardsTheOpponentAndStopsWhenTheStickIsLetGo) {
    StateWorld w;
    auto [player, npc] = w.MakeFight();
    w.kit().MoveStick("Joystick", {1.0f, 0.0f});
    w.Step(31);
    EXPECT_EQ(player->stateID(), StateID::MoveStateID);
    EXPECT_TRUE(StateWorld::Plays(*player, "WalkForward"));
    // About half a second at the forward speed of 8, short of the opponent's body at 4.
    EXPECT_GT(player->transform().position().x, 3.0f);
    EXPECT_LT(player->transform().position().x, 4.0f);
    EXPECT_EQ(StateWorld::Played("RUN"), 2);  // on leaving idle, then on the walk's first step

    w.kit().ReleaseStick("Joystick");
    w.Step(2);
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
    EXPECT_TRUE(StateWorld::Plays(*player, "Idle"));
}

TEST(FighterBlockStateTest, BlockedHitPushesTheFighterBackAfterATenthOfASecond) {
    StateWorld w;
    auto [player, npc] = w.MakeFight(state_world::Info(), 1.2f);
    npc->SetIsPause(true);
    w.kit().PressButton("BLOCK");
    w.Step();
    ASSERT_EQ(player->stateID(), StateID::BlockStateID);

    const float before = player->transform().position().x;
    EXPECT_TRUE(
        player->OnGetHit({0.5f, 1, 0}, {-1, 0, 0}, *player->GetHitInfoData(HitDataIndexName::ATK_COMBO_1)));
    EXPECT_EQ(player->HP(), player->maxHP());
    EXPECT_EQ(StateWorld::Played("BLOCK"), 1);
    w.Step(5);  // under 0.1 s: not yet
    EXPECT_FLOAT_EQ(player->transform().position().x, before);
    w.Step(10);
    EXPECT_LT(player->transform().position().x, before - 0.1f);  // away from the opponent on its right

    w.kit().ReleaseButton("BLOCK");
    w.Step();
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
}

// ---- the hit reaction -------------------------------------------------------------------------

HitData HitOf(const BaseCharacter& attacker, HitDataIndexName index) {
    return *attacker.GetHitInfoData(index);
}

TEST(FighterHittedStateTest, HardThenNormalHitBeforeTheWakeUpStillPlaysTheWakeClip) {
    StateWorld w;
    auto [player, npc] = w.MakeFight();
    npc->OnGetHit({5, 1, 0}, {1, 0, 0}, HitOf(*player, HitDataIndexName::ATK_COMBO_2));  // hard, stun 0.31
    EXPECT_TRUE(StateWorld::Plays(*npc, "HitHard"));
    w.Step(6);
    npc->OnGetHit({5, 1, 0}, {1, 0, 0}, HitOf(*player, HitDataIndexName::ATK_COMBO_1));  // normal, stun 0.21
    EXPECT_TRUE(StateWorld::Plays(*npc, "Hit_1"));
    int wake = -1;
    for (int frame = 1; frame <= 120 && npc->stateID() == StateID::HittedStateID; ++frame) {
        w.Step();
        if (wake < 0 && StateWorld::Plays(*npc, "Wake")) wake = frame;
    }
    EXPECT_EQ(wake, FrameAt(0.21f));  // as soon as the second stun is over
    EXPECT_EQ(npc->stateID(), StateID::IdleStateID);
}

TEST(FighterHittedStateTest, HoldingHitKeepsTheVictimWhileTheAttackerStaysInItsUltimate) {
    StateWorld w;
    w.harness().resources().AddText(
        "Test/Ultimate",
        R"({"type": "Template", "name": "Ultimate", "components": {"TestUltimateSkill": {"duration": 2}}})");
    auto [player, npc] = w.MakeFight();
    w.kit().TapButton("ULTIMATE");
    w.Step();
    ASSERT_EQ(player->stateID(), StateID::UltimateSkillStateID);

    npc->OnGetHit({5, 1, 0}, {1, 0, 0}, HitOf(*player, HitDataIndexName::ULTI_MOVE_WAIT));  // stun 0.11
    w.Step(60);
    EXPECT_EQ(npc->stateID(), StateID::HittedStateID);
    ASSERT_TRUE(
        w.harness().RunUntil([&] { return player->stateID() != StateID::UltimateSkillStateID; }, 120));
    w.Step();
    EXPECT_EQ(npc->stateID(), StateID::IdleStateID);
}

TEST(FighterHittedStateTest, AttackerWithoutReactionClipsLeavesTheVictimsPose) {
    StateWorld w;
    auto info = state_world::Info();
    info->hittedNormalAnim.clear();
    auto [player, npc] = w.MakeFight(info);
    npc->OnGetHit({5, 1, 0}, {1, 0, 0}, HitOf(*player, HitDataIndexName::ATK_COMBO_1));
    EXPECT_EQ(npc->stateID(), StateID::HittedStateID);
    EXPECT_TRUE(StateWorld::Plays(*npc, "Idle"));
    // Back once the stun is over and the clip it kept (the looping idle) has run a full pass.
    EXPECT_TRUE(w.harness().RunUntil([&] { return npc->stateID() == StateID::IdleStateID; }, 60));
}

// ---- the ultimate -----------------------------------------------------------------------------

class FighterUltimateStateTest : public testing::Test {
protected:
    FighterUltimateStateTest() {
        w.harness().resources().AddText(
            "Test/Ultimate",
            R"({"type": "Template", "name": "Ultimate", "components": {"TestUltimateSkill": {"duration": -1}}})");
        GlobalInfo::ConfigTask.resize(3);
        GlobalInfo::ConfigTask[0].Task = TaskType::CounterUltimate;
        GlobalInfo::ConfigTask[1].Task = TaskType::WinMatch;
        GlobalInfo::ConfigTask[2].Task = TaskType::CounterUltimate;
        DailyRewardManager::I()->AddStatusClaimDaily();
        std::tie(player, npc) = w.MakeFight();
        BattleMenu::EventUpdateBlackSceenP1.Add(this, [this](bool on, engine::Transform* body) {
            cutIns.push_back(on);
            EXPECT_EQ(body, player->bodyTrans());
        });
        w.kit().TapButton("ULTIMATE");
        w.Step();
    }

    void Report(int skillId) {
        const UltiSkillReloadParam report(skillId, true);
        player->currentState->ReloadState(&report);
    }

    StateWorld w;
    PlayerControl* player = nullptr;
    NpcControl* npc = nullptr;
    std::vector<bool> cutIns;
};

TEST_F(FighterUltimateStateTest, StaleReportOnlyPlaysTheReloadSound) {
    ASSERT_EQ(player->stateID(), StateID::UltimateSkillStateID);
    EXPECT_TRUE(BattleMenu::IsUltimateP1);
    EXPECT_EQ(cutIns, std::vector<bool>{true});
    Report(player->ultimateSkillState->skillId() + 1);
    w.Step();
    EXPECT_EQ(player->stateID(), StateID::UltimateSkillStateID);
    EXPECT_EQ(StateWorld::Played("RELOAD_ULTIMATE"), 1);
    EXPECT_TRUE(BattleMenu::IsUltimateP1);
    EXPECT_EQ(cutIns, std::vector<bool>{true});
}

TEST_F(FighterUltimateStateTest, MatchingReportEndsTheRunAndCountsTheDailyTaskOnce) {
    Report(player->ultimateSkillState->skillId());
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
    EXPECT_FALSE(BattleMenu::IsUltimateP1);
    ASSERT_FALSE(cutIns.empty());
    EXPECT_FALSE(cutIns.back());
    EXPECT_TRUE(player->ultimateSkillState->IsEndSkill);
    EXPECT_EQ(StateWorld::Played("END_ULTIMATE"), 1);
    w.Step(3);
    EXPECT_EQ(DailyRewardManager::I()->ListCounterDailyTask(), (std::vector<std::int32_t>{1, 0, 1}));
    EXPECT_EQ(engine::FindObjectOfType<state_world::TestUltimateSkill>(), nullptr);  // hidden: no pool
}

TEST_F(FighterUltimateStateTest, SkillGoneWithoutReportingEndsTheRunAllTheSame) {
    npc->SetHP(0);  // the opponent's knock-out waits for this ultimate
    auto* skill = engine::FindObjectOfType<state_world::TestUltimateSkill>();
    ASSERT_NE(skill, nullptr);
    engine::SceneObject::Destroy(&skill->gameObject());
    w.Step(2);
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
    EXPECT_FALSE(BattleMenu::IsUltimateP1);
    EXPECT_EQ(cutIns, (std::vector<bool>{true, false}));
    EXPECT_TRUE(npc->isDead());
}

TEST(FighterUltimateSkillTest, UltimateThatNamesNoSkillEndsAtOnce) {
    StateWorld w;
    auto info = state_world::Info();
    info->ultiMoveData = state_world::Template("Test/Bullet");  // a projectile, not an ultimate
    auto [player, npc] = w.MakeFight(info);
    const std::int64_t errors = engine::Log::ErrorCount();
    w.kit().TapButton("ULTIMATE");
    w.Step(2);
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
    EXPECT_FALSE(BattleMenu::IsUltimateP1);
    EXPECT_TRUE(player->ultimateSkillState->IsEndSkill);
}

// ---- the normal skill -------------------------------------------------------------------------

TEST(FighterNormalSkillStateTest, PaysPlaysItsPhasesFiresAndHidesItsProjectileOnExit) {
    StateWorld w;
    auto [player, npc] = w.MakeFight();
    w.kit().TapButton("KI");
    w.Step();
    ASSERT_EQ(player->stateID(), StateID::NormalSkillStateID);
    EXPECT_FLOAT_EQ(player->MP(), 80.0f);
    EXPECT_FALSE(player->normalSkillState->IsEndSkill);
    EXPECT_TRUE(StateWorld::Plays(*player, "Skill_1"));

    w.Step(FrameAt(0.21f));
    const engine::Ref<BaseSkill> bullet = engine::FindObjectOfType<BaseSkill>();
    ASSERT_NE(bullet.get(), nullptr);
    EXPECT_EQ(bullet->owner(), player);
    w.Step(FrameAt(0.31f) - FrameAt(0.21f));
    EXPECT_TRUE(StateWorld::Plays(*player, "Skill_2"));

    ASSERT_TRUE(w.harness().RunUntil([&] { return player->stateID() == StateID::IdleStateID; }, 60));
    EXPECT_TRUE(player->normalSkillState->IsEndSkill);
    EXPECT_EQ(bullet.get(), nullptr);  // hidden with the state, and gone without a pool
}

}  // namespace
}  // namespace game
