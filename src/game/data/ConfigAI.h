#pragma once
// The computer opponent's decision rates. Every fight uses the row keyed 0; rates are percent
// chances (a fresh roll modulo 100 below the rate succeeds), ranges are world units.

#include <cstdint>
#include <vector>

#include "engine/rt/Reflect.h"
#include "game/data/KvDataTable.h"

namespace game {

struct ConfigAIRecord {
    std::int32_t id = 0;
    std::int32_t diffcult = 0;  // the GameDifficult the row is meant for
    float melee_range = 0.0f;
    float defend_move_range = 0.0f;
    float strong_atk_range = 0.0f;
    std::int32_t defend_rate = 0;
    std::int32_t counter_atk_rate = 0;
    std::int32_t counter_strong_atk_rate = 0;
    std::int32_t counter_counter_rate = 0;
    std::int32_t counter_block_rate = 0;
    std::int32_t block_counter_rate = 0;
    std::int32_t melee_rate = 0;
    std::int32_t atk_combo_rate = 0;
    std::int32_t atk_strong_rate = 0;
    std::int32_t counter_tate = 0;
    std::int32_t stop_atk_rate = 0;
    std::int32_t normal_skill_rate = 0;
    std::int32_t normal_skill_continue_rate = 0;
    std::int32_t ultimate_skill_rate = 0;
    std::int32_t charge_rate = 0;
    std::int32_t transorm_rate = 0;
    float action_delay = 0.0f;  // seconds before the first combo step
    float think_delay = 0.0f;   // longest pause between decisions, seconds
    std::int32_t defend_ultimate_rate = 0;

    ENGINE_REFLECT(id, diffcult, melee_range, defend_move_range, strong_atk_range, defend_rate,
                   counter_atk_rate, counter_strong_atk_rate, counter_counter_rate, counter_block_rate,
                   block_counter_rate, melee_rate, atk_combo_rate, atk_strong_rate, counter_tate,
                   stop_atk_rate, normal_skill_rate, normal_skill_continue_rate, ultimate_skill_rate,
                   charge_rate, transorm_rate, action_delay, think_delay, defend_ultimate_rate)
};

class ConfigAI : public KvDataTable<ConfigAIRecord> {
public:
    // Every row meant for that difficulty, in row order.
    std::vector<const ConfigAIRecord*> GetAiLevel(std::int32_t difficult) const {
        std::vector<const ConfigAIRecord*> rows;
        for (const auto& row : records) {
            if (row.diffcult == difficult) rows.push_back(&row);
        }
        return rows;
    }
};

}  // namespace game
