#pragma once
// Standing: the fighter faces the opponent and waits for input.

#include "game/battle/BasicState.h"

namespace game {

class CharacterIdleState : public BasicState {
public:
    explicit CharacterIdleState(BaseCharacter& parent) : BasicState(StateID::IdleStateID, parent) {}
};

}  // namespace game
