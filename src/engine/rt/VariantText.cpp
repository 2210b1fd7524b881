/*
 * Turns one variant value into text by visiting it and choosing the conversion at compile time
 * from the type it holds. Both integer widths share the last branch, so a new alternative without
 * its own branch must suit std::to_string.
 */
#include "engine/rt/VariantText.h"

#include <type_traits>

#include "engine/rt/TextForms.h"

namespace engine {

std::string VariantText(const VariantValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                return std::string(BoolText(v));
            } else if constexpr (std::is_same_v<V, float>) {
                return FormatFloat(v);
            } else if constexpr (std::is_same_v<V, double>) {
                return FormatDouble(v);
            } else {
                return std::to_string(v);
            }
        },
        value);
}

}  // namespace engine
