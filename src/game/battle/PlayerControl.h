#pragma once
// The player's fighter ("Characters/PLAYER"): a fighter driven by the touch controls.

#include "game/battle/BaseCharacter.h"

namespace game {

class PlayerControl : public BaseCharacter {
public:
    ENGINE_REFLECT_DERIVED(BaseCharacter)

    // The fighter's set-up, then a new player input snapshot.
    void InitFighter(int id, std::shared_ptr<CharacterInfo> anim,
                     std::shared_ptr<CharacterPower> power) override;
};

}  // namespace game
