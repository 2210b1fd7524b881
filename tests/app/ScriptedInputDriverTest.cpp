// The scripted-input driver's policy on the fighter fixture: it walks in and strikes, and it
// guards once the opponent has been attacking close by for a moment.

#include <gtest/gtest.h>

#include "app/ScriptedInputDriver.h"
#include "game/battle/StateWorld.h"

namespace duel {
namespace {

using game::StateID;
using game::state_world::StateWorld;

TEST(ScriptedInputDriverTest, WalksInAndStrikes) {
    StateWorld w;
    auto [player, npc] = w.MakeFight(game::state_world::Info(), 5.0f);
    player->SetMP(0.0f);  // no skills
    ScriptedInputDriver driver(*player, *npc);
    bool walked = false;
    for (int frame = 0; frame < 120 && npc->TotalHits() == 0; ++frame) {
        driver.Step();
        w.Step();
        walked = walked || player->stateID() == StateID::MoveStateID;
    }
    EXPECT_TRUE(walked);
    EXPECT_GT(npc->TotalHits(), 0);
    EXPECT_LT(npc->transform().position().x - player->transform().position().x, 2.0f);
}

TEST(ScriptedInputDriverTest, GuardsAfterTheOpponentHasBeenAttackingForAReactionTime) {
    StateWorld w;
    auto [player, npc] = w.MakeFight(game::state_world::Info(), 2.5f);  // close, out of reach
    player->SetMP(0.0f);
    npc->ChangeState(npc->atkComboState[0].get());
    npc->SetIsPause(true);  // frozen in its attack
    ScriptedInputDriver driver(*player, *npc);
    int guarded = -1;
    for (int frame = 1; frame <= 30 && guarded < 0; ++frame) {
        driver.Step();
        w.Step();
        if (player->stateID() == StateID::BlockStateID) guarded = frame;
    }
    EXPECT_GT(guarded, 10);
    EXPECT_LT(guarded, 20);
    npc->SetIsPause(false);
    npc->ChangeState(npc->idleState.get());
    for (int frame = 0; frame < 3; ++frame) {
        driver.Step();
        w.Step();
    }
    EXPECT_NE(player->stateID(), StateID::BlockStateID);
}

}  // namespace
}  // namespace duel
