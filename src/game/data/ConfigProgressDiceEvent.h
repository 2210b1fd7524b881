#pragma once
// The dice board's lap milestones. A row's id is the index of its claim flag in the daily state,
// so ids run from 0 in row order.

#include <cstdint>
#include <string>

#include "engine/rt/Reflect.h"
#include "game/data/KvDataTable.h"
#include "game/data/RewardData.h"

namespace game {

struct ConfigProgressDiceEventRecord {
    std::int32_t id = 0;
    std::int32_t HookFlagAmount = 0;  // flags collected on the board needed for this reward
    RewardData Reward;
    std::string NameSkin;
    RewardData RewardAlternative;

    ENGINE_REFLECT(id, HookFlagAmount, Reward, NameSkin, RewardAlternative)
};

class ConfigProgressDiceEvent : public KvDataTable<ConfigProgressDiceEventRecord> {};

}  // namespace game
