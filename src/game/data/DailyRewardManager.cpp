#include "game/data/DailyRewardManager.h"

#include <algorithm>
#include <optional>

#include "engine/io/Log.h"
#include "engine/io/RecordJson.h"
#include "engine/scene/StaticReset.h"
#include "framework/core/SaveGameManager.h"
#include "framework/core/TimeServer.h"
#include "framework/core/Utility.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameTracking.h"

namespace game {
namespace {

using engine::DateTime;

ENGINE_STATIC_RESET([] {
    DailyRewardManager::EventUpdateUIDailyRewardNotify.Clear();
    DailyRewardManager::EventUpdateUIDailyTaskNotify.Clear();
    DailyRewardManager::EventUpdateUIDiceEventNotify.Clear();
});

// The time source's instant, or nothing while it is missing or does not vouch for its time.
std::optional<DateTime> ValidUtcNow() {
    const brume::TimeServer* time = brume::TimeServer::I();
    if (time == nullptr || !time->IsServerTime()) return std::nullopt;
    return time->CurrentDateTime();
}

// UTC now from the time source, or from the device clock it reads when the source is not there.
DateTime UtcNow() {
    const brume::TimeServer* time = brume::TimeServer::I();
    return time != nullptr ? time->CurrentDateTime() : brume::Utility::GetCurrentTime();
}

// The same date and time one calendar year earlier (29 February becomes 28 February).
DateTime OneYearBefore(DateTime instant) {
    const DateTime sameTime(instant.year() - 1, instant.month(), instant.day(), instant.hour(),
                            instant.minute(), instant.second());
    return sameTime.AddTicks(instant.ticks() % DateTime::kTicksPerSecond);
}

const std::vector<ConfigDailyTaskRecord>* WeekdayTaskList(engine::DayOfWeek day) {
    const ConfigDailyTask* table = ConfigDataManager::configDailyTask.get();
    if (table == nullptr) return nullptr;
    switch (day) {
        case engine::DayOfWeek::Monday:
            return &table->ConfigTask_01;
        case engine::DayOfWeek::Tuesday:
            return &table->ConfigTask_02;
        case engine::DayOfWeek::Wednesday:
            return &table->ConfigTask_03;
        case engine::DayOfWeek::Thursday:
            return &table->ConfigTask_04;
        case engine::DayOfWeek::Friday:
            return &table->ConfigTask_05;
        case engine::DayOfWeek::Saturday:
            return &table->ConfigTask_06;
        case engine::DayOfWeek::Sunday:
            return &table->ConfigTask_07;
    }
    return nullptr;
}

std::int32_t CalendarRowCount() {
    const ConfigDailyReward* table = ConfigDataManager::configDailyReward.get();
    return table != nullptr ? static_cast<std::int32_t>(table->records.size()) : 0;
}

// The reading of the saved record, with each list that a table bounds limited to the table's rows
// (a list whose table is not loaded keeps the reader's fixed cap).
void LimitListsToTables(engine::JsonReader& reader) {
    const auto limit = [&reader](const char* list, const auto& table, auto rows) {
        if (table) reader.LimitList(list, rows(*table));
    };
    const auto records = [](const auto& table) { return table.records.size(); };
    limit("StatusClaim", ConfigDataManager::configDailyReward, records);
    limit("StatusClaimSpecial", ConfigDataManager::configDailyReward, records);  // milestones are rows
    limit("listStatusClaimProgressReward", ConfigDataManager::configProgressDiceEvent, records);
    limit("StatusBooster", ConfigDataManager::configBooster, records);
    limit("StatusClaimBP_Normal", ConfigDataManager::configBattlePass,
          [](const ConfigBattlePass& pass) { return pass.ConfigNormal.size(); });
    limit("StatusClaimBP_Special", ConfigDataManager::configBattlePass,
          [](const ConfigBattlePass& pass) { return pass.ConfigSpecial.size(); });
    // Today's tasks are one weekday's list: the longest list bounds them.
    const auto longestDay = [](const ConfigDailyTask& t) {
        return std::max({t.ConfigTask_01.size(), t.ConfigTask_02.size(), t.ConfigTask_03.size(),
                         t.ConfigTask_04.size(), t.ConfigTask_05.size(), t.ConfigTask_06.size(),
                         t.ConfigTask_07.size()});
    };
    limit("StatusClaimTask", ConfigDataManager::configDailyTask, longestDay);
    limit("ListCounterDailyTask", ConfigDataManager::configDailyTask, longestDay);
}

// Appends `value` until the list holds `count` entries; true when anything was added.
template <class T>
bool PadTo(std::vector<T>& list, std::int32_t count, T value) {
    if (count <= 0 || list.size() >= static_cast<std::size_t>(count)) return false;
    list.resize(static_cast<std::size_t>(count), value);
    return true;
}

// Whether `index` lies inside the list; logged once per list and index when it does not.
template <class T>
bool InList(const std::vector<T>& list, std::int32_t index, const char* listName) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return true;
    engine::Log::Once(engine::LogLevel::Warning,
                      std::string("DailyRewardManager: index ") + std::to_string(index) + " is outside " +
                          listName + " (" + std::to_string(list.size()) + " entries); ignored");
    return false;
}

// A flag read where an empty list answers false without complaint.
bool FlagOrFalse(const std::vector<bool>& list, std::int32_t index, const char* listName) {
    if (list.empty() || !InList(list, index, listName)) return false;
    return list[static_cast<std::size_t>(index)];
}

bool FlagAt(const std::vector<bool>& list, std::int32_t index, const char* listName) {
    return InList(list, index, listName) && list[static_cast<std::size_t>(index)];
}

// Sets the flag; true when the index was inside the list.
bool SetFlag(std::vector<bool>& list, std::int32_t index, const char* listName) {
    if (!InList(list, index, listName)) return false;
    list[static_cast<std::size_t>(index)] = true;
    return true;
}

// Sums of saved values wrap around at the 32-bit limits instead of overflowing: the values come from
// a file, and an absurd one must not make the arithmetic undefined.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The lower bound is applied first and the upper bound last, so an empty calendar (upper bound -1)
// gives -1.
std::int32_t ClampLowFirst(std::int64_t value, std::int32_t low, std::int32_t high) {
    if (value < low) return low;
    if (value > high) return high;
    return static_cast<std::int32_t>(value);
}

}  // namespace

