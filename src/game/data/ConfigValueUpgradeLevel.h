#pragma once
// Fighter upgrades, one row per fighter (found by id = fighter identifier).

#include <cstdint>
#include <vector>

#include "engine/rt/Reflect.h"
#include "game/data/KvDataTable.h"
#include "game/data/RewardData.h"

namespace game {

struct ConfigValueUpgradeLevelRecord {
    std::int32_t id = 0;
    // Health and damage increments as fractions, one per level step; a fighter at level L gets the
    // sum of the first L entries.
    std::vector<float> UpgradeValueHP;
    std::vector<float> UpgradeValueDMG;
    // Entry L: the gold price of going from level L to L + 1.
    std::vector<RewardData> Rewards;

    ENGINE_REFLECT(id, UpgradeValueHP, UpgradeValueDMG, Rewards)
};

class ConfigValueUpgradeLevel : public KvDataTable<ConfigValueUpgradeLevelRecord> {};

}  // namespace game
