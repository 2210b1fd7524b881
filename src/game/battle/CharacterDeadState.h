#pragma once
// The knocked-out pose. Nothing leads into it while the fighter is dead, since a dead fighter
// refuses every change of state.

#include "game/battle/BasicState.h"

namespace game {

class CharacterDeadState : public BasicState {
public:
    explicit CharacterDeadState(BaseCharacter& parent) : BasicState(StateID::NullStateID, parent) {}

    // The knock-out sound and clip.
    void EnterState() override;
    // Keeps the knock-out clip on.
    void ExcuseState() override;
};

}  // namespace game
