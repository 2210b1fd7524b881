#pragma once
// Guarding: blocked hits deal no damage and push the fighter back.

#include "game/battle/BasicState.h"

namespace game {

class CharacterBlockState : public BasicState {
public:
    explicit CharacterBlockState(BaseCharacter& parent) : BasicState(StateID::BlockStateID, parent) {}
};

}  // namespace game
