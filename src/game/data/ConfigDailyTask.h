#pragma once
// The daily tasks: one list per weekday (01 Monday ... 07 Sunday). A row's position in its list is
// the index of its counter and claim flag in the daily state, and its id holds that position. The
// table's own records are not read.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rt/Reflect.h"
#include "game/data/KvDataTable.h"
#include "game/data/RewardData.h"
#include "game/data/SharedEnums.h"

namespace game {

struct ConfigDailyTaskRecord {
    std::string strContent;
    std::int32_t id = 0;
    TaskType Task = TaskType::None;
    std::int32_t level = 0;              // the count to reach
    std::string NameFighter;             // for KillHeroes: the name of the fighter row to beat
    std::vector<RewardData> listReward;  // granted one after another; the first shows on the card

    ENGINE_REFLECT(strContent, id, Task, level, NameFighter, listReward)
};

class ConfigDailyTask : public KvDataTable<ConfigDailyTaskRecord> {
public:
    std::vector<ConfigDailyTaskRecord> ConfigTask_01;
    std::vector<ConfigDailyTaskRecord> ConfigTask_02;
    std::vector<ConfigDailyTaskRecord> ConfigTask_03;
    std::vector<ConfigDailyTaskRecord> ConfigTask_04;
    std::vector<ConfigDailyTaskRecord> ConfigTask_05;
    std::vector<ConfigDailyTaskRecord> ConfigTask_06;
    std::vector<ConfigDailyTaskRecord> ConfigTask_07;

    ENGINE_REFLECT_DERIVED(KvDataTable<ConfigDailyTaskRecord>, ConfigTask_01, ConfigTask_02, ConfigTask_03,
                           ConfigTask_04, ConfigTask_05, ConfigTask_06, ConfigTask_07)
};

}  // namespace game
