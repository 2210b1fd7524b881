#pragma once
// The identifiers of a fighter's states, read by hits, skills, the computer opponent and the hit
// sounds. Dead fighters report NullStateID.

#include <cstdint>

namespace game {

enum class StateID : std::int32_t {
    NullStateID = 0,
    IdleStateID = 1,
    MoveStateID = 2,
    BlockStateID = 3,
    ChargeEnergyStateID = 4,
    DashStateID = 5,
    AtkComboStateID = 6,
    SuperSkillStateID = 7,
    NormalSkillStateID = 8,
    CounterStateID = 9,
    UltimateSkillStateID = 10,
    HittedStateID = 11,
};

}  // namespace game
