#pragma once
// The arenas. A row's position is an arena index; ArenaSceneBuildIndex gives the build index of its
// scene.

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

// The build list holds the start-up filter at 0 and the game scene at 1, then one scene per arena
// in the table's row order: arena m is scene 2 + m. Every place that turns an arena index into a
// scene goes through this.
inline constexpr std::int32_t kFirstArenaScene = 2;
constexpr std::int32_t ArenaSceneBuildIndex(std::int32_t arena) { return kFirstArenaScene + arena; }

}  // namespace game
