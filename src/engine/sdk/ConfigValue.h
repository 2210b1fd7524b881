#pragma once
// One remote-configuration value: the text the service holds for a key, where it came from, and
// its conversions. A key nobody set is a static value: empty text, false, zero.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class ValueSource { Static, Default, Remote };

// A default as the game gives it; it is kept as text, as the service keeps every value.
using ConfigDefault = std::variant<bool, std::int64_t, double, std::string>;

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    ValueSource source() const { return source_; }
    const std::string& stringValue() const { return text_; }
    // "1", "true", "t", "yes", "y", "on" in any case are true; anything else is false.
    bool booleanValue() const;
    // The whole text as a number, or 0 when it is not one.
    std::int64_t longValue() const;
    double doubleValue() const;
    std::vector<std::uint8_t> byteArrayValue() const { return {text_.begin(), text_.end()}; }

    // The strict conversions, for callers that must tell a value from a mistake: none when the text
    // is not of the kind. A flag is "1", "true", "t", "yes", "y", "on" or "0", "false", "f", "no",
    // "n", "off", "" in any case; a number is the whole text in the invariant form.
    std::optional<bool> TryBoolean() const;
    std::optional<std::int64_t> TryLong() const;
    std::optional<double> TryDouble() const;

    // The text a default is kept as: "true"/"false", decimal integers, shortest round-trip doubles.
    static std::string TextOf(const ConfigDefault& value);

private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

}  // namespace engine
