#pragma once
// Standing: the fighter faces the opponent and waits for input. In the air (knocked up, or landing
// from a jump) it shows the rising or falling clip instead.

#include "game/battle/BasicState.h"

namespace game {

class CharacterIdleState : public BasicState {
public:
    explicit CharacterIdleState(BaseCharacter& parent) : BasicState(StateID::IdleStateID, parent) {}

    // Runs the step once at once, so the fighter turns and poses in the frame it stops.
    void EnterState() override;
    void ExcuseState() override;
    // Block, attack, skills, then walking (with its sound) as the input asks.
    void CheckNextState() override;
};

}  // namespace game
