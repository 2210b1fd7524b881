#include "engine/sdk/ConfigValue.h"

#include <array>
#include <string_view>

#include "engine/rt/TextForms.h"

namespace engine {

bool ConfigValue::booleanValue() const {
    static constexpr std::array<std::string_view, 6> kTrue{"1", "true", "t", "yes", "y", "on"};
    const std::string lower = ToLower(text_);
    for (std::string_view t : kTrue) {
        if (lower == t) return true;
    }
    return false;
}

std::int64_t ConfigValue::longValue() const { return ParseInt64(text_).value_or(0); }

double ConfigValue::doubleValue() const { return ParseDouble(text_).value_or(0.0); }

std::string ConfigValue::TextOf(const ConfigDefault& value) {
    struct Visitor {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return FormatRoundTrip(d); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace engine
