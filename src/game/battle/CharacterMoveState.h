#pragma once
// Walking and jumping under the movement input.

#include "engine/math/Vector.h"
#include "game/battle/BasicState.h"

namespace game {

class CharacterMoveState : public BasicState {
public:
    explicit CharacterMoveState(BaseCharacter& parent) : BasicState(StateID::MoveStateID, parent) {}

    engine::Vector2 moveSpeed;  // chosen by the last animation update; units per second
    bool isJumpSound = false;   // the walking sound was started on the ground
};

}  // namespace game
