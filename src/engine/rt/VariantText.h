#pragma once
// An analytics value as text, in the invariant culture: an integer in decimal, a text unchanged, a
// flag as "True" or "False", a fraction in the general form (7 significant digits for a float, 15
// for a double).

#include <string>

#include "engine/rt/VariantMap.h"

namespace engine {

std::string VariantText(const VariantValue& value);

}  // namespace engine
