#pragma once
// The daily state's saved record, stored under "dailyreward" as the record serialiser's JSON text of
// these fields, by name and in this order: the field list is the saved file's format.
//
// Indices: a calendar flag's index is the calendar row; a task flag's and counter's index is the
// task's position in today's list; a battle-pass flag's index is the row's id (its position in its
// track); a progress flag's index is the progress row's id. No list ever shrinks, except that a
// saved list longer than its table is cut to the table's rows at load.
//
// AddShakeTime, the instant of the next free dice roll, is written as ISO 8601 UTC text
// (FormatShakeTime). Older saves wrote it as date-and-time text in the device's culture; ParseShakeTime
// still reads the common forms of that text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rt/DateTime.h"
#include "engine/rt/Reflect.h"

namespace game {

struct DailyRewardSaveData {
    std::int32_t CurrentDay = -1;          // UTC day of the year (1 to 366) of the last day change seen
    std::int32_t PlayedDate = -1;          // day changes seen since the first start; 0 on the first day
    std::int32_t IndexDay = -1;            // today's login-calendar row, at most the calendar's last row
    std::vector<bool> StatusClaim;         // per calendar row
    std::vector<bool> StatusClaimSpecial;  // per calendar milestone, in row order
    std::vector<bool> listStatusClaimProgressReward;  // per dice-event progress reward
    std::int32_t ValueFlag = 0;                       // flags collected on the dice board
    std::int32_t BackupIndexDay = 0;                  // day of the year the calendar last advanced; 0 = never
    std::int32_t IndexChess = 0;                      // the player's square on the dice board
    std::int32_t TimeFreeShakeDice = 0;               // free dice rolls available
    std::string AddShakeTime;                         // the next free roll's instant as text
    std::vector<bool> StatusClaimTask;                // per task of today's list
    std::vector<std::int32_t> ListCounterDailyTask;   // per task of today's list
    std::vector<bool> StatusClaimBP_Normal;           // per row of the free battle-pass track
    std::vector<bool> StatusClaimBP_Special;          // per row of the premium track
    std::vector<bool> StatusBooster;                  // per booster row, index = BoosterType

    ENGINE_REFLECT(CurrentDay, PlayedDate, IndexDay, StatusClaim, StatusClaimSpecial,
                   listStatusClaimProgressReward, ValueFlag, BackupIndexDay, IndexChess, TimeFreeShakeDice,
                   AddShakeTime, StatusClaimTask, ListCounterDailyTask, StatusClaimBP_Normal,
                   StatusClaimBP_Special, StatusBooster)
};

// "2021-12-27T15:04:05.0000000Z": the instant as UTC, to the tick.
std::string FormatShakeTime(engine::DateTime instant);

// Reads, as a UTC instant:
//   - ISO 8601, the written form and its variants (engine::DateTime::ParseIso8601);
//   - the culture-dependent text of older saves: a date with '/', '.' or '-' between its numbers,
//     the year written with four digits either first (year, month, day) or last (day and month in
//     either order), then optionally a time "H:mm" or "H:mm:ss", optionally followed by "AM" or "PM"
//     (any case): "12/27/2021 3:04:05 PM", "27/12/2021 15:04:05", "27.12.2021 15:04",
//     "2021/12/27 15:04:05". With the year last, a number above 12 tells the day; when both numbers
//     could be the month the reading that gives the earlier instant is taken, so a misread can only
//     bring the free roll forward, never hold it back.
// Anything else (two-digit years, month names, other calendars or digits) gives nullopt.
std::optional<engine::DateTime> ParseShakeTime(std::string_view text);

}  // namespace game
