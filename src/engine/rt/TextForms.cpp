/*
 * Converts numbers to text and back, and does small text jobs: ASCII case changes and splitting.
 * Numbers go through to_chars and from_chars, which ignore the locale, so a decimal point stays a
 * point everywhere. The float formatters handle NaN and infinities first, then write either a
 * limited number of digits or the shortest exact form. The parsers share one path that trims
 * blanks, drops a plus and accepts the text only if all of it is a number. No state is kept
 * between calls.
 */
#include "engine/rt/TextForms.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {
namespace {

// Long enough for any float or double in any form, and for any 64-bit integer with separators.
constexpr std::size_t kBufferSize = 64;

// Runs before to_chars, which would write these values as "nan" and "inf". A float widened to
// double keeps its NaN or infinity, so one version serves both types.
std::optional<std::string> SpecialText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

void UpperCaseExponent(std::string& text) {
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
}

// At most `digits` significant digits, with trailing zeros dropped and an exponent when the number
// is too long: 16777216 at 7 digits becomes 1.677722E+07.
template <class F>
std::string General(F value, int digits) {
    if (auto special = SpecialText(value)) return *special;
    if (value == 0) return "0";  // also for -0, which people should not see
    char buffer[kBufferSize];
    const auto result =
        std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::general, digits);
    std::string text(buffer, result.ptr);
    UpperCaseExponent(text);
    return text;
}

template <class F>
std::string RoundTrip(F value) {
    if (auto special = SpecialText(value)) return *special;
    char buffer[kBufferSize];
    // Without a precision, to_chars writes the shortest text that reads back as the same F. The
    // type matters: 0.1f gives 0.1, but widened to double it would give 0.10000000149011612.
    const auto result = std::to_chars(buffer, buffer + kBufferSize, value);
    return std::string(buffer, result.ptr);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes a '-' but not a '+'; a lone '+' is accepted only when a number follows it.
std::string_view DropPlus(std::string_view text) {
    // A second sign keeps the plus in place, so "+-5" fails to parse instead of being read as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = DropPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // An out-of-range number sets ec; trailing characters, as in "12x" or "3.5" read as an
    // integer, leave ptr short of the end.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatFloat(float value) { return General(value, 7); }
std::string FormatDouble(double value) { return General(value, 15); }
std::string FormatRoundTrip(float value) { return RoundTrip(value); }
std::string FormatRoundTrip(double value) { return RoundTrip(value); }

// The width counts digits without the sign: -5 at width 3 gives -005. A number already that long
// is never cut.
std::string PadZeros(long long value, int width) {
    const bool negative = value < 0;
    // The magnitude as unsigned, so the most negative value has one too.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    if (width > static_cast<int>(digits.size()))
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string FormatN0(long long value) {
    std::string plain = PadZeros(value, 0);
    const std::size_t firstDigit = plain.front() == '-' ? 1 : 0;
    std::string grouped;
    grouped.reserve(plain.size() + plain.size() / 3);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const std::size_t remaining = plain.size() - i;
        // A comma goes before a digit when a multiple of three characters is left: 1234567 becomes
        // 1,234,567. The firstDigit test prevents "-,123" for -123456.
        if (i > firstDigit && remaining % 3 == 0) grouped += ',';
        grouped += plain[i];
    }
    return grouped;
}

std::string ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) { return ParseWhole<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseWhole<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseWhole<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseWhole<double>(text); }

// Empty items are kept: "a,,b" gives three items, "a," ends with an empty one, and empty text
// gives one empty item.
std::vector<std::string> SplitAll(std::string_view text, char separator) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        items.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return items;
        start = end + 1;
    }
}

}  // namespace engine
