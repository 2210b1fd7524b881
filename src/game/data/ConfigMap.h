#pragma once
// The arenas. A row's position is an arena index; the arena scene of index m has build index m + 1.

#include <cstdint>
#include <string>

#include "engine/rt/Reflect.h"
#include "game/data/KvDataTable.h"

namespace game {

struct ConfigMapItem {
    std::int32_t id = 0;
    std::string nameMap;
    // The battle camera's smallest offset between the ground and the camera in this arena.
    float ViewY = 0.0f;

    ENGINE_REFLECT(id, nameMap, ViewY)
};

class ConfigMap : public KvDataTable<ConfigMapItem> {};

}  // namespace game
