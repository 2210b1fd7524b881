#pragma once
// One extra key-value entry for the iOS application settings file.

#include <string>

#include "engine/rt/Reflect.h"

namespace brume {

struct KeyStringConfig {
    std::string key;
    std::string value;

    ENGINE_REFLECT(key, value)
};

}  // namespace brume
