#pragma once
// The player's state that follows the UTC calendar day: the login calendar, today's daily tasks,
// both battle-pass tracks' claims, the dice-board event and the boosters taken for the next fight.
// One saved record, "dailyreward" (DailyRewardSaveData); every change marks it for the next save.
//
//   DailyRewardManager::I()->RegisterSaveData();   // the game manager, once the tables are in
//   SaveGameManager::I()->Load(true, false, true);  // SetData, then the day-change watcher starts
//   DailyRewardManager::I()->CounterDailyTask(2);
//
// A day change (a new UTC day of the year from the time source) advances the calendar by the days
// passed, grants three free dice rolls, clears today's task claims, counters and boosters, and
// chooses the new day's task list. It is tested when the record loads and every 60 seconds of game
// time after all records are loaded.
//
// Indexed operations take indices below their list's length; the lists are padded first (the Add
// operations) for the indices callers use. An index outside its list is logged and ignored: getters
// answer false or 0, setters change nothing.
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/rt/DateTime.h"
#include "engine/rt/MulticastDelegate.h"
#include "framework/core/ISaveData.h"
#include "framework/core/SingletonMono.h"
#include "game/data/DailyRewardSaveData.h"

namespace game {

class DailyRewardManager : public brume::SingletonMono<DailyRewardManager>, public brume::ISaveData {
public:
    using SaveGameData = DailyRewardSaveData;

    static constexpr const char* kSaveKey = "dailyreward";
    static constexpr float kCheckResetSeconds = 60.0f;
    static constexpr std::int32_t kFreeShakesPerDay = 3;
    static constexpr std::int32_t kMaxDaysPerAdvance = 99;

    // A calendar day was claimed.
    static engine::MulticastDelegate<> EventUpdateUIDailyRewardNotify;
    // A task counter grew (the task popup also raises it when a claim chain ends).
    static engine::MulticastDelegate<> EventUpdateUIDailyTaskNotify;
    // Subscribed by the dice badge; nothing raises it.
    static engine::MulticastDelegate<> EventUpdateUIDiceEventNotify;

    // --- Saving and lifecycle.
    void RegisterSaveData() override;
    std::string GetData() override;
    // Takes the stored text (empty: a new record), rebuilds the next free roll's instant, chooses
    // today's tasks, pads the lists and runs the day-change check. Marks the record changed.
    void SetData(const std::string& text) override;
    // Starts the day-change watcher CRCheckReset(60) (once; a second load restarts it).
    void OnAllDataLoaded() override;
    bool DataChanged() const override { return mDataChanged; }
    void SetDataChanged(bool changed) override { mDataChanged = changed; }

    // The day-change check; nothing while the time source is missing or not valid.
    void CheckReset();
    // Seconds from now to the next UTC midnight.
    double NextResetRemainSeconds() const;
    // Waits for a valid time source, then checks for a day change every `delay` seconds of game
    // time, for as long as this component's object lives.
    engine::Routine CRCheckReset(float delay);

    const SaveGameData& data() const { return mData; }

    // --- Login calendar.
    std::int32_t GetIndexDay() const { return mData.IndexDay; }
    std::int32_t GetCurrentDay() const { return mData.CurrentDay; }
    std::int32_t PlayedDay() const { return mData.PlayedDate; }
    const std::vector<bool>& StatusClaim() const { return mData.StatusClaim; }
    const std::vector<bool>& StatusClaimSpecial() const { return mData.StatusClaimSpecial; }
    // Pad with false up to `count` flags; changed only when something was added.
    void AddStatusClaim(std::int32_t count);
    void AddStatusClaimSpecial(std::int32_t count);
    bool GetStatusClaim(std::int32_t indexDay) const;
    // Today's calendar day is claimed. Before the first day check (IndexDay -1) there is no day to
    // claim, which counts as claimed: nothing offers it.
    bool IsClaimedToday() const { return mData.IndexDay < 0 || GetStatusClaim(mData.IndexDay); }
    bool GetStatusClaimSpeical(std::int32_t indexDay) const;
    // Sets the day's flag and raises EventUpdateUIDailyRewardNotify.
    void SetStatusClaim(std::int32_t indexDay);
    void SetStatusClaimSpeical(std::int32_t indexDay);
    // The number of claimed calendar days.
    std::int32_t CounterStatusClaim() const;

