/*
 * Copies the touch controls into a fighter's input snapshot while that fighter is the current
 * battle's player. UpdateInput checks this through IsFocus at every call, so a change of battle or
 * player takes effect without any notice to the snapshot.
 */
#include "game/battle/PlayerInputManager.h"

#include "engine/input/TouchControls.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/BattleManager.h"

namespace game {

bool PlayerInputManager::IsFocus() const {
    const BattleManager* battle = BattleManager::Find();
    if (battle == nullptr) return false;
    const BaseCharacter* player = battle->PlayerCharacter.get();
    // Compared by address: the player must hold this very snapshot, not just one of the same type.
    return player != nullptr && player->inputCtr() == this;
}

void PlayerInputManager::UpdateInput() {
    if (!IsFocus()) {
        // Without the reset, a stick or guard held in the last focused frame would stay in the
        // snapshot.
        ResetInput();
        return;
    }
    const engine::TouchControls& kit = engine::TouchControls::Current();
    moveX = kit.GetAxis("Horizontal");
    moveY = kit.GetAxis("Vertical");
    attack = kit.GetButtonDown("ATK");
    charge = kit.GetButton("CHARGE");
    blockPress = kit.GetButtonDown("BLOCK");
    blockHold = kit.GetButton("BLOCK");
    ki = kit.GetButtonDown("KI");
    ultimate = kit.GetButtonDown("ULTIMATE");
    screenTab = kit.GetButtonDown("SCREEN_TAB");
}

}  // namespace game
