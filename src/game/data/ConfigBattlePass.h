#pragma once
// The battle pass: a free track and a premium track. A row's id is the index of its claim flag
// within its track, so ids run from 0 in row order. The table's own records are not read.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rt/Reflect.h"
#include "game/data/KvDataTable.h"
#include "game/data/RewardData.h"

namespace game {

struct ConfigBattlePassRecord {
    std::int32_t id = 0;
    std::int32_t level = 0;  // the pass level that unlocks the row
    RewardData reward;
    std::string NameSkin;
    bool IsFrameGold = false;
    RewardData reward_Alternative;

    ENGINE_REFLECT(id, level, reward, NameSkin, IsFrameGold, reward_Alternative)
};

class ConfigBattlePass : public KvDataTable<ConfigBattlePassRecord> {
public:
    std::vector<ConfigBattlePassRecord> ConfigNormal;   // the free track
    std::vector<ConfigBattlePassRecord> ConfigSpecial;  // the premium track

    ENGINE_REFLECT_DERIVED(KvDataTable<ConfigBattlePassRecord>, ConfigNormal, ConfigSpecial)
};

}  // namespace game
