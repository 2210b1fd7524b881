#include "engine/rt/DateTime.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Days from 0001-01-01 to 1970-01-01: the civil algorithms below count from 1970.
constexpr std::int64_t kUnixEpochDay = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant, "chrono-compatible low-level date
// algorithms": the year is shifted to start in March so the leap day falls at its end).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);                 // [0, 399]
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct YearMonthDay {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil, from the same source.
YearMonthDay CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);                    // [0, 146096]
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
    const unsigned mp = (5 * doy + 2) / 153;                                     // [0, 11]
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;                             // [1, 31]
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;                                // [1, 12]
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

std::int64_t ClampTicks(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks);
}

// Ticks of a date and time whose parts are already valid.
std::int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t dayNumber =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDay;
    return dayNumber * DateTime::kTicksPerDay + hour * DateTime::kTicksPerHour +
           minute * DateTime::kTicksPerMinute + second * DateTime::kTicksPerSecond;
}

void AppendDigits(std::string& out, std::int64_t value, int width) {
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = count; i < width; ++i) out += '0';
    while (count > 0) out += digits[--count];
}

// A cursor over ISO 8601 text that reads fixed-width numbers and single separators.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : text_(text) {}

    bool done() const { return pos_ == text_.size(); }
    bool Peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    bool Accept(char c) {
        if (!Peek(c)) return false;
        ++pos_;
        return true;
    }
    bool AcceptAny(std::string_view chars) {
        if (pos_ < text_.size() && chars.find(text_[pos_]) != std::string_view::npos) {
            ++pos_;
            return true;
        }
        return false;
    }
    std::optional<int> Number(int width) {
        if (text_.size() - pos_ < static_cast<std::size_t>(width)) return std::nullopt;
        int value = 0;
        for (int i = 0; i < width; ++i) {
            const char c = text_[pos_ + static_cast<std::size_t>(i)];
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        pos_ += static_cast<std::size_t>(width);
        return value;
    }
    // A fraction of a second in ticks: the first seven digits count, later ones are cut.
    std::optional<std::int64_t> FractionTicks() {
        std::int64_t ticks = 0;
        int digits = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            if (digits < 7) ticks = ticks * 10 + (text_[pos_] - '0');
            ++digits;
            ++pos_;
        }
        if (digits == 0) return std::nullopt;
        for (int i = digits; i < 7; ++i) ticks *= 10;
        return ticks;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Reads "Z", "+hh:mm", "+hhmm" or "+hh" (or '-'), giving the ticks to subtract to reach UTC.
std::optional<std::int64_t> ReadOffset(IsoReader& in) {
    if (in.AcceptAny("Zz")) return 0;
    const bool plus = in.Peek('+');
    if (!in.AcceptAny("+-")) return 0;
    const auto hours = in.Number(2);
    if (!hours || *hours > 23) return std::nullopt;
    int minutes = 0;
    const bool colon = in.Accept(':');
    if (colon || !in.done()) {
        const auto m = in.Number(2);
        if (!m || *m > 59) return std::nullopt;
        minutes = *m;
    }
    const std::int64_t offset = *hours * DateTime::kTicksPerHour + minutes * DateTime::kTicksPerMinute;
    return plus ? offset : -offset;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, DaysInMonth(year, month));
    ticks_ = TicksOf(year, month, day, std::clamp(hour, 0, 23), std::clamp(minute, 0, 59),
                     std::clamp(second, 0, 59)) +
             std::clamp(millisecond, 0, 999) * kTicksPerMillisecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime t;
    t.ticks_ = ClampTicks(ticks);
    return t;
}

