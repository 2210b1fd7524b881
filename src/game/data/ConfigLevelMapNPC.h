#pragma once
// The opponent's base health along the story: row position = story progress. Past the last row
// the opponent uses its own power table's MaxHP.

#include <cstdint>

#include "engine/rt/Reflect.h"
#include "game/data/KvDataTable.h"

namespace game {

struct ConfigLevelMapNPCRecord {
    std::int32_t id = 0;
    std::int32_t HP = 0;

    ENGINE_REFLECT(id, HP)
};

class ConfigLevelMapNPC : public KvDataTable<ConfigLevelMapNPCRecord> {};

}  // namespace game
