#pragma once
// Guarding: blocked hits deal no damage; each one plays the guard sound and effect and pushes the
// fighter back. The guard holds while the block button is held.

#include "game/battle/BasicState.h"

namespace game {

class CharacterBlockState : public BasicState {
public:
    explicit CharacterBlockState(BaseCharacter& parent) : BasicState(StateID::BlockStateID, parent) {}

    void EnterState() override;
    void CheckNextState() override;
    // A blocked hit (no message): sound, the guard effect on the body, and a push away from the
    // way the fighter faces that starts 0.1 s later and dies out within a further 0.1 s.
    void ReloadState(const ReloadStateParam* param) override;
};

}  // namespace game
