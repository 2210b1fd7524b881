#pragma once
// A fighter's panel on the battle screen, as the fighter sees it: three reports the fighter makes
// whenever its health, energy or hit count changes. Each is skipped while it is not set.

#include <functional>

#include "framework/ui/BaseUIComp.h"

namespace game {

class BaseCharacter;

class BattleInfo : public brume::BaseUIComp {
public:
    std::function<void(float fraction)> UpdateHP;                          // health over maximum health, 0..1
    std::function<void(float mp)> UpdateMP;                                // the energy value
    std::function<void(BaseCharacter* fighter, int hits)> UpdateTotalHit;  // hits of the current run
};

}  // namespace game
