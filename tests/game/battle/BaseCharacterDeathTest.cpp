/*
 * Drives a fighter's health to zero or below and checks when it counts as dead and loses its body
 * collider. With an idle opponent this happens inside SetHP; while the opponent's ultimate or
 * normal skill runs, death is put off and settled in later frames. A revival during that wait, or
 * training mode, leaves the fighter alive.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "game/battle/FighterWorld.h"

namespace game {
namespace {

using fighter_world::FighterWorld;

class BaseCharacterDeathTest : public testing::Test {
protected:
    BaseCharacterDeathTest() { std::tie(player, npc) = world.MakeFight(); }

    FighterWorld world;
    PlayerControl* player = nullptr;
    NpcControl* npc = nullptr;
};

TEST_F(BaseCharacterDeathTest, WithTheOpponentIdleDeathIsImmediateAndFinal) {
    // No frame runs between the blow and the checks, so the death has to be complete when SetHP
    // returns.
    npc->SetHP(0);
    EXPECT_TRUE(npc->isDead());
    EXPECT_FALSE(npc->bodyCollider()->enabled());
    // Every change of state is refused, whoever asks.
    BasicState* standing = npc->currentState;
    npc->ChangeState(npc->hittedState.get());
    npc->ChangeState(npc->idleState.get());
    EXPECT_EQ(npc->currentState, standing);
    EXPECT_EQ(npc->stateID(), StateID::IdleStateID);
}

TEST_F(BaseCharacterDeathTest, DeathWaitsForTheOpponentsUltimateAndThenItsNormalSkill) {
    player->ChangeState(player->ultimateSkillState.get());
    player->ultimateSkillState->IsEndSkill = false;
    npc->SetHP(-5);
    world.harness().RunFrames(3);
    EXPECT_FALSE(npc->isDead());  // still alive: it can be hit again
    EXPECT_TRUE(npc->bodyCollider()->enabled());
    npc->SetHP(-10);  // another blow starts another wait

    // The normal skill is entered and held open before the ultimate is released, so the wait never
    // meets a frame with both skills ended.
    player->ChangeState(player->normalSkillState.get());
    player->normalSkillState->IsEndSkill = false;
    player->ultimateSkillState->IsEndSkill = true;
    world.harness().RunFrames(3);
    EXPECT_FALSE(npc->isDead());

    player->normalSkillState->IsEndSkill = true;
    world.harness().RunFrames(1);
    EXPECT_TRUE(npc->isDead());
    EXPECT_FALSE(npc->bodyCollider()->enabled());
}

TEST_F(BaseCharacterDeathTest, AFighterRevivedWhileItWaitedIsNotMarkedDeadAfterwards) {
    player->ChangeState(player->ultimateSkillState.get());
    player->ultimateSkillState->IsEndSkill = false;
    npc->SetHP(0);
    world.harness().RunFrames(2);
    // The wait begun by SetHP(0) is still pending here; once the ultimate ends it must leave the
    // revived fighter alone.
    npc->OnReborn();
    player->ultimateSkillState->IsEndSkill = true;
    world.harness().RunFrames(2);
    EXPECT_FALSE(npc->isDead());
    EXPECT_TRUE(npc->bodyCollider()->enabled());
    EXPECT_EQ(npc->HP(), 500);
}

TEST_F(BaseCharacterDeathTest, TrainingNeverDies) {
    world.profile().SetCurrentGameMode(GameMode::TRAINING);
    npc->SetHP(-300);
    world.harness().RunFrames(2);
    EXPECT_FALSE(npc->isDead());
    EXPECT_EQ(npc->HP(), npc->maxHP());
}

}  // namespace
}  // namespace game
