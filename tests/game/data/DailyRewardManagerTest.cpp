/*
 * Checks how a load, or the watcher in a running game, turns a new calendar day into a moved
 * calendar, more free rolls and cleared task progress, and how claims, counters and padding
 * behave. Two routes lead into the singleton: Launch goes through the save-game manager, while
 * direct SetData calls feed it hand-written text. The tables and the current task list are static
 * state, so the fixture installs fresh tables before a record loads. Time comes from the harness
 * clock, which At sets without running a frame and RunSeconds advances together with the frames.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/rt/DateTime.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/testkit/Harness.h"
#include "framework/core/SaveGameManager.h"
#include "framework/core/TimeServer.h"
#include "support/framework/TrackingTestKit.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GlobalInfo.h"

namespace game {
namespace {

using brume::SaveGameManager;
using engine::DateTime;
using engine::LogLevel;
using engine::testkit::Harness;

// 2021: day 100 is Saturday 10 April; 27 December is a Monday.
DateTime DayOfYear(int year, int day, int hour = 12) { return DateTime(year, 1, 1, hour).AddDays(day - 1); }

// Weekday lists of different lengths, so the list in use tells the weekday it was chosen for:
// Monday's list has 2 tasks, Tuesday's 3, ... Sunday's 8.
std::shared_ptr<ConfigDailyTask> TaskTable() {
    auto table = std::make_shared<ConfigDailyTask>();
    // The order of this array is what ties a weekday index to its list: index 0 is Monday and
    // index 6 is Sunday. The pointers reach into the table made above, which stays alive for the
    // whole loop.
    std::vector<ConfigDailyTaskRecord>* lists[] = {
        &table->ConfigTask_01, &table->ConfigTask_02, &table->ConfigTask_03, &table->ConfigTask_04,
        &table->ConfigTask_05, &table->ConfigTask_06, &table->ConfigTask_07};
    for (int weekday = 0; weekday < 7; ++weekday) {
        // Index 0 gets 2 rows, index 5 (Saturday) gets 7 and index 6 gets 8, so a size alone
        // identifies the list.
        for (int i = 0; i < weekday + 2; ++i) {
            ConfigDailyTaskRecord row;
            row.id = i;
            row.Task = i == 0 ? TaskType::WinMatch : TaskType::RollDice;
            row.level = 3;
            // Both numbers go into the text so that a test can tell rows apart by content as well
            // as by list length; the third row of Tuesday's list reads "weekday 2 task 2".
            row.strContent = "weekday " + std::to_string(weekday + 1) + " task " + std::to_string(i);
            lists[weekday]->push_back(row);
        }
    }
    return table;
}

// These sizes restate the weekday + 2 rule of TaskTable for the days the tests start on or move
// to. Change them together with that rule.
std::size_t MondayTasks() { return 2; }
std::size_t TuesdayTasks() { return 3; }
std::size_t SaturdayTasks() { return 7; }

// Rows get one-based ids while the record's calendar index is zero-based, so 30 rows allow indices
// 0 to 29. Zero rows give an empty table, which one of the day-change cases needs.
std::shared_ptr<ConfigDailyReward> Calendar(int rows) {
    auto table = std::make_shared<ConfigDailyReward>();
    table->records.resize(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) table->records[static_cast<std::size_t>(i)].id = i + 1;
    return table;
}

// The two tracks take separate lengths so that mixing them up shows: the fixture asks for 5 normal
// and 4 special rows and the tests expect flag lists of just those sizes.
std::shared_ptr<ConfigBattlePass> BattlePass(int normal, int special) {
    auto table = std::make_shared<ConfigBattlePass>();
    table->ConfigNormal.resize(static_cast<std::size_t>(normal));
    table->ConfigSpecial.resize(static_cast<std::size_t>(special));
    return table;
}

// Shared ground for the daily-record tests. SetUp prepares tables and time source but loads
// nothing, so each test can set the clock first and then choose between Launch and SetData.
class DailyRewardManagerTest : public ::testing::Test {
protected:
    void SetUp() override { InstallGameScene(); }

    // What the game scene holds before the records load: the tables and the time source.
    void InstallGameScene(int calendarRows = 30) {
        // The tables are replaced, not extended, so nothing a former test put there remains. They
        // have to be in place before a load, because the load picks the weekday's list and sizes
        // the saved lists by them.
        ConfigDataManager::configDailyTask = TaskTable();
        ConfigDataManager::configDailyReward = Calendar(calendarRows);
        ConfigDataManager::configBattlePass = BattlePass(5, 4);
        // Without this component a load cannot tell the day and the record stays at day -1.
        engine::SceneObject::Create("TimeServer")->AddComponent<brume::TimeServer>();
    }

    // Moves the clock only. The watcher sees the new time when frames run, and a load sees it at
    // once.
    void At(DateTime instant) { h.clock().Set(instant.ticks()); }

    // Registers and loads the record through the save-game manager, as start-up does.
    DailyRewardManager& Launch() {
        DailyRewardManager* daily = DailyRewardManager::I();
        // Registering comes before loading, since the manager can hand saved data only to records
        // it knows about.
        daily->RegisterSaveData();
        SaveGameManager::I()->Load(true, false, true);
        return *daily;
    }

    // Saves, then starts the app again over the same data folder, clock and tables.
    DailyRewardManager& SaveAndRelaunch() {
        // The save has to come before the relaunch and the scene after it, because a relaunch
        // leaves a scene without the time source. Callers should go on with the returned reference
        // and copy beforehand whatever they want to compare.
        SaveGameManager::I()->Save(true, false, true);
        h.Relaunch();
        InstallGameScene();
        return Launch();
    }

    // Frames of a quarter second (short enough that scaled time is not capped), the clock
    // following them.
    void RunSeconds(double seconds) {
        // Following must be on before the frames run, or the watcher would count seconds while the
        // date stood still. Forty seconds become 160 frames; a remainder shorter than a quarter
        // second is dropped by the cast.
        h.clock().SetFollow(true);
        h.RunFrames(static_cast<int>(seconds * 4), 0.25);
    }

    // Holds the clock, frames and relaunch that the helpers above drive.
    Harness h;
};

TEST_F(DailyRewardManagerTest, FirstStartOpensDayZeroWithThreeFreeRollsAndAPastFreeRollTime) {
    const DateTime now = DayOfYear(2021, 100, 9);
    At(now);
    DailyRewardManager& daily = Launch();

    const auto& record = daily.data();
    // A first start counts as a day change: the index goes from -1 to 0 and three free rolls are
    // granted. PlayedDate is 0 here and reaches 1 at the next day change.
    EXPECT_EQ(record.CurrentDay, 100);
    EXPECT_EQ(record.PlayedDate, 0);
    EXPECT_EQ(record.BackupIndexDay, 100);
    EXPECT_EQ(daily.GetIndexDay(), 0);
    EXPECT_EQ(daily.TimeFreeShakeDice(), 3);
    // The time is one year before the start, so the roll timer of a new record has already run
    // out. The text form below carries seven fraction digits and a Z.
    EXPECT_EQ(daily.TimeFreeShakeDate(), DateTime(2020, 4, 10, 9, 0, 0));
    EXPECT_EQ(daily.AddShakeTime(), "2020-04-10T09:00:00.0000000Z");
    // Saturday's tasks, each with a cleared flag and counter; both pass tracks padded.
    EXPECT_EQ(GlobalInfo::ConfigTask.size(), SaturdayTasks());
    EXPECT_EQ(daily.StatusClaimTask(), std::vector<bool>(SaturdayTasks(), false));
    EXPECT_EQ(daily.ListCounterDailyTask(), std::vector<std::int32_t>(SaturdayTasks(), 0));
    EXPECT_EQ(daily.StatusClaimBP_Normal().size(), 5u);
    EXPECT_EQ(daily.StatusClaimBP_Special().size(), 4u);
    EXPECT_TRUE(daily.DataChanged());
}

TEST_F(DailyRewardManagerTest, TheFreeRollTimeOfANewRecordIsAYearBackOnTheSameCalendarDate) {
    At(DateTime(2024, 2, 29, 10, 30, 15, 250));
    DailyRewardManager& daily = Launch();
    // 2023 has no 29 February, so the date falls back to the 28th, while the time of day is kept
    // down to the millisecond.
    EXPECT_EQ(daily.TimeFreeShakeDate(), DateTime(2023, 2, 28, 10, 30, 15, 250));
}

// Every field of the record survives the save file: set them all away from their defaults, save,
// launch again on the same day and compare the record's text.
TEST_F(DailyRewardManagerTest, RoundTripThroughTheSaveFileKeepsEveryFieldInItsOrder) {
    At(DayOfYear(2021, 100, 9));
    DailyRewardManager& daily = Launch();
    // Each list is padded before a flag in it is set, because setting an index outside a list
    // changes nothing. The chosen indices differ from list to list, so two swapped fields would
    // not compare equal.
    daily.AddStatusClaim(30);
    daily.SetStatusClaim(0);
    daily.AddStatusClaimSpecial(5);
    daily.SetStatusClaimSpeical(1);
    daily.AddStatusClaimProgressReward(4);
    daily.SetStatusClaimProgressReward(2);
    daily.AddValueFlag(7);
    daily.SetIndexChess(11);
    daily.SetTimeFreeShakeDice(9);
    // The wait is counted from now, not from the stored time: 09:00 plus 14400.1234567 seconds
    // gives the 13:00:00.1234567 expected below. The odd fraction uses all seven digits, so lost
    // precision would show.
    daily.AddTimeFreeShake(14400.1234567);
    daily.ClaimDailyTask(0);
    daily.CounterDailyTask(1);
    daily.CounterDailyTask(1);
    daily.SetStatusBattlePassNormal(3);
    daily.SetStatusBattlePassSpecial(2);
    daily.AddStatusBooster(3);
    daily.SetStatusBooster(2);
    // Taken as copies before the relaunch, so the comparison does not depend on the record that
    // was running then.
    const std::string saved = daily.GetData();
    const DateTime freeRoll = daily.TimeFreeShakeDate();

    // The clock has not moved, so this load sees the same day and clears nothing.
    DailyRewardManager& again = SaveAndRelaunch();

    EXPECT_EQ(again.GetData(), saved);
    EXPECT_EQ(again.TimeFreeShakeDate(), freeRoll);
    // The parsed tree keeps the keys in the order of the text, which lets the test check the order
    // of the fields and not just their presence.
    const auto tree = engine::ParseJson(saved);
    ASSERT_TRUE(tree.has_value());
    std::vector<std::string> keys;
    for (const auto& [key, value] : tree->items()) keys.push_back(key);
    const std::vector<std::string> expected = {"CurrentDay",
                                               "PlayedDate",
                                               "IndexDay",
                                               "StatusClaim",
                                               "StatusClaimSpecial",
                                               "listStatusClaimProgressReward",
                                               "ValueFlag",
                                               "BackupIndexDay",
                                               "IndexChess",
                                               "TimeFreeShakeDice",
                                               "AddShakeTime",
                                               "StatusClaimTask",
                                               "ListCounterDailyTask",
                                               "StatusClaimBP_Normal",
                                               "StatusClaimBP_Special",
                                               "StatusBooster"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ((*tree)["AddShakeTime"], "2021-04-10T13:00:00.1234567Z");
    // Task 1 was counted twice; the other places come from padding to Saturday's seven tasks.
    EXPECT_EQ((*tree)["ListCounterDailyTask"], engine::Json::parse("[0,2,0,0,0,0,0]"));
    EXPECT_EQ((*tree)["StatusBooster"], engine::Json::parse("[false,false,true]"));
}

TEST_F(DailyRewardManagerTest, NextStartDaysLaterAdvancesTheCalendarAndClearsTodaysProgressOnly) {
    // The flags below are set on day 100 so that the later load has something to clear and
    // something to keep.
    At(DayOfYear(2021, 100));
    DailyRewardManager& daily = Launch();
    daily.AddStatusClaim(30);
    daily.SetStatusClaim(0);
    daily.AddStatusClaimSpecial(5);
    daily.SetStatusClaimSpeical(0);
    daily.AddStatusClaimProgressReward(3);
    daily.SetStatusClaimProgressReward(1);
    daily.SetStatusBattlePassNormal(0);
    daily.SetStatusBattlePassSpecial(0);
    daily.AddValueFlag(4);
    daily.SetIndexChess(6);
    daily.ClaimDailyTask(1);
    daily.CounterDailyTask(0);
    daily.AddStatusBooster(3);
    daily.SetStatusBooster(0);

    // The clock jumps three days and no frame is run before the save, so the watcher gets no turn
    // and the gap is left for the next load.
    h.clock().Set(DayOfYear(2021, 103).ticks());
    DailyRewardManager& later = SaveAndRelaunch();

    // The index follows the days that passed, 0 + 3. The played count and the free rolls move once
    // per day change however long the gap was: 0 + 1 and 3 + 3.
    EXPECT_EQ(later.GetIndexDay(), 3);
    EXPECT_EQ(later.PlayedDay(), 1);
    EXPECT_EQ(later.GetCurrentDay(), 103);
    EXPECT_EQ(later.TimeFreeShakeDice(), 6);
    for (bool claimed : later.StatusClaimTask()) EXPECT_FALSE(claimed);
    for (std::int32_t counter : later.ListCounterDailyTask()) EXPECT_EQ(counter, 0);
    // The boosters are cleared in place; the list keeps its three entries.
    EXPECT_EQ(later.StatusBooster(), std::vector<bool>(3, false));
    // What a day change never touches.
    EXPECT_TRUE(later.GetStatusClaim(0));
    EXPECT_TRUE(later.GetStatusClaimSpeical(0));
    EXPECT_TRUE(later.GetStatusClaimProgress(1));
    EXPECT_TRUE(later.GetStatusBattlePassNormal(0));
    EXPECT_TRUE(later.GetStatusBattlePassSpecial(0));
    EXPECT_EQ(later.ValueFlag(), 4);
    EXPECT_EQ(later.IndexChess(), 6);
}

// How far the calendar moves at a load, from the saved day to today's.
TEST_F(DailyRewardManagerTest, TheCalendarMovesByTheDaysPassedWithinItsBounds) {
    // The gap is today's day of the year minus the saved one. A gap below zero counts as 1, one
    // above 99 counts as 99, and the sum stops at the last row. From day 10 to day 160 the gap is
    // 150: with 200 rows the index ends at 99, with 30 rows at 29. From day 365 to day 2 it is
    // negative, so 5 becomes 6. With no rows the last index is -1.
    const struct {
        const char* name;
        int savedDay;
        int savedIndex;
        DateTime now;
        int calendarRows;
        int expectedIndex;
    } cases[] = {
        {"next day", 100, 4, DayOfYear(2021, 101), 30, 5},
        {"three days later", 100, 0, DayOfYear(2021, 103), 30, 3},
        {"a year's turn counts as one day", 365, 5, DayOfYear(2022, 2), 30, 6},
        {"a long gap moves at most 99 rows", 10, 0, DayOfYear(2021, 160), 200, 99},
        {"a long gap stops at the last row", 10, 0, DayOfYear(2021, 160), 30, 29},
        {"the last row stays the last row", 100, 29, DayOfYear(2021, 101), 30, 29},
        {"a clock set back counts as one day", 100, 4, DayOfYear(2021, 98), 30, 5},
        {"an empty calendar stays at -1", 100, -1, DayOfYear(2021, 101), 0, -1},
    };
    // SetData applies the day change itself, so the cases need neither a save file nor a launch
    // and can reuse the singleton.
    DailyRewardManager& daily = *DailyRewardManager::I();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table and the clock go in before SetData, which reads both while it loads.
        ConfigDataManager::configDailyReward = Calendar(c.calendarRows);
        At(c.now);
        // The saved day fills both CurrentDay and BackupIndexDay, as in a record written by the
        // game. The played count of 7 and the single free roll are the same in each case.
        const std::string text = R"({"CurrentDay":)" + std::to_string(c.savedDay) +
                                 R"(,"PlayedDate":7,"IndexDay":)" + std::to_string(c.savedIndex) +
                                 R"(,"BackupIndexDay":)" + std::to_string(c.savedDay) +
                                 R"(,"TimeFreeShakeDice":1})";
        daily.SetData(text);
        EXPECT_EQ(daily.GetIndexDay(), c.expectedIndex);
        EXPECT_EQ(daily.GetCurrentDay(), c.now.dayOfYear());
        EXPECT_EQ(daily.data().BackupIndexDay, c.now.dayOfYear());
        // Whatever the gap, one load is one day change: 7 + 1 played days and 1 + 3 free rolls.
        EXPECT_EQ(daily.PlayedDay(), 8);
        EXPECT_EQ(daily.TimeFreeShakeDice(), 4);
    }
}

// Saved numbers come from a file; the most extreme ones still give a day change with defined
// results (the calendar clamped, sums wrapping at the 32-bit limits).
TEST_F(DailyRewardManagerTest, ExtremeSavedNumbersStillGiveAWellDefinedDayChange) {
    At(DayOfYear(2021, 100));
    DailyRewardManager& daily = *DailyRewardManager::I();
    // From the lowest possible saved day to day 100 the difference no longer fits in 32 bits, and
    // the saved index has no room to grow; the calendar still ends at its last row, 29.
    daily.SetData(R"({"CurrentDay":-2147483648,"PlayedDate":2147483647,"IndexDay":2147483647,)"
                  R"("BackupIndexDay":-2147483648,"TimeFreeShakeDice":2147483647,"ValueFlag":2147483647,)"
                  R"("ListCounterDailyTask":[2147483647]})");
    EXPECT_EQ(daily.GetIndexDay(), 29);
    // One past the highest value wraps to the lowest, and three past it, for the free rolls, to
    // the lowest plus 2.
    EXPECT_EQ(daily.PlayedDay(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(daily.TimeFreeShakeDice(), std::numeric_limits<std::int32_t>::min() + 2);
    daily.AddValueFlag(1);
    EXPECT_EQ(daily.ValueFlag(), std::numeric_limits<std::int32_t>::min());
    // This record is saved on today's date so that the load keeps the counter. A day change would
    // have cleared it, and the step below would give 1 instead of wrapping.
    daily.SetData(R"({"CurrentDay":100,"ListCounterDailyTask":[2147483647]})");
    daily.CounterDailyTask(0);
    EXPECT_EQ(daily.GetCounterDailyTask(0), std::numeric_limits<std::int32_t>::min());
}

TEST_F(DailyRewardManagerTest, ALoadOnTheSameDayChangesNothingOfTheDay) {
    // An hour before midnight: what counts is the day number, not the hours since the last load.
    At(DayOfYear(2021, 100, 23));
    DailyRewardManager& daily = *DailyRewardManager::I();
    daily.SetData(
        R"({"CurrentDay":100,"PlayedDate":7,"IndexDay":4,"BackupIndexDay":100,"TimeFreeShakeDice":1,)"
        R"("StatusClaimTask":[true,false],"ListCounterDailyTask":[2,1],"StatusBooster":[true,false,false]})");
    // The index, the played count and the rolls stay at the saved 4, 7 and 1, and the claimed
    // task, the counter and the booster survive too.
    EXPECT_EQ(daily.GetIndexDay(), 4);
    EXPECT_EQ(daily.PlayedDay(), 7);
    EXPECT_EQ(daily.TimeFreeShakeDice(), 1);
    EXPECT_TRUE(daily.GetClaimDailyTask(0));
    EXPECT_EQ(daily.GetCounterDailyTask(0), 2);
    EXPECT_TRUE(daily.GetStatusBooster(0));
    // Padded to today's (Saturday's) list; nothing shortened.
    EXPECT_EQ(daily.ListCounterDailyTask(), (std::vector<std::int32_t>{2, 1, 0, 0, 0, 0, 0}));
}

// The watcher while the game runs: Monday 23:59:30, the checks come at load and every 60 seconds.
TEST_F(DailyRewardManagerTest, AtUtcMidnightWhileRunningTheDayResetsWithinAMinuteAndTakesTheNewDaysTasks) {
    // The load at this moment makes the first check, so the next one is due at 00:00:30 on
    // Tuesday.
    At(DateTime(2021, 12, 27, 23, 59, 30));
    DailyRewardManager& daily = Launch();
    EXPECT_DOUBLE_EQ(daily.NextResetRemainSeconds(), 30.0);
    ASSERT_EQ(GlobalInfo::ConfigTask.size(), MondayTasks());
    // Kept so that the check after midnight tests a single step, whatever index the launch gave.
    const int indexDay = daily.GetIndexDay();
    daily.CounterDailyTask(0);
    daily.ClaimDailyTask(1);
    daily.AddStatusBooster(3);
    daily.SetStatusBooster(1);

    // The clock now shows 00:00:10. The date is new, but the record and the task list remain
    // Monday's until the watcher looks again.
    RunSeconds(40);  // past midnight, before the next check
    EXPECT_EQ(daily.GetCounterDailyTask(0), 1);
    EXPECT_TRUE(daily.GetClaimDailyTask(1));
    EXPECT_EQ(GlobalInfo::ConfigTask.size(), MondayTasks());

    // 40 + 21 seconds is just past the 60-second interval, so the check has run once and the day
    // has changed once.
    RunSeconds(21);
    EXPECT_EQ(daily.GetIndexDay(), indexDay + 1);
    EXPECT_EQ(daily.TimeFreeShakeDice(), 6);
    EXPECT_EQ(daily.GetCounterDailyTask(0), 0);
    EXPECT_FALSE(daily.GetClaimDailyTask(1));
    EXPECT_FALSE(daily.GetStatusBooster(1));
    // Tuesday's tasks now, with a flag and a counter for each of them.
    ASSERT_EQ(GlobalInfo::ConfigTask.size(), TuesdayTasks());
    // This row does not exist in Monday's two-task list, so it proves that the list was exchanged.
    EXPECT_EQ(GlobalInfo::ConfigTask[2].strContent, "weekday 2 task 2");
    EXPECT_EQ(daily.ListCounterDailyTask().size(), TuesdayTasks());
    // Index 2 lies outside Monday's lists; the count works because the day change padded them to
    // Tuesday's length.
    daily.CounterDailyTask(2);
    EXPECT_EQ(daily.GetCounterDailyTask(2), 1);
}

TEST_F(DailyRewardManagerTest, TheWatcherFollowsSeveralDaysAndAClockSetBack) {
    At(DateTime(2021, 12, 27, 10, 0, 0));
    DailyRewardManager& daily = Launch();
    ASSERT_EQ(daily.GetIndexDay(), 0);
    ASSERT_EQ(daily.TimeFreeShakeDice(), 3);

    // The clock jumps and the following 60 seconds bring the next check. Index 0 moves by the two
    // days, while the played count and the free rolls rise once, to 1 and 6.
    h.clock().Advance(2 * 86400.0);  // Wednesday
    RunSeconds(60);
    EXPECT_EQ(daily.GetIndexDay(), 2);
    EXPECT_EQ(daily.PlayedDay(), 1);
    EXPECT_EQ(daily.TimeFreeShakeDice(), 6);
    EXPECT_EQ(GlobalInfo::ConfigTask.size(), 4u);

    // Two further intervals on an unchanged date show that a check by itself grants nothing.
    RunSeconds(120);  // the same day: nothing more
    EXPECT_EQ(daily.GetIndexDay(), 2);
    EXPECT_EQ(daily.TimeFreeShakeDice(), 6);

    // An earlier date still differs from the saved one and counts as one day forward: index 2
    // becomes 3, three more rolls arrive, and the task list follows the actual weekday.
    h.clock().Advance(-86400.0);  // back to Tuesday
    RunSeconds(60);
    EXPECT_EQ(daily.GetIndexDay(), 3);
    EXPECT_EQ(daily.PlayedDay(), 2);
    EXPECT_EQ(daily.TimeFreeShakeDice(), 9);
    EXPECT_EQ(GlobalInfo::ConfigTask.size(), TuesdayTasks());
}

TEST_F(DailyRewardManagerTest, WithoutATimeSourceTheDayWaitsUntilOneIsThere) {
    h.Relaunch();  // a scene without the time source
    // The tables are set by hand because InstallGameScene would also create the time source.
    ConfigDataManager::configDailyTask = TaskTable();
    ConfigDataManager::configDailyReward = Calendar(30);
    At(DayOfYear(2021, 100));
    DailyRewardManager& daily = Launch();
    // -1 marks a record whose day is not known yet. The load leaves the calendar unopened, and
    // running frames does not change that.
    EXPECT_EQ(daily.GetCurrentDay(), -1);
    EXPECT_EQ(daily.GetIndexDay(), -1);
    h.RunFrames(2);
    EXPECT_EQ(daily.GetCurrentDay(), -1);

    engine::SceneObject::Create("TimeServer")->AddComponent<brume::TimeServer>();
    // One frame is enough: while the day is unknown the watcher does not wait out its 60-second
    // interval.
    h.RunFrames(1);
    EXPECT_EQ(daily.GetCurrentDay(), 100);
    EXPECT_EQ(daily.GetIndexDay(), 0);
}

TEST_F(DailyRewardManagerTest, UnreadableSavedTextStartsANewRecord) {
    At(DayOfYear(2021, 100));
    DailyRewardManager& daily = *DailyRewardManager::I();
    // The text breaks off after a complete field. That field is not taken over: the record starts
    // on day 100 with the values of a first start, not on day 12.
    daily.SetData("{\"CurrentDay\": 12,");
    EXPECT_TRUE(engine::Log::Contains(LogLevel::Warning, "not readable"));
    EXPECT_EQ(daily.GetCurrentDay(), 100);
    EXPECT_EQ(daily.PlayedDay(), 0);
    EXPECT_EQ(daily.TimeFreeShakeDice(), 3);
}

// Saved lists longer than their tables keep the table's rows, with one warning per list.
TEST_F(DailyRewardManagerTest, SavedListsLongerThanTheirTablesAreCutToTheirRows) {
    At(DayOfYear(2021, 100));
    // The first item is written here and the loop adds 4999 more, which makes the 5000 named in
    // the warnings.
    std::string flags = "[false";
    for (int i = 1; i < 5000; ++i) flags += ",false";
    flags += "]";
    // Emptied first, so the warnings found below come from this load.
    engine::Log::ClearCapture();
    DailyRewardManager& daily = *DailyRewardManager::I();
    // The same long list goes into two fields with different limits, 30 calendar rows and 5 normal
    // pass rows, so each has to be cut by its own table.
    daily.SetData(R"({"CurrentDay":100,"StatusClaim":)" + flags + R"(,"StatusClaimBP_Normal":)" + flags +
                  "}");
    EXPECT_EQ(daily.data().StatusClaim.size(), 30u);
    EXPECT_EQ(daily.StatusClaimBP_Normal().size(), 5u);
    EXPECT_TRUE(engine::Log::Contains(
        LogLevel::Warning, "dailyreward: 'StatusClaim' holds 5000 items, more than the 30 it may keep"));
    EXPECT_TRUE(engine::Log::Contains(
        LogLevel::Warning,
        "dailyreward: 'StatusClaimBP_Normal' holds 5000 items, more than the 5 it may keep"));
}

TEST_F(DailyRewardManagerTest, NextResetRemainSecondsCountsToTheNextUtcMidnight) {
    // At midnight exactly, the answer is a whole day and not zero. Half a second past noon leaves
    // 43200 - 0.5 seconds, so fractions count, and the last day of the year is no special case.
    const struct {
        DateTime now;
        double seconds;
    } cases[] = {
        {DateTime(2021, 12, 27, 23, 59, 30), 30.0},
        {DateTime(2021, 12, 27, 0, 0, 0), 86400.0},
        {DateTime(2021, 12, 31, 12, 0, 0, 500), 43199.5},
    };
    DailyRewardManager& daily = *DailyRewardManager::I();
    for (const auto& c : cases) {
        At(c.now);
        EXPECT_DOUBLE_EQ(daily.NextResetRemainSeconds(), c.seconds) << c.now.ToIso8601();
    }
}

// Starts each test from a launched Monday record, so the task lists hold two entries and the pass
// tracks 5 and 4, while the calendar, milestone, progress and booster lists are still empty.
class DailyCountersTest : public DailyRewardManagerTest {
protected:
    void SetUp() override {
        // The base fixture has to install tables and time source before the launch reads them.
        DailyRewardManagerTest::SetUp();
        At(DateTime(2021, 12, 27, 10, 0, 0));  // Monday: two tasks
        daily = &Launch();
        // The launch marks the record as changed; clearing the mark lets a test attribute the next
        // one to its own calls.
        daily->SetDataChanged(false);
    }
    DailyRewardManager* daily = nullptr;
};

TEST_F(DailyCountersTest, TaskCountersRiseWithoutBoundAndAnnounceEachStep) {
    int raised = 0;
    DailyRewardManager::EventUpdateUIDailyTaskNotify += [&raised] { ++raised; };
    // Five counts against a level of 3: the counter is not capped at the goal, so deciding whether
    // a task is complete is left to whoever reads it.
    for (int i = 0; i < 5; ++i) daily->CounterDailyTask(0);  // the task's level is 3
    EXPECT_EQ(daily->GetCounterDailyTask(0), 5);
    EXPECT_EQ(raised, 5);
    EXPECT_TRUE(daily->DataChanged());

    daily->SetDataChanged(false);
    // A reset has to be saved, but unlike a count it does not raise the event, so raised stays at
    // 5.
    daily->ResetCounterdailyTask(0);
    EXPECT_EQ(daily->GetCounterDailyTask(0), 0);
    EXPECT_EQ(raised, 5);
    EXPECT_TRUE(daily->DataChanged());
}

TEST_F(DailyCountersTest, EveryTaskClaimIsReportedToAnalytics) {
    testsupport::MakeTrackingReady(h);
    daily->ClaimDailyTask(0);
    daily->ClaimDailyTask(1);
    // Claiming a claimed task again leaves its flag set and sends another report, which is why
    // three are expected for two tasks.
    daily->ClaimDailyTask(1);
    EXPECT_TRUE(daily->GetClaimDailyTask(0));
    EXPECT_TRUE(daily->GetClaimDailyTask(1));
    EXPECT_TRUE(daily->DataChanged());
    int prizes = 0;
    for (const auto& event : testsupport::BackendEvents()) {
        // Other events may be in the list too, so the name selects those that count.
        if (event.name == "DAILY_TASK_PRIZE") {
            ++prizes;
            EXPECT_TRUE(event.parameters.empty());
        }
    }
    EXPECT_EQ(prizes, 3);
}

TEST_F(DailyCountersTest, CalendarClaimsCountAndOnlyDayClaimsAnnounce) {
    int raised = 0;
    DailyRewardManager::EventUpdateUIDailyRewardNotify += [&raised] { ++raised; };
    // Reading from an empty list answers false instead of failing, so a screen may ask before the
    // padding.
    EXPECT_FALSE(daily->GetStatusClaim(0));  // nothing padded yet
    daily->AddStatusClaim(30);
    daily->AddStatusClaimSpecial(4);
    for (int day : {0, 1, 4}) daily->SetStatusClaim(day);
    daily->SetStatusClaimSpeical(2);
    // Three day flags are set, 0, 1 and 4. Neither the padding nor the special claim adds to this
    // count or raises the event.
    EXPECT_EQ(daily->CounterStatusClaim(), 3);
    EXPECT_EQ(raised, 3);
    EXPECT_TRUE(daily->GetStatusClaim(4));
    EXPECT_FALSE(daily->GetStatusClaim(2));
    EXPECT_TRUE(daily->GetStatusClaimSpeical(2));
}

TEST_F(DailyCountersTest, ListsArePaddedNeverShortenedAndMarkedOnlyWhenTheyGrow) {
    daily->AddStatusClaim(3);
    daily->SetStatusClaim(2);
    EXPECT_TRUE(daily->DataChanged());
    daily->SetDataChanged(false);
    // Asking for fewer entries than the list has, or for just as many, leaves it alone, so the set
    // flag at index 2 survives and there is nothing to save.
    daily->AddStatusClaim(2);
    daily->AddStatusClaim(3);
    daily->AddStatusBattlePassNormal(5);  // already padded at load
    daily->AddStatusClaimDaily();
    EXPECT_FALSE(daily->DataChanged());
    EXPECT_EQ(daily->StatusClaim(), (std::vector<bool>{false, false, true}));

    daily->AddStatusClaimProgressReward(2);
    EXPECT_TRUE(daily->DataChanged());
    EXPECT_EQ(daily->listStatusClaimProgressReward().size(), 2u);
}

TEST_F(DailyCountersTest, BoostersPadToTheBoosterCountAndClearAfterAFightIsSaved) {
    EXPECT_FALSE(daily->GetStatusBooster(1));  // empty list
    // Day 361 of 2021 is 27 December, the fixture's date. The load therefore sees no day change,
    // which would clear the saved booster.
    daily->SetData(
        R"({"CurrentDay":361,"PlayedDate":0,"IndexDay":0,"BackupIndexDay":361,"StatusBooster":[true]})");
    daily->AddStatusBooster(3);
    EXPECT_EQ(daily->StatusBooster(), (std::vector<bool>{true, false, false}));
    daily->AddStatusBooster(2);
    EXPECT_EQ(daily->StatusBooster().size(), 3u);

    daily->SetStatusBooster(2);
    EXPECT_TRUE(daily->GetStatusBooster(2));
    daily->SetDataChanged(false);
    daily->ResetAllStatusBooster();
    EXPECT_EQ(daily->StatusBooster(), std::vector<bool>(3, false));
    // A spent booster is a change to save, so it cannot come back with the next launch.
    EXPECT_TRUE(daily->DataChanged());
    daily->SetDataChanged(false);
    // With the flags already false there is nothing to change, so a second reset does not ask for
    // a save.
    daily->ResetAllStatusBooster();
    EXPECT_FALSE(daily->DataChanged());
}

TEST_F(DailyCountersTest, DiceBoardStateAndTheNextFreeRoll) {
    // The value flag adds up, 2 + 3 = 5, while the chess index and the free rolls are overwritten.
    daily->AddValueFlag(2);
    daily->AddValueFlag(3);
    daily->SetIndexChess(14);
    daily->SetTimeFreeShakeDice(1);
    EXPECT_EQ(daily->ValueFlag(), 5);
    EXPECT_EQ(daily->IndexChess(), 14);
    EXPECT_EQ(daily->TimeFreeShakeDice(), 1);

    daily->SetDataChanged(false);
    // Setting the date directly does not mark the record as changed. The call after it ignores
    // this 2030 date and counts four hours from the clock's 10:00, which gives 14:00.
    daily->SetTimeFreeShakeDate(DateTime(2030, 1, 1));
    EXPECT_FALSE(daily->DataChanged());
    daily->AddTimeFreeShake(14400);
    EXPECT_EQ(daily->TimeFreeShakeDate(), DateTime(2021, 12, 27, 14, 0, 0));
    EXPECT_EQ(daily->AddShakeTime(), "2021-12-27T14:00:00.0000000Z");
    EXPECT_TRUE(daily->DataChanged());
}

// Indices outside their list are the callers' mistake; they must not touch memory or state.
TEST_F(DailyCountersTest, IndicesOutsideTheirListsAreLoggedAndChangeNothing) {
    // One counter serves both events, since neither may be raised.
    int raised = 0;
    DailyRewardManager::EventUpdateUIDailyTaskNotify += [&raised] { ++raised; };
    DailyRewardManager::EventUpdateUIDailyRewardNotify += [&raised] { ++raised; };
    daily->AddStatusClaim(2);
    daily->AddStatusBooster(3);
    daily->SetDataChanged(false);
    // The record's text before the calls stands for its whole saved state, so a single comparison
    // covers the lists together.
    const std::string before = daily->GetData();

    // Outside every list here: calendar 2, milestones 0, tasks 2, pass tracks 5 and 4, progress 0,
    // boosters 3.
    for (int index : {-1, 5, 1000}) {
        // The indices try both ends: -1 is below each list, 5 is the first place past the longest
        // one, the normal pass track, and 1000 is far beyond.
        daily->SetStatusClaim(index);
        daily->SetStatusClaimSpeical(index);
        daily->ClaimDailyTask(index);
        daily->CounterDailyTask(index);
        daily->ResetCounterdailyTask(index);
        daily->SetStatusBattlePassNormal(index);
        daily->SetStatusBattlePassSpecial(index);
        daily->SetStatusClaimProgressReward(index);
        daily->SetStatusBooster(index);
        EXPECT_FALSE(daily->GetStatusClaim(index));
        EXPECT_FALSE(daily->GetStatusClaimSpeical(index));
        EXPECT_FALSE(daily->GetClaimDailyTask(index));
        EXPECT_EQ(daily->GetCounterDailyTask(index), 0);
        EXPECT_FALSE(daily->GetStatusBattlePassNormal(index));
        EXPECT_FALSE(daily->GetStatusBattlePassSpecial(index));
        EXPECT_FALSE(daily->GetStatusClaimProgress(index));
        EXPECT_FALSE(daily->GetStatusBooster(index));
    }
    EXPECT_EQ(daily->GetData(), before);
    EXPECT_FALSE(daily->DataChanged());
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(engine::Log::Contains(LogLevel::Warning, "outside ListCounterDailyTask"));
}

}  // namespace
}  // namespace game
