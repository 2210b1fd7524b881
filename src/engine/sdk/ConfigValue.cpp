/*
 * Converts the stored text into flags and numbers each time it is asked, and turns a typed default
 * into that text. The plain readers fall back to false or zero, while the Try forms return nothing
 * for text that does not parse.
 */
#include "engine/sdk/ConfigValue.h"

#include <array>
#include <string_view>

#include "engine/rt/TextForms.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 6> kTrue{"1", "true", "t", "yes", "y", "on"};
// The empty text is among the false words, so TryBoolean gives false, not none, for a value nobody
// set, while "maybe" gives none.
constexpr std::array<std::string_view, 7> kFalse{"0", "false", "f", "no", "n", "off", ""};

template <size_t N>
bool OneOf(const std::string& text, const std::array<std::string_view, N>& words) {
    for (std::string_view word : words) {
        if (text == word) return true;
    }
    return false;
}

}  // namespace

bool ConfigValue::booleanValue() const { return OneOf(ToLower(text_), kTrue); }

std::optional<bool> ConfigValue::TryBoolean() const {
    const std::string lower = ToLower(text_);
    if (OneOf(lower, kTrue)) return true;
    if (OneOf(lower, kFalse)) return false;
    return std::nullopt;
}

std::optional<std::int64_t> ConfigValue::TryLong() const { return ParseInt64(text_); }

std::optional<double> ConfigValue::TryDouble() const { return ParseDouble(text_); }

std::int64_t ConfigValue::longValue() const { return ParseInt64(text_).value_or(0); }

double ConfigValue::doubleValue() const { return ParseDouble(text_).value_or(0.0); }

std::string ConfigValue::TextOf(const ConfigDefault& value) {
    struct Visitor {
        // The exact match on bool keeps a flag from being converted to an integer and kept as "1".
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return FormatRoundTrip(d); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace engine
