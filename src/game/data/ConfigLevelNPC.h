#pragma once
// The opponent's random upgrade level by story progress: the first row whose LevelMap reaches the
// progress applies, the last row past the end.

#include <cstdint>

#include "engine/rt/Reflect.h"
#include "game/data/KvDataTable.h"

namespace game {

struct ConfigLevelNPCRecord {
    std::int32_t LevelMap = 0;
    std::int32_t MinRandomLevel = 0;
    std::int32_t MaxRandomLevel = 0;

    ENGINE_REFLECT(LevelMap, MinRandomLevel, MaxRandomLevel)
};

class ConfigLevelNPC : public KvDataTable<ConfigLevelNPCRecord> {};

}  // namespace game
