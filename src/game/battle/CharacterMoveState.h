#pragma once
// Walking and jumping under the movement input: a stick pushed up past the jump threshold on the
// ground jumps, and the fighter keeps its walking speed in the air. Walking towards the opponent
// uses the forward clip and speed, walking away the backward ones.

#include "engine/math/Vector.h"
#include "game/battle/BasicState.h"

namespace game {

class CharacterMoveState : public BasicState {
public:
    explicit CharacterMoveState(BaseCharacter& parent) : BasicState(StateID::MoveStateID, parent) {}

    void ExcuseState() override;
    // Block, attack, skills; idle once the stick is let go.
    void CheckNextState() override;
    // Stops the walking sounds.
    void ExitState() override;

    engine::Vector2 moveSpeed;  // chosen by the last animation update; units per second
    bool isJumpSound = false;   // the walking sound was started on the ground

protected:
    // Picks the clip for the way the fighter moves and the speed for the next frame.
    void UpdateAnimation();
};

}  // namespace game
