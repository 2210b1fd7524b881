#pragma once
// Fused-fighter definitions: declared with the other tables, but no resource is loaded for it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rt/Reflect.h"
#include "game/data/KvDataTable.h"

namespace game {

struct ConfigFighterFusionRecord {
    std::string name;
    std::vector<std::int32_t> IdFused;  // fighter identifiers

    ENGINE_REFLECT(name, IdFused)
};

class ConfigFighterFusion : public KvDataTable<ConfigFighterFusionRecord> {};

}  // namespace game
