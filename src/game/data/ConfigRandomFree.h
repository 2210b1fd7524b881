#pragma once
// The random free reward: one prize card per row.

#include <cstdint>
#include <string>

#include "engine/rt/Reflect.h"
#include "game/data/KvDataTable.h"
#include "game/data/SharedEnums.h"

namespace game {

struct ConfigRandomFreeRecord {
    std::int32_t id = -1;                       // for a CHARACTER prize, the fighter identifier
    RewardType Reward_Type = RewardType::None;  // GOLD, CHARACTER or DICE
    float Percent = 0.0f;                       // drawing chance as a fraction
    std::int32_t Amount = 0;
    std::string NameSkin;

    ENGINE_REFLECT(id, Reward_Type, Percent, Amount, NameSkin)
};

class ConfigRandomFree : public KvDataTable<ConfigRandomFreeRecord> {};

}  // namespace game
