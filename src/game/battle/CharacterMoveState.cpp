/*
 * Each step moves the fighter with the speed that UpdateAnimation chose in the step before, then
 * picks the clip and speed for the next one. A change of direction or a take-off therefore reaches
 * the speed one step late.
 */
#include "game/battle/CharacterMoveState.h"

#include "game/battle/BaseCharacter.h"
#include "game/data/GlobalInfo.h"

namespace game {

void CharacterMoveState::ExcuseState() {
    const Controller& in = input();
    FighterPhysicController* mover = _parent->physicHandler();
    // With a speed of 5, a stick at 0.5 and a frame of 0.02 s the step is 0.05 units.
    const engine::Vector2 step{moveSpeed.x * in.moveX * FrameTime(), 0.0f};
    if (IsGrounded()) {
        if (in.moveY > GlobalInfo::maxToJump) Jump();
        if (mover) mover->Move(step);
        if (!isJumpSound) {
            isJumpSound = true;
            PlayWalkSound();
        }
    } else {
        // The flag makes the switch from walking to jumping sound happen once per take-off.
        if (isJumpSound) {
            StopWalkSounds();
            PlaySound(SoundIndex::JUMP);
            isJumpSound = false;
        }
        if (mover) mover->Move(step);
    }
    _parent->UpdateFacingEnemy();
    UpdateAnimation();
}

void CharacterMoveState::UpdateAnimation() {
    // Zeroed first, so each early return below leaves the fighter without horizontal speed.
    moveSpeed = engine::Vector2::zero();
    const FighterPhysicController* mover = _parent->physicHandler();
    if (mover == nullptr) return;
    const float moveX = input().moveX;
    if (mover->IsGrounded() && !mover->BecameGroundedThisFrame()) {
        if (moveX == 0.0f) return;
        // Towards the opponent is forward, whichever way that is.
        const bool forward = (moveX > 0.0f) == _parent->isFacingRight;
        // Facing right with moveX -1 compares false with true, so it is backward; facing left, the
        // same input is forward.
        PlayClip(forward ? info().moveForwardAnim : info().moveBackwardAnim, true, false);
        moveSpeed = forward ? power().moveSpd : power().backSpd;
    } else if (mover->IsGrounded() || mover->BecameGroundedThisFrame()) {
        // The landing frame shows the idle clip and keeps the speed at zero.
        PlayClip(info().idleAnim, true, false);
    } else {
        const float rising = mover->CurrentForce().y;
        if (rising == 0.0f) return;
        PlayClip(rising > 0.0f ? info().jumpUpAnim : info().jumpDownAnim, false, false);
        moveSpeed = power().jumpSpd;
    }
}

void CharacterMoveState::CheckNextState() {
    if (CheckActionInput() || HasMovingInput()) return;
    _parent->ChangeState(_parent->idleState.get());
}

void CharacterMoveState::ExitState() {
    StopWalkSounds();
    isJumpSound = false;
}

}  // namespace game