DateTime DateTime::FromFileTime(std::int64_t fileTimeTicks) {
    // Saturate before adding, so a corrupt huge value cannot overflow.
    const std::int64_t limit = kMaxTicks - kFileTimeEpochTicks;
    return FromTicks(std::clamp(fileTimeTicks, -kFileTimeEpochTicks, limit) + kFileTimeEpochTicks);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    constexpr std::int64_t kLow = -kUnixEpochTicks / kTicksPerSecond;
    constexpr std::int64_t kHigh = (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond;
    return FromTicks(std::clamp(seconds, kLow, kHigh) * kTicksPerSecond + kUnixEpochTicks);
}

std::int64_t DateTime::ToUnixSeconds() const {
    const std::int64_t since = ticks_ - kUnixEpochTicks;
    // Round towards minus infinity, so 1969-12-31 23:59:59.5 is -1, not 0.
    return since >= 0 ? since / kTicksPerSecond : -((-since + kTicksPerSecond - 1) / kTicksPerSecond);
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59;
}

DateTime::Civil DateTime::civil() const {
    const auto ymd = CivilFromDays(ticks_ / kTicksPerDay - kUnixEpochDay);
    return {ymd.year, ymd.month, ymd.day};
}

int DateTime::year() const { return civil().year; }
int DateTime::month() const { return civil().month; }
int DateTime::day() const { return civil().day; }

int DateTime::dayOfYear() const {
    const std::int64_t dayNumber = ticks_ / kTicksPerDay;
    const std::int64_t januaryFirst = DaysFromCivil(year(), 1, 1) + kUnixEpochDay;
    return static_cast<int>(dayNumber - januaryFirst + 1);
}

DayOfWeek DateTime::dayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Both operands are in range after clamping, so the sum cannot overflow.
    return FromTicks(ticks_ + std::clamp<std::int64_t>(ticks, -kMaxTicks - 1, kMaxTicks + 1));
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    const double ticks = std::nearbyint(seconds * static_cast<double>(kTicksPerSecond));
    // Any move beyond the whole range lands on an end; this also keeps the cast defined.
    constexpr double kRange = static_cast<double>(kMaxTicks) + 1.0;
    return AddTicks(static_cast<std::int64_t>(std::clamp(ticks, -kRange, kRange)));
}

DateTime DateTime::AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
DateTime DateTime::AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86400.0); }

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(kTicksPerSecond);
}

std::string DateTime::ToIso8601() const {
    const Civil c = civil();
    std::string out;
    out.reserve(28);
    AppendDigits(out, c.year, 4);
    out += '-';
    AppendDigits(out, c.month, 2);
    out += '-';
    AppendDigits(out, c.day, 2);
    out += 'T';
    AppendDigits(out, hour(), 2);
    out += ':';
    AppendDigits(out, minute(), 2);
    out += ':';
    AppendDigits(out, second(), 2);
    out += '.';
    AppendDigits(out, ticks_ % kTicksPerSecond, 7);
    out += 'Z';
    return out;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    IsoReader in(TrimBlanks(text));
    const auto year = in.Number(4);
    if (!year || !in.Accept('-')) return std::nullopt;
    const auto month = in.Number(2);
    if (!month || !in.Accept('-')) return std::nullopt;
    const auto day = in.Number(2);
    if (!day) return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0, offset = 0;
    if (in.AcceptAny("Tt ")) {
        const auto h = in.Number(2);
        if (!h || !in.Accept(':')) return std::nullopt;
        const auto m = in.Number(2);
        if (!m) return std::nullopt;
        hour = *h;
        minute = *m;
        if (in.Accept(':')) {
            const auto s = in.Number(2);
            if (!s) return std::nullopt;
            second = *s;
            if (in.AcceptAny(".,")) {
                const auto f = in.FractionTicks();
                if (!f) return std::nullopt;
                fraction = *f;
            }
        }
        const auto zone = ReadOffset(in);
        if (!zone) return std::nullopt;
        offset = *zone;
    }
    if (!in.done() || !IsValid(*year, *month, *day, hour, minute, second)) return std::nullopt;

    const std::int64_t local = TicksOf(*year, *month, *day, hour, minute, second) + fraction;
    const std::int64_t utc = local - offset;
    if (utc < 0 || utc > kMaxTicks) return std::nullopt;
    return FromTicks(utc);
}

}  // namespace engine