engine::MulticastDelegate<> DailyRewardManager::EventUpdateUIDailyRewardNotify;
engine::MulticastDelegate<> DailyRewardManager::EventUpdateUIDailyTaskNotify;
engine::MulticastDelegate<> DailyRewardManager::EventUpdateUIDiceEventNotify;

// --- Saving and lifecycle.

void DailyRewardManager::RegisterSaveData() {
    brume::SaveGameManager::I()->RegisterMandatoryData(kSaveKey, this);
}

std::string DailyRewardManager::GetData() { return engine::ToJson(mData); }

void DailyRewardManager::SetData(const std::string& text) {
    mData = SaveGameData{};
    engine::JsonReader reader(kSaveKey);
    LimitListsToTables(reader);
    if (!text.empty() && !engine::FromJson(text, mData, reader)) {
        engine::Log::Warning("DailyRewardManager: the saved daily state is not readable; starting afresh");
    }
    SetTimeFreeShakeFromText();
    GetConfigTask();
    AddStatusClaimDaily();
    CheckReset();
    if (const ConfigBattlePass* pass = ConfigDataManager::configBattlePass.get()) {
        AddStatusBattlePassNormal(static_cast<std::int32_t>(pass->ConfigNormal.size()));
        AddStatusBattlePassSpecial(static_cast<std::int32_t>(pass->ConfigSpecial.size()));
    }
    MarkChanged();
}

// Text that does not read as an instant (as on a new record) puts the next free roll a year in the
// past, and is rewritten in the current form.
void DailyRewardManager::SetTimeFreeShakeFromText() {
    if (const auto parsed = ParseShakeTime(mData.AddShakeTime)) {
        mTimeFreeShakeDate = *parsed;
        return;
    }
    mTimeFreeShakeDate = OneYearBefore(UtcNow());
    mData.AddShakeTime = FormatShakeTime(mTimeFreeShakeDate);
}

void DailyRewardManager::OnAllDataLoaded() {
    if (mCheckResetRoutine) StopCoroutine(mCheckResetRoutine);
    mCheckResetRoutine = StartCoroutine(CRCheckReset(kCheckResetSeconds));
}

void DailyRewardManager::CheckReset() {
    const auto now = ValidUtcNow();
    if (!now) return;
    const std::int32_t today = now->dayOfYear();
    if (today == mData.CurrentDay) return;
    mData.CurrentDay = today;
    mData.PlayedDate = WrappingAdd(mData.PlayedDate, 1);
    AddIndexDay();
    mData.TimeFreeShakeDice = WrappingAdd(mData.TimeFreeShakeDice, kFreeShakesPerDay);
    ClearTodaysProgress();
    // The new day's tasks replace yesterday's, so that progress from now on counts toward them.
    GetConfigTask();
    AddStatusClaimDaily();
    MarkChanged();
}

