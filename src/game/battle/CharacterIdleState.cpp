/*
 * Picks the pose at each step from ground contact and vertical force, and leaves for another state
 * on input, with actions taking precedence over walking.
 */
#include "game/battle/CharacterIdleState.h"

#include "game/battle/BaseCharacter.h"
#include "game/data/GlobalInfo.h"

namespace game {

void CharacterIdleState::EnterState() {
    ExcuseState();
    StopWalkSounds();
}

void CharacterIdleState::ExcuseState() {
    _parent->UpdateFacingEnemy();
    const FighterPhysicController* mover = _parent->physicHandler();
    // A fighter without a physics controller counts as standing.
    if (mover == nullptr || mover->IsGrounded() || mover->BecameGroundedThisFrame()) {
        PlayClip(info().idleAnim, true, false);
        return;
    }
    // At exactly 0 neither branch runs, so the current clip stays.
    const float rising = mover->CurrentForce().y;
    if (rising > 0.0f) {
        PlayClip(info().jumpUpAnim, false, false);
    } else if (rising < 0.0f) {
        PlayClip(info().jumpDownAnim, false, false);
    }
}

void CharacterIdleState::CheckNextState() {
    if (CheckActionInput() || !HasMovingInput()) return;
    const Controller& in = input();
    if (in.moveX != 0.0f && in.moveY < GlobalInfo::maxToJump) PlayWalkSound();
    _parent->ChangeState(_parent->moveState.get());
}

}  // namespace game
