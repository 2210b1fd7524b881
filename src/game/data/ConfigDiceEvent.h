#pragma once
// The dice board: row position = square index along the board's path.

#include <cstdint>
#include <string>

#include "engine/rt/Reflect.h"
#include "game/data/KvDataTable.h"
#include "game/data/RewardData.h"

namespace game {

struct ConfigDiceEventRecord {
    std::int32_t id = 0;
    RewardData Reward;
    std::string NameSkin;
    RewardData RewardAlternative;  // instead of Reward when its fighter and skin are owned

    ENGINE_REFLECT(id, Reward, NameSkin, RewardAlternative)
};

// The board's rows of squares alternate between x and y squares, starting with x.
struct DiceBoardSize {
    std::int32_t x = 0;
    std::int32_t y = 0;

    ENGINE_REFLECT(x, y)
};

class ConfigDiceEvent : public KvDataTable<ConfigDiceEventRecord> {
public:
    DiceBoardSize SizeBoard;

    ENGINE_REFLECT_DERIVED(KvDataTable<ConfigDiceEventRecord>, SizeBoard)
};

}  // namespace game
