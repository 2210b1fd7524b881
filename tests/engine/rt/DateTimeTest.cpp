/*
 * Checks a date-time value that counts ticks of 100 ns from the start of year 1. Conversions to
 * and from file times, Unix seconds, calendar parts and ISO text are compared with known values
 * and with one another. Two policies for bad input are tested: the constructor and arithmetic
 * clamp to the nearest valid value, whereas the parser refuses text it cannot read and returns an
 * empty optional.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ostream>

#include "engine/rt/DateTime.h"

namespace engine {

// Failures show the time as text rather than as bytes.
void PrintTo(const DateTime& time, std::ostream* out) { *out << time.ToIso8601(); }

namespace {

TEST(DateTimeTest, FileTimeTicksConvertExactlyBothWays) {
    // File time 0 is tick 504911232000000000, so each pair differs by that number. In the last row
    // 08:05:03 is 29103 s, or 291030000000 ticks, and 1234567 ticks of fraction make up the rest.
    const struct {
        std::int64_t fileTime;
        std::int64_t ticks;
        const char* iso;
    } cases[] = {
        {132854688000000000, 637765920000000000, "2022-01-01T00:00:00.0000000Z"},
        {132850368000000000, 637761600000000000, "2021-12-27T00:00:00.0000000Z"},
        {132274080000000000, 637185312000000000, "2020-02-29T00:00:00.0000000Z"},
        {0, 504911232000000000, "1601-01-01T00:00:00.0000000Z"},
        {132850368000000000 + 291031234567, 637761891031234567, "2021-12-27T08:05:03.1234567Z"},
    };
    for (const auto& c : cases) {
        const DateTime t = DateTime::FromFileTime(c.fileTime);
        EXPECT_EQ(t.ticks(), c.ticks);
        EXPECT_EQ(t.ToFileTime(), c.fileTime);
        EXPECT_EQ(t.ToIso8601(), c.iso);
        EXPECT_EQ(DateTime::ParseIso8601(c.iso), t) << c.iso;
    }
}

TEST(DateTimeTest, CalendarFields) {
    // March 1 in 1900 and February 29 in 2000 are both day 60: 31 + 28 + 1 against 31 + 29.
    const struct {
        DateTime time;
        int year, month, day, dayOfYear;
        DayOfWeek weekday;
    } cases[] = {
        {DateTime(), 1, 1, 1, 1, DayOfWeek::Monday},
        {DateTime(1970, 1, 1), 1970, 1, 1, 1, DayOfWeek::Thursday},
        {DateTime(1900, 3, 1), 1900, 3, 1, 60, DayOfWeek::Thursday},   // 1900 has no leap day
        {DateTime(2000, 2, 29), 2000, 2, 29, 60, DayOfWeek::Tuesday},  // 2000 has one
        {DateTime(2020, 12, 31, 23, 59, 59), 2020, 12, 31, 366, DayOfWeek::Thursday},
        {DateTime(2021, 12, 27, 8, 5, 3), 2021, 12, 27, 361, DayOfWeek::Monday},
        {DateTime(9999, 12, 31), 9999, 12, 31, 365, DayOfWeek::Friday},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time.ToIso8601());
        EXPECT_EQ(c.time.year(), c.year);
        EXPECT_EQ(c.time.month(), c.month);
        EXPECT_EQ(c.time.day(), c.day);
        EXPECT_EQ(c.time.dayOfYear(), c.dayOfYear);
        EXPECT_EQ(c.time.dayOfWeek(), c.weekday);
    }
}

TEST(DateTimeTest, EveryDayOfFourCenturiesRoundTripsThroughItsParts) {
    // Seeds the comparison with the day before the loop starts. 400 years are one full cycle of
    // the Gregorian leap rules, so 1800, 1900 and 2100 without a leap day and 2000 with one are
    // all met.
    DateTime previous = DateTime(1799, 12, 31);
    for (DateTime t = DateTime(1800, 1, 1); t < DateTime(2200, 1, 1); t = t.AddDays(1)) {
        ASSERT_EQ(DateTime(t.year(), t.month(), t.day()), t) << t.ToIso8601();
        ASSERT_EQ(static_cast<int>(t.dayOfWeek()), (static_cast<int>(previous.dayOfWeek()) + 1) % 7);
        ASSERT_EQ(t.dayOfYear(), t.month() == 1 && t.day() == 1 ? 1 : previous.dayOfYear() + 1);
        previous = t;
    }
}

TEST(DateTimeTest, ArithmeticAndMidnight) {
    const DateTime t(2020, 2, 28, 22, 30, 15, 250);
    EXPECT_EQ(t.date(), DateTime(2020, 2, 28));
    EXPECT_EQ(t.AddHours(2), DateTime(2020, 2, 29, 0, 30, 15, 250));
    EXPECT_EQ(t.AddDays(2).date(), DateTime(2020, 3, 1));
    // 30.5 minutes are 30 min 30 s, and 22:30:15.250 less that is 21:59:45.250.
    EXPECT_EQ(t.AddMinutes(-30.5), DateTime(2020, 2, 28, 21, 59, 45, 250));
    EXPECT_EQ(t.AddSeconds(0.75), DateTime(2020, 2, 28, 22, 30, 16));
    EXPECT_EQ(DateTime(2021, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2022, 1, 1));
    EXPECT_DOUBLE_EQ(DateTime(2022, 1, 1).SecondsSince(DateTime(2021, 12, 31, 12)), 43200.0);
    EXPECT_DOUBLE_EQ(t.SecondsSince(t.AddSeconds(1.5)), -1.5);
    EXPECT_EQ(t.timeOfDayTicks(), t.ticks() - t.date().ticks());
}

// Half a second before 1970 is second -1, where cutting off the fraction would give 0.
TEST(DateTimeTest, UnixSeconds) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(1640995200), DateTime(2022, 1, 1));
    EXPECT_EQ(DateTime(2022, 1, 1).ToUnixSeconds(), 1640995200);
    // Rounds down before 1970 too.
    EXPECT_EQ(DateTime(1970, 1, 1).AddSeconds(-0.5).ToUnixSeconds(), -1);
}

TEST(DateTimeTest, ValuesBeyondTheRangeStopAtItsEnds) {
    const DateTime last = DateTime::FromTicks(DateTime::kMaxTicks);
    EXPECT_EQ(last.ToIso8601(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(DateTime(2000, 1, 1).AddDays(1e9), last);
    // 1e300 does not fit a 64-bit integer, so the limit must be applied before the number is
    // converted.
    EXPECT_EQ(DateTime(2000, 1, 1).AddDays(-1e300), DateTime());
    EXPECT_EQ(DateTime::FromFileTime(INT64_MAX), last);
    EXPECT_EQ(DateTime::FromFileTime(INT64_MIN), DateTime());
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN), DateTime());
    EXPECT_EQ(last.AddTicks(INT64_MAX), last);
    // NaN compares false with both limits, so clamping alone would not catch it; it adds nothing.
    EXPECT_EQ(DateTime(2000, 1, 1).AddSeconds(NAN), DateTime(2000, 1, 1));
    // Out-of-range parts are clamped, never undefined.
    EXPECT_EQ(DateTime(2021, 4, 31), DateTime(2021, 4, 30));
    // Parts are clamped one by one and do not carry over: month 13 becomes 12 and hour 25 becomes
    // 23.
    EXPECT_EQ(DateTime(2021, 13, 1, 25), DateTime(2021, 12, 1, 23));
}

TEST(DateTimeTest, ParsesIsoTextLeniently) {
    const DateTime expected(2021, 12, 27, 8, 5, 3);
    // A fraction is cut after seven digits, so .123456789 gives 1234567 ticks. An offset is
    // subtracted to reach UTC: 10:05:03+02:00 is 08:05:03, and 00:30 at +01 falls on the day
    // before. Unlike the constructor, the parser does not clamp, so February 29 of 2021 is
    // refused.
    const struct {
        const char* text;
        std::optional<DateTime> result;
    } cases[] = {
        {"2021-12-27T08:05:03.1234567Z", expected.AddTicks(1234567)},
        {"2021-12-27T08:05:03Z", expected},
        {"2021-12-27T08:05:03", expected},
        {"2021-12-27 08:05:03", expected},
        {"  2021-12-27T08:05:03.5z\n", expected.AddSeconds(0.5)},
        {"2021-12-27T08:05:03.123456789Z", expected.AddTicks(1234567)},
        {"2021-12-27T08:05", DateTime(2021, 12, 27, 8, 5)},
        {"2021-12-27", DateTime(2021, 12, 27)},
        {"2021-12-27T10:05:03+02:00", expected},
        {"2021-12-27T03:05:03-0500", expected},
        {"2021-12-27T00:30:00+01", DateTime(2021, 12, 26, 23, 30)},
        {"2020-02-29", DateTime(2020, 2, 29)},
        {"2021-02-29", std::nullopt},
        {"2021-13-01", std::nullopt},
        {"2021-12-27T24:00:00", std::nullopt},
        {"2021-12-27T08:60:00", std::nullopt},
        {"2021-12-27T08:05:03Zjunk", std::nullopt},
        {"2021-12-27T08:05:03.Z", std::nullopt},
        {"2021-12-27T", std::nullopt},
        {"2021-1-27", std::nullopt},
        {"27/12/2021", std::nullopt},
        {"0001-01-01T00:30:00+01:00", std::nullopt},  // before the first representable instant
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTime::ParseIso8601(c.text), c.result) << '"' << c.text << '"';
}

}  // namespace
}  // namespace engine
