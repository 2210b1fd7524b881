#pragma once
// A UTC date and time: 100-nanosecond ticks since 0001-01-01 00:00:00, the proleptic Gregorian
// calendar, no time zone and no locale. Every conversion is integer arithmetic, so results are the
// same on every machine.
//
// Save files keep Windows file-time ticks (100 ns since 1601-01-01); FromFileTime/ToFileTime convert
// exactly. Text is ISO 8601: written as "2021-12-27T08:05:03.1234567Z" (always seven fraction digits
// and the 'Z'), read leniently (see ParseIso8601).
//
// The representable range is 0001-01-01 to 9999-12-31 23:59:59.9999999; arithmetic that would leave
// it stops at the nearer end.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
    static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;  // 9999-12-31 23:59:59.9999999
    // 1601-01-01 and 1970-01-01 in ticks.
    static constexpr std::int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    // 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    // Parts out of their range are clamped (month 13 -> 12, day 31 of April -> 30): construction never
    // fails. Use IsValid first where a caller must reject a bad date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromFileTime(std::int64_t fileTimeTicks);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Accepts the written form and its shorter variants: "2021-12-27T08:05:03.1234567Z", without the
    // fraction (or with 1 to 7 digits; more are cut to seven), without the 'Z', with a ' ' for the 'T',
    // without the seconds, a date alone ("2021-12-27"), or with an offset ("+07:00"), which is
    // converted to UTC. Blanks around the text are ignored. Anything else gives nullopt.
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    std::int64_t ticks() const { return ticks_; }
    // Ticks since 1601-01-01; negative for earlier dates.
    std::int64_t ToFileTime() const { return ticks_ - kFileTimeEpochTicks; }
    // Whole seconds since 1970-01-01, rounded down.
    std::int64_t ToUnixSeconds() const;
    // Whole seconds since 0001-01-01.
    std::int64_t totalSeconds() const { return ticks_ / kTicksPerSecond; }

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    int minute() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    int second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    int millisecond() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
    int dayOfYear() const;  // 1 to 366
    DayOfWeek dayOfWeek() const;
    // Midnight at the start of this day.
    DateTime date() const { return FromTicks(ticks_ - ticks_ % kTicksPerDay); }
    std::int64_t timeOfDayTicks() const { return ticks_ % kTicksPerDay; }

    // Fractions are rounded to the nearest tick.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    // This minus `earlier`, in seconds (negative when `earlier` is later).
    double SecondsSince(DateTime earlier) const;

    std::string ToIso8601() const;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    struct Civil {
        int year;
        int month;
        int day;
    };
    Civil civil() const;

    std::int64_t ticks_ = 0;
};

}  // namespace engine
