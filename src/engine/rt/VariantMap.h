#pragma once
// Parameters of an analytics event: names to values of a few plain kinds, in insertion order (the
// order they were added is the order they are sent and recorded).
//
//   VariantMap p;
//   p.Set("level", 3);          // int
//   p.Set("ticks", 637765920000000000LL);  // int64
//   p.Set("ratio", 0.5f);       // float
//   p.Set("name", "Gold");      // text (never bool: the variant prefers the string for a literal)

#include <cstdint>
#include <string>
#include <variant>

#include "engine/rt/KeyValueMap.h"

namespace engine {

using VariantValue = std::variant<std::int32_t, std::int64_t, float, double, bool, std::string>;
using VariantMap = KeyValueMap<std::string, VariantValue>;

}  // namespace engine
