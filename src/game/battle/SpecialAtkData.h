#pragma once
// A fighter's normal skill: its clip phases, played in order, and what it fires.

#include <string>
#include <vector>

#include "engine/rt/Reflect.h"
#include "game/battle/ComboFireData.h"

namespace game {

struct SpecialAtkData {
    std::vector<std::string> animeName;
    bool isSpawnInP2 = false;  // fired objects are placed relative to the opponent's body
    std::vector<ProjectileData> projectiles;
    std::vector<EffectData> fx;
    bool CanDestroyBulletOnExit = false;  // the skill's projectiles hide when the state is left

    ENGINE_REFLECT(animeName, isSpawnInP2, projectiles, fx, CanDestroyBulletOnExit)
};

}  // namespace game
