#pragma once
// One entry of the saved tournament bracket: the fighter and whether it won its match this round.

#include <cstdint>

#include "engine/rt/Reflect.h"

namespace game {

struct TournamentFighterInfo {
    std::int32_t id = -1;  // -1 until set
    bool isWin = false;

    TournamentFighterInfo() = default;
    explicit TournamentFighterInfo(std::int32_t fighterId) : id(fighterId) {}

    bool operator==(const TournamentFighterInfo&) const = default;

    ENGINE_REFLECT(id, isWin)
};

}  // namespace game
