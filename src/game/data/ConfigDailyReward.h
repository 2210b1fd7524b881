#pragma once
// The login calendar: row position = calendar day index. Rows whose RewardSpecial is not of type
// None are also the calendar's cumulative milestones.

#include <cstdint>
#include <string>

#include "engine/rt/Reflect.h"
#include "game/data/KvDataTable.h"
#include "game/data/RewardData.h"

namespace game {

struct ConfigDailyRewardRecord {
    // The day number shown; for a milestone row, the number of claimed days that reaches it.
    std::int32_t id = 0;
    RewardData RewardOne;
    std::string NameSkinOne;  // skin or hat of a CHARACTER RewardOne
    RewardData RewardTwo;
    std::string NameSkinTwo;
    RewardData RewardAlternative;  // instead of RewardOne when its fighter and skin are owned
    RewardData RewardSpecial;      // type None: the row is no milestone
    std::string NameSkinSpecial;
    RewardData RewardSpecialAlternative;

    ENGINE_REFLECT(id, RewardOne, NameSkinOne, RewardTwo, NameSkinTwo, RewardAlternative, RewardSpecial,
                   NameSkinSpecial, RewardSpecialAlternative)
};

class ConfigDailyReward : public KvDataTable<ConfigDailyRewardRecord> {};

}  // namespace game
