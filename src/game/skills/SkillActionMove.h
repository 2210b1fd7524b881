#pragma once
// The move of a scripted action: a fighter put somewhere at once, or tweened there with its mover
// switched off meanwhile, and the test that flips a move whose destination the camera would not
// show.

#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace game {

class BaseCharacter;

class SkillActionMove {
public:
    // Whether x lies outside what the camera shows of the arena, less half the owner's body width
    // on each side.
    static bool IsOutOfView(const BaseCharacter& owner, float x);
    // Over `seconds` (above 0) with `ease`: the fighter's mover is off until the tween ends, by
    // completing or by being killed, and then on again if the fighter still exists. Otherwise the
    // fighter is put there at once, its mover untouched.
    static void Move(BaseCharacter& target, engine::Vector3 destination, float seconds, engine::Ease ease);
};

}  // namespace game
