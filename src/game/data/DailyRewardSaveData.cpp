#include "game/data/DailyRewardSaveData.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace game {
namespace {

using engine::DateTime;

// A left-to-right reader over the text of an older save.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    // Skips blanks; true when there was at least one.
    bool SkipBlanks() {
        const std::size_t start = pos_;
        while (!AtEnd() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        return pos_ > start;
    }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }
    // A run of 1 to `maxDigits` ASCII digits; its length goes to `digits`.
    std::optional<int> Number(int maxDigits, int& digits) {
        int value = 0;
        digits = 0;
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            if (++digits > maxDigits) return std::nullopt;
            value = value * 10 + (text_[pos_++] - '0');
        }
        if (digits == 0) return std::nullopt;
        return value;
    }
    // "AM" or "PM" in any case: 0 for AM, 12 for PM.
    std::optional<int> Meridiem() {
        if (text_.size() - pos_ < 2) return std::nullopt;
        const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_])));
        const char second = static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_ + 1])));
        if (second != 'M' || (first != 'A' && first != 'P')) return std::nullopt;
        pos_ += 2;
        return first == 'P' ? 12 : 0;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

struct Field {
    int value = 0;
    int digits = 0;
};

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Three numbers joined by the same separator, one of '/', '.' and '-'.
std::optional<std::array<Field, 3>> ReadDateFields(Cursor& in) {
    std::array<Field, 3> fields;
    auto first = in.Number(4, fields[0].digits);
    if (!first) return std::nullopt;
    fields[0].value = *first;
    const char separator = in.Peek();
    if (separator != '/' && separator != '.' && separator != '-') return std::nullopt;
    for (int i = 1; i < 3; ++i) {
        if (!in.Take(separator)) return std::nullopt;
        auto next = in.Number(4, fields[i].digits);
        if (!next) return std::nullopt;
        fields[i].value = *next;
    }
    return fields;
}

// "H:mm" or "H:mm:ss", then an optional "AM"/"PM"; nothing at all is midnight.
std::optional<TimeOfDay> ReadTimeOfDay(Cursor& in) {
    TimeOfDay time;
    if (in.AtEnd()) return time;
    int digits = 0;
    auto hour = in.Number(2, digits);
    if (!hour || !in.Take(':')) return std::nullopt;
    auto minute = in.Number(2, digits);
    if (!minute || digits != 2) return std::nullopt;
    time.hour = *hour;
    time.minute = *minute;
    if (in.Take(':')) {
        auto second = in.Number(2, digits);
        if (!second || digits != 2) return std::nullopt;
        time.second = *second;
    }
    in.SkipBlanks();
    if (in.AtEnd()) return time;
    const auto meridiem = in.Meridiem();
    if (!meridiem || time.hour < 1 || time.hour > 12) return std::nullopt;
    time.hour = time.hour % 12 + *meridiem;
    return time;
}

std::optional<DateTime> Compose(int year, int month, int day, const TimeOfDay& time) {
    if (!DateTime::IsValid(year, month, day, time.hour, time.minute, time.second)) return std::nullopt;
    return DateTime(year, month, day, time.hour, time.minute, time.second);
}

// The instant of the date fields at `time`: year first, or year last with day and month in
// whichever order is valid (the earlier instant when both are).
std::optional<DateTime> ComposeDate(const std::array<Field, 3>& f, const TimeOfDay& time) {
    if (f[0].digits == 4) return Compose(f[0].value, f[1].value, f[2].value, time);
    if (f[2].digits != 4) return std::nullopt;
    const auto monthFirst = Compose(f[2].value, f[0].value, f[1].value, time);
    const auto dayFirst = Compose(f[2].value, f[1].value, f[0].value, time);
    if (monthFirst && dayFirst) return std::min(*monthFirst, *dayFirst);
    return monthFirst ? monthFirst : dayFirst;
}

std::optional<DateTime> ParseCultureText(std::string_view text) {
    Cursor in(text);
    in.SkipBlanks();
    const auto fields = ReadDateFields(in);
    if (!fields) return std::nullopt;
    // A time must be set off from the date by blanks.
    if (!in.SkipBlanks() && !in.AtEnd()) return std::nullopt;
    const auto time = ReadTimeOfDay(in);
    if (!time) return std::nullopt;
    in.SkipBlanks();
    if (!in.AtEnd()) return std::nullopt;
    return ComposeDate(*fields, *time);
}

}  // namespace

std::string FormatShakeTime(DateTime instant) { return instant.ToIso8601(); }

std::optional<DateTime> ParseShakeTime(std::string_view text) {
    if (auto iso = DateTime::ParseIso8601(text)) return iso;
    return ParseCultureText(text);
}

}  // namespace game
