#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/DailyRewardManager.h"
#include "game/data/GameDataTestWorld.h"

namespace game {
namespace {

using testing_world::World;

std::vector<bool> Flags(std::initializer_list<bool> flags) { return flags; }

// The one-fight boosters live in the daily state, one flag per booster row (index = BoosterType).
class GameDataBoostersTest : public testing::Test {
protected:
    DailyRewardManager& Daily(const std::string& saved = "") {
        // Today, so that loading sees no day change of its own.
        const std::string today = "\"CurrentDay\":" + std::to_string(world.Now().dayOfYear());
        DailyRewardManager::I()->SetData(saved.empty() ? "{" + today + "}" : "{" + today + "," + saved + "}");
        return *DailyRewardManager::I();
    }

    World world;
};

TEST_F(GameDataBoostersTest, BoostersAreTakenForTheNextFightAndClearedAfterIt) {
    DailyRewardManager& daily = Daily();
    daily.AddStatusBooster(3);
    ASSERT_EQ(daily.StatusBooster(), Flags({false, false, false}));

    daily.SetStatusBooster(static_cast<int>(BoosterType::DMG));
    daily.SetStatusBooster(static_cast<int>(BoosterType::MP));
    EXPECT_FALSE(daily.GetStatusBooster(static_cast<int>(BoosterType::HP)));
    EXPECT_TRUE(daily.GetStatusBooster(static_cast<int>(BoosterType::DMG)));
    EXPECT_TRUE(daily.GetStatusBooster(static_cast<int>(BoosterType::MP)));

    daily.SetDataChanged(false);
    daily.ResetAllStatusBooster();
    EXPECT_EQ(daily.StatusBooster(), Flags({false, false, false}));
    EXPECT_TRUE(daily.DataChanged());
}

TEST_F(GameDataBoostersTest, TheBoosterFlagsArePaddedToTheBoosterCount) {
    // Saved when the booster table had one row; the booster popup now shows three.
    DailyRewardManager& daily = Daily(R"("StatusBooster":[true])");
    daily.AddStatusBooster(3);
    EXPECT_EQ(daily.StatusBooster(), Flags({true, false, false}));
    daily.AddStatusBooster(3);  // every opening of the popup asks again
    daily.AddStatusBooster(2);  // never shortens
    EXPECT_EQ(daily.StatusBooster().size(), 3u);
}

TEST_F(GameDataBoostersTest, ABoosterOutsideTheFlagsIsNeitherTakenNorRead) {
    DailyRewardManager& daily = Daily();
    EXPECT_FALSE(daily.GetStatusBooster(0));  // no flags yet
    daily.AddStatusBooster(3);
    daily.SetStatusBooster(3);
    EXPECT_EQ(daily.StatusBooster(), Flags({false, false, false}));
    EXPECT_FALSE(daily.GetStatusBooster(3));
}

}  // namespace
}  // namespace game