    // --- Daily tasks.
    // Puts today's list into GlobalInfo's ConfigTask, by the UTC weekday (Monday ConfigTask_01 ...
    // Sunday ConfigTask_07); empty while the task table is missing.
    void GetConfigTask();
    // Pads the task flags with false and the counters with 0 up to today's list length (the record
    // is not marked changed by this alone).
    void AddStatusClaimDaily();
    const std::vector<bool>& StatusClaimTask() const { return mData.StatusClaimTask; }
    const std::vector<std::int32_t>& ListCounterDailyTask() const { return mData.ListCounterDailyTask; }
    // Sets the claim flag and reports "DAILY_TASK_PRIZE".
    void ClaimDailyTask(std::int32_t index);
    bool GetClaimDailyTask(std::int32_t index) const;
    // Adds 1 (no upper bound) and raises EventUpdateUIDailyTaskNotify.
    void CounterDailyTask(std::int32_t index);
    void ResetCounterdailyTask(std::int32_t index);
    std::int32_t GetCounterDailyTask(std::int32_t index) const;

    // --- Battle pass.
    const std::vector<bool>& StatusClaimBP_Normal() const { return mData.StatusClaimBP_Normal; }
    const std::vector<bool>& StatusClaimBP_Special() const { return mData.StatusClaimBP_Special; }
    void AddStatusBattlePassNormal(std::int32_t count);
    void AddStatusBattlePassSpecial(std::int32_t count);
    bool GetStatusBattlePassNormal(std::int32_t index) const;
    bool GetStatusBattlePassSpecial(std::int32_t index) const;
    void SetStatusBattlePassNormal(std::int32_t index);
    void SetStatusBattlePassSpecial(std::int32_t index);

    // --- Dice-board event.
    std::int32_t ValueFlag() const { return mData.ValueFlag; }
    void AddValueFlag(std::int32_t value);
    std::int32_t IndexChess() const { return mData.IndexChess; }
    void SetIndexChess(std::int32_t value);
    std::int32_t TimeFreeShakeDice() const { return mData.TimeFreeShakeDice; }
    void SetTimeFreeShakeDice(std::int32_t value);
    // The next free roll's instant; rebuilt from AddShakeTime at each load. Writing it changes
    // neither the saved text nor the changed flag.
    engine::DateTime TimeFreeShakeDate() const { return mTimeFreeShakeDate; }
    void SetTimeFreeShakeDate(engine::DateTime value) { mTimeFreeShakeDate = value; }
    const std::string& AddShakeTime() const { return mData.AddShakeTime; }
    // The next free roll comes `cooldownTime` seconds from now (UTC); saved.
    void AddTimeFreeShake(double cooldownTime);
    const std::vector<bool>& listStatusClaimProgressReward() const {
        return mData.listStatusClaimProgressReward;
    }
    void AddStatusClaimProgressReward(std::int32_t count);
    bool GetStatusClaimProgress(std::int32_t index) const;
    void SetStatusClaimProgressReward(std::int32_t index);

    // --- Boosters (index = BoosterType).
    const std::vector<bool>& StatusBooster() const { return mData.StatusBooster; }
    // Pads the list with false flags up to `count`; never shortens it.
    void AddStatusBooster(std::int32_t count);
    bool GetStatusBooster(std::int32_t index) const;
    // The booster is taken for the next fight.
    void SetStatusBooster(std::int32_t index);
    // Clears every flag: at the day change and when a fight is left.
    void ResetAllStatusBooster();

private:
    // The calendar moves on by the days since it last moved (1 to 99), up to its last row.
    void AddIndexDay();
    void ClearTodaysProgress();
    void SetTimeFreeShakeFromText();
    void MarkChanged() { mDataChanged = true; }

    SaveGameData mData;
    bool mDataChanged = false;
    engine::DateTime mTimeFreeShakeDate;
    engine::RoutineHandle mCheckResetRoutine;
};

}  // namespace game