void DailyRewardManager::AddIndexDay() {
    if (mData.BackupIndexDay == 0) mData.BackupIndexDay = mData.CurrentDay - 1;
    // A clock set back, or a year's turn, still counts as one day.
    const std::int64_t passed = std::int64_t{mData.CurrentDay} - mData.BackupIndexDay;
    const auto days = static_cast<std::int32_t>(std::clamp<std::int64_t>(passed, 1, kMaxDaysPerAdvance));
    mData.IndexDay = ClampLowFirst(std::int64_t{mData.IndexDay} + days, 0, CalendarRowCount() - 1);
    mData.BackupIndexDay = mData.CurrentDay;
    MarkChanged();
}

void DailyRewardManager::ClearTodaysProgress() {
    std::fill(mData.StatusClaimTask.begin(), mData.StatusClaimTask.end(), false);
    std::fill(mData.ListCounterDailyTask.begin(), mData.ListCounterDailyTask.end(), 0);
    std::fill(mData.StatusBooster.begin(), mData.StatusBooster.end(), false);
}

double DailyRewardManager::NextResetRemainSeconds() const {
    const DateTime now = UtcNow();
    return now.date().AddDays(1).SecondsSince(now);
}

engine::Routine DailyRewardManager::CRCheckReset(float delay) {
    co_await engine::WaitUntil([] { return ValidUtcNow().has_value(); });
    while (true) {
        CheckReset();
        co_await engine::WaitForSeconds(delay);
    }
}

// --- Login calendar.

void DailyRewardManager::AddStatusClaim(std::int32_t count) {
    if (PadTo(mData.StatusClaim, count, false)) MarkChanged();
}

void DailyRewardManager::AddStatusClaimSpecial(std::int32_t count) {
    if (PadTo(mData.StatusClaimSpecial, count, false)) MarkChanged();
}

bool DailyRewardManager::GetStatusClaim(std::int32_t indexDay) const {
    return FlagOrFalse(mData.StatusClaim, indexDay, "StatusClaim");
}

bool DailyRewardManager::GetStatusClaimSpeical(std::int32_t indexDay) const {
    return FlagOrFalse(mData.StatusClaimSpecial, indexDay, "StatusClaimSpecial");
}

void DailyRewardManager::SetStatusClaim(std::int32_t indexDay) {
    if (!SetFlag(mData.StatusClaim, indexDay, "StatusClaim")) return;
    EventUpdateUIDailyRewardNotify.Invoke();
    MarkChanged();
}

void DailyRewardManager::SetStatusClaimSpeical(std::int32_t indexDay) {
    if (SetFlag(mData.StatusClaimSpecial, indexDay, "StatusClaimSpecial")) MarkChanged();
}

std::int32_t DailyRewardManager::CounterStatusClaim() const {
    return static_cast<std::int32_t>(std::count(mData.StatusClaim.begin(), mData.StatusClaim.end(), true));
}

// --- Daily tasks.

void DailyRewardManager::GetConfigTask() {
    const std::vector<ConfigDailyTaskRecord>* list = WeekdayTaskList(UtcNow().dayOfWeek());
    GlobalInfo::ConfigTask = list != nullptr ? *list : std::vector<ConfigDailyTaskRecord>{};
}

void DailyRewardManager::AddStatusClaimDaily() {
    const auto count = static_cast<std::int32_t>(GlobalInfo::ConfigTask.size());
    PadTo(mData.StatusClaimTask, count, false);
    PadTo(mData.ListCounterDailyTask, count, std::int32_t{0});
}

void DailyRewardManager::ClaimDailyTask(std::int32_t index) {
    if (!SetFlag(mData.StatusClaimTask, index, "StatusClaimTask")) return;
    MarkChanged();
    GameTracking::TrackDaliyTaskClaimSpecial();
}

bool DailyRewardManager::GetClaimDailyTask(std::int32_t index) const {
    return FlagAt(mData.StatusClaimTask, index, "StatusClaimTask");
}

void DailyRewardManager::CounterDailyTask(std::int32_t index) {
    if (!InList(mData.ListCounterDailyTask, index, "ListCounterDailyTask")) return;
    std::int32_t& counter = mData.ListCounterDailyTask[static_cast<std::size_t>(index)];
    counter = WrappingAdd(counter, 1);
    EventUpdateUIDailyTaskNotify.Invoke();
    MarkChanged();
}

