/*
 * Runs the common fighter set-up, then installs a PlayerInputManager, which reads the touch
 * controls only while this fighter is the battle's player.
 */
#include "game/battle/PlayerControl.h"

#include "game/battle/PlayerInputManager.h"

namespace game {

void PlayerControl::InitFighter(int id, std::shared_ptr<CharacterInfo> anim,
                                std::shared_ptr<CharacterPower> power) {
    BaseCharacter::InitFighter(id, std::move(anim), std::move(power));
    SetInputCtr(std::make_unique<PlayerInputManager>());
}

}  // namespace game
