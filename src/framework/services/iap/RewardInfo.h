#pragma once
// One reward line of a product: a reward name ("gold", "character", "allskin", ...) and a quantity,
// or a fighter identifier for "character".

#include <cstdint>
#include <string>

#include "engine/rt/Reflect.h"

namespace brume {

struct RewardInfo {
    std::string Name;
    std::int32_t Amount = 0;

    ENGINE_REFLECT(Name, Amount)
};

}  // namespace brume