void DailyRewardManager::ResetCounterdailyTask(std::int32_t index) {
    if (!InList(mData.ListCounterDailyTask, index, "ListCounterDailyTask")) return;
    mData.ListCounterDailyTask[static_cast<std::size_t>(index)] = 0;
    MarkChanged();
}

std::int32_t DailyRewardManager::GetCounterDailyTask(std::int32_t index) const {
    if (!InList(mData.ListCounterDailyTask, index, "ListCounterDailyTask")) return 0;
    return mData.ListCounterDailyTask[static_cast<std::size_t>(index)];
}

// --- Battle pass.

void DailyRewardManager::AddStatusBattlePassNormal(std::int32_t count) {
    if (PadTo(mData.StatusClaimBP_Normal, count, false)) MarkChanged();
}

void DailyRewardManager::AddStatusBattlePassSpecial(std::int32_t count) {
    if (PadTo(mData.StatusClaimBP_Special, count, false)) MarkChanged();
}

bool DailyRewardManager::GetStatusBattlePassNormal(std::int32_t index) const {
    return FlagAt(mData.StatusClaimBP_Normal, index, "StatusClaimBP_Normal");
}

bool DailyRewardManager::GetStatusBattlePassSpecial(std::int32_t index) const {
    return FlagAt(mData.StatusClaimBP_Special, index, "StatusClaimBP_Special");
}

void DailyRewardManager::SetStatusBattlePassNormal(std::int32_t index) {
    if (SetFlag(mData.StatusClaimBP_Normal, index, "StatusClaimBP_Normal")) MarkChanged();
}

void DailyRewardManager::SetStatusBattlePassSpecial(std::int32_t index) {
    if (SetFlag(mData.StatusClaimBP_Special, index, "StatusClaimBP_Special")) MarkChanged();
}

// --- Dice-board event.

void DailyRewardManager::AddValueFlag(std::int32_t value) {
    mData.ValueFlag = WrappingAdd(mData.ValueFlag, value);
    MarkChanged();
}

void DailyRewardManager::SetIndexChess(std::int32_t value) {
    mData.IndexChess = value;
    MarkChanged();
}

void DailyRewardManager::SetTimeFreeShakeDice(std::int32_t value) {
    mData.TimeFreeShakeDice = value;
    MarkChanged();
}

void DailyRewardManager::AddTimeFreeShake(double cooldownTime) {
    mTimeFreeShakeDate = UtcNow().AddSeconds(cooldownTime);
    mData.AddShakeTime = FormatShakeTime(mTimeFreeShakeDate);
    MarkChanged();
}

void DailyRewardManager::AddStatusClaimProgressReward(std::int32_t count) {
    if (PadTo(mData.listStatusClaimProgressReward, count, false)) MarkChanged();
}

bool DailyRewardManager::GetStatusClaimProgress(std::int32_t index) const {
    return FlagAt(mData.listStatusClaimProgressReward, index, "listStatusClaimProgressReward");
}

void DailyRewardManager::SetStatusClaimProgressReward(std::int32_t index) {
    if (SetFlag(mData.listStatusClaimProgressReward, index, "listStatusClaimProgressReward")) MarkChanged();
}

// --- Boosters.

void DailyRewardManager::AddStatusBooster(std::int32_t count) {
    if (count <= 0 || mData.StatusBooster.size() >= static_cast<std::size_t>(count)) return;
    // Padded to the booster count: appending `count` more would leave flags for boosters that do not exist.
    mData.StatusBooster.resize(static_cast<std::size_t>(count), false);
    MarkChanged();
}

bool DailyRewardManager::GetStatusBooster(std::int32_t index) const {
    return FlagOrFalse(mData.StatusBooster, index, "StatusBooster");
}

void DailyRewardManager::SetStatusBooster(std::int32_t index) {
    if (SetFlag(mData.StatusBooster, index, "StatusBooster")) MarkChanged();
}

// A booster spent in a fight must not come back with the next launch, so clearing a taken flag is
// saved like any other change.
void DailyRewardManager::ResetAllStatusBooster() {
    const bool anyTaken =
        std::find(mData.StatusBooster.begin(), mData.StatusBooster.end(), true) != mData.StatusBooster.end();
    std::fill(mData.StatusBooster.begin(), mData.StatusBooster.end(), false);
    if (anyTaken) MarkChanged();
}

}  // namespace game
