// Which of today's tasks each counted action advances, each through the screen that sees it. The
// ultimate and the revive are counted in the fighter's ultimate state and the revived fight's tests.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/DailyRewardManager.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/shell/GameManager.h"
#include "game/ui/battle/LosePopup.h"
#include "game/ui/battle/ResultScreensWorld.h"
#include "game/ui/battle/WinPopup.h"
#include "game/ui/roster/RosterWorld.h"

namespace game {
namespace {

// Builds a day of nine tasks in a fixed order, performs one action through the screen or service
// that reports it, and compares the whole counter list, so a task advanced by mistake fails just
// as a missed one does. A task's position is also its id and its place in the counter list. The
// list is static, so it is installed before the screens open, and again after the relaunch between
// two rows of the action table.
ConfigDailyTaskRecord Task(TaskType type, std::string nameFighter = "") {
    ConfigDailyTaskRecord task;
    task.Task = type;
    // A target of 3 stays above the highest count reached here, which is 2, so no task is
    // completed midway.
    task.level = 3;
    task.NameFighter = std::move(nameFighter);
    return task;
}

// One task of each kind, and a second beat-a-fighter task naming another fighter.
std::vector<ConfigDailyTaskRecord> EveryKind() {
    // The expected lists are read by these positions, so reordering the tasks shifts them.
    return {Task(TaskType::WinMatchRow),
            Task(TaskType::CounterUltimate),
            Task(TaskType::RollDice),
            Task(TaskType::KillHeroes, "Fighter2"),
            Task(TaskType::KillHeroes, "Fighter5"),
            Task(TaskType::UpgradeHeroes),
            Task(TaskType::WatchADS),
            Task(TaskType::ResurrectHeroes),
            Task(TaskType::WinMatch)};
}

void UseEveryKind() {
    GlobalInfo::ConfigTask = EveryKind();
    for (std::size_t i = 0; i < GlobalInfo::ConfigTask.size(); ++i)
        GlobalInfo::ConfigTask[i].id = static_cast<std::int32_t>(i);
    // Runs once the list is in place: the counters compared below have one entry for each of its
    // nine tasks.
    DailyRewardManager::I()->AddStatusClaimDaily();
}

const std::vector<std::int32_t>& Counters() { return DailyRewardManager::I()->ListCounterDailyTask(); }

class DailyTaskCountingTest : public result_screens::ResultScreensWorld {
protected:
    DailyTaskCountingTest() { UseEveryKind(); }
};

TEST_F(DailyTaskCountingTest, EachActionCountsItsOwnTasksOnce) {
    struct Row {
        const char* action;
        std::function<void()> act;
        std::vector<std::int32_t> counters;  // in EveryKind's order
    };
    const std::vector<Row> rows = {
        {"a fight won against Fighter2",
         [this] {
             // With Fighter2 as the beaten opponent, position 3 advances and position 4, which
             // names Fighter5, stays at 0.
             GameManager::P2FighterID = {2};
             Push<WinPopup>(GlobalInfo::UIWinPopup);
             Frames(30);
         },
         {1, 0, 0, 1, 0, 0, 0, 0, 1}},
        {"a rewarded advertisement watched to its end",
         [this] {
             // The callbacks are empty, so the count cannot come from the caller.
             GameAds::ShowRewardAds(
                 nullptr, "", [] {}, [] {}, [] {});
             LetTheAdEnd();
         },
         {0, 0, 0, 0, 0, 0, 1, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        world.Relaunch();
        StartAds();
        UseEveryKind();
        row.act();
        EXPECT_EQ(Counters(), row.counters);
    }
}

TEST_F(DailyTaskCountingTest, ALostFightSetsTheWinsInARowBackToZeroAndNothingElse) {
    DailyRewardManager* daily = DailyRewardManager::I();
    // Both counters start at 2; the loss must clear position 0 and leave position 8 alone.
    for (std::int32_t i : {0, 0, 8, 8}) daily->CounterDailyTask(i);
    GlobalInfo::IsShowReplay = false;
    Push<LosePopup>(GlobalInfo::UILosePopup);
    for (int frame = 0; frame < 300; ++frame) PressBack();
    EXPECT_EQ(Counters(), (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, 0, 0, 2}));
}

TEST(DailyTaskUpgradeCounting, APaidUpgradeCountsTheUpgradeTasksAndARefusedOneDoesNot) {
    roster_world::RosterWorld world;
    UseEveryKind();
    auto upgrades = std::make_shared<ConfigValueUpgradeLevel>(*ConfigDataManager::configValueUpgradeLevel);
    // Each price is 100 gold, so the 150 added below pay for one upgrade and not for two.
    for (auto& row : upgrades->records) row.Rewards.assign(8, RewardData(RewardType::GOLD, 100));
    ConfigDataManager::configValueUpgradeLevel = upgrades;
    ChooseFighterMenu* menu = world.Open();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->currentTile(), nullptr);
    world.profile().AddSoftCurrency(150, "test");
    menu->Upgrade();
    EXPECT_EQ(Counters(), (std::vector<std::int32_t>{0, 0, 0, 0, 0, 1, 0, 0, 0}));
    menu->Upgrade();  // 50 gold left: refused
    world.harness().RunFrames(10);
    EXPECT_EQ(Counters(), (std::vector<std::int32_t>{0, 0, 0, 0, 0, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace game
