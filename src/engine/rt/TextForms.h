#pragma once
// Numbers and booleans as text, and text as numbers, in the invariant culture: '.' as the decimal
// point, ',' as the group separator, ASCII casing. Nothing here reads the machine's locale.
//
// Floats shown to people use the general form: 7 significant digits for a float, 15 for a double,
// trailing zeros dropped, exponent form (upper-case 'E', at least two exponent digits: "1E+20",
// "1E-05") only when the decimal exponent is below -4 or at least the digit count. Negative zero
// shows as "0"; non-finite values as "NaN", "Infinity" and "-Infinity". Save files use the
// round-trip form instead: the shortest text that reads back as the same value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string FormatFloat(float value);    // general form, 7 significant digits
std::string FormatDouble(double value);  // general form, 15 significant digits
std::string FormatRoundTrip(float value);
std::string FormatRoundTrip(double value);

// At least `width` digits, zero-padded after the sign: PadZeros(5, 2) == "05", PadZeros(-5, 2) == "-05".
std::string PadZeros(long long value, int width);
// Thousands grouped with ',': 1234567 -> "1,234,567".
std::string FormatN0(long long value);

inline std::string_view BoolText(bool value) { return value ? "True" : "False"; }

// ASCII-only casing: bytes outside 'a'..'z' / 'A'..'Z' (including UTF-8 sequences) pass unchanged.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// Splits at every `separator`; empty items stay, so "a;;b" gives three items and "" gives one.
std::vector<std::string> SplitAll(std::string_view text, char separator);

// Whole-text parsing. Leading and trailing blanks (space, tab, line breaks) and one leading sign are
// allowed; anything else (empty text, stray characters, a value out of range) gives nullopt.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// Decimal or exponent form with '.', or "inf"/"infinity"/"nan" in any case; a value outside the
// type's range (too large, or too small to tell from zero) fails.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
