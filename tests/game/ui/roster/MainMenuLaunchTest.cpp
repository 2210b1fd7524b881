#include <gtest/gtest.h>

#include "framework/core/SaveGameManager.h"
#include "game/data/GameData.h"
#include "game/shell/GameManagerTestWorld.h"

namespace game {
namespace {

using testing_boot::GameWorld;

// A timed reward that ran out while the game was closed is off once the next launch reaches the
// main menu, and a new profile's story ladder is filled before its first win.
TEST(MainMenuLaunch, ARewardThatEndedWhileClosedIsOffAtTheMenu) {
    GameWorld world;
    world.LoadGameScene();
    world.RunSeconds(8.0);
    ASSERT_TRUE(world.MainMenuShown());
    EXPECT_FALSE(GameData::I()->GetRewardFighter().empty());
    GameData::I()->ClaimReward(RewardType::DMGBOOST, 60, "", "", false, {});
    GameData::I()->ClaimReward(RewardType::MPBOOST, 60, "", "", false, {});
    brume::SaveGameManager::I()->Save(true, true, true);

    world.harness().clock().Advance(3 * 3600.0);
    world.RelaunchGameScene();
    EXPECT_TRUE(GameData::I()->IsEnableRewardDmg()) << "the saved reward is still on at load";
    world.RunSeconds(8.0);
    ASSERT_TRUE(world.MainMenuShown());
    EXPECT_FALSE(GameData::I()->IsEnableRewardDmg());
    EXPECT_FALSE(GameData::I()->IsEnableRewardFullMP());
}

}  // namespace
}  // namespace game
