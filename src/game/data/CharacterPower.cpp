/*
 * Adds up the damage column of the power table, leaving out the ULTI_MOVE_WAIT row; an empty table
 * gives 0.
 */
#include "game/data/CharacterPower.h"

namespace game {

std::int32_t CharacterPower::TotalDamage() const {
    std::int32_t total = 0;
    for (const auto& row : records) {
        if (row.id != HitDataIndexName::ULTI_MOVE_WAIT) total += row.dame;
    }
    return total;
}

}  // namespace game
