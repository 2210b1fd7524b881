/*
 * Runs the computer opponent's states by asking the fighter's AIControl what to do once a state's
 * own condition is met. Idle and move ask at every test, a combo step after a time drawn on entry,
 * the guard once its time is used up, and the normal skill once it is done. Every use of the
 * AIControl is null-checked, so without one a state makes no decision of its own.
 */
#include "game/battle/NPCStates.h"

#include "game/battle/BaseCharacter.h"

namespace game {

void NPCIdleState::CheckNextState() {
    if (AIControl* ai = aiControl.get()) ai->IdleStateThinking();
}

void NPCMoveState::ExcuseState() {
    AIControl* ai = aiControl.get();
    if (IsGrounded() && ai != nullptr) {
        if (ai->random().Range(0, 1000) < 5) {
            Jump();
        } else {
            // A signed distance for this frame: direction -1 at speed 8 over a 0.02 s frame gives
            // -0.16. The same value goes to the input and to the mover, so the walk shown and the
            // step taken agree in direction.
            const float dx = moveDirection.x * power().moveSpd.x * FrameTime();
            // The animation update reads the way the fighter walks from the input.
            input().moveX = dx;
            _parent->physicHandler()->Move({dx, 0.0f});
        }
    }
    _parent->UpdateFacingEnemy();
    UpdateAnimation();
}

void NPCMoveState::CheckNextState() {
    if (AIControl* ai = aiControl.get()) ai->MoveStateThinking();
}

void NPCAtkComboState::LoadData() {
    CharacterAtkComboState::LoadData();
    const brume::BruBaseAnimator* animator = _parent->Animator();
    animEndTime = animator ? animator->GetAnimDuration(stateData.animeName) : -1.0f;
}

void NPCAtkComboState::EnterState() {
    CharacterAtkComboState::EnterState();
    AIControl* ai = aiControl.get();
    const float u = ai ? ai->random().Range(0.1f, 1.0f) : 1.0f;
    // With a last hit window ending at 0.4 s, a clip of 0.9 s and u = 0.5, the decision falls at
    // 0.65 s. Without an AI, u is 1 and this is the clip's end.
    nextHitTime = maxHitTime + u * (animEndTime - maxHitTime);
}

void NPCAtkComboState::CheckNextState() {
    AIControl* ai = aiControl.get();
    // minHitTime is tested separately because nextHitTime can come out lower, as when no animator
    // leaves the clip length at -1.
    if (ai == nullptr || _runStateTime < minHitTime || _runStateTime <= nextHitTime) return;
    // False sends the fighter back to idle; on true this test changes no state itself.
    if (!ai->AtkComboThinking(_comboIndex, _isHitOP, _isHitBlock))
        _parent->ChangeState(_parent->idleState.get());
}

void NPCBlockState::SetBlockTime(float t) {
    if (t > blockTime) blockTime = t;
}

void NPCBlockState::ExcuseState() { blockTime -= FrameTime(); }

void NPCBlockState::CheckNextState() {
    // Exactly zero still guards; the task ends only once the countdown has gone below it.
    if (blockTime >= 0.0f) return;
    if (AIControl* ai = aiControl.get()) ai->EndCurrentTask();
}

void NPCBlockState::ReloadState(const ReloadStateParam* param) {
    CharacterBlockState::ReloadState(param);
    if (AIControl* ai = aiControl.get()) ai->BlockStateThinking();
}

void NPCNormalSkillState::CheckNextState() {
    if (!IsSkillDone()) return;
    if (AIControl* ai = aiControl.get()) ai->NormalMoveThinging();
}

void NPCUltimateSkillState::ExitState() {
    if (AIControl* ai = aiControl.get()) ai->CompleteTask();
    CharacterUltimateSkillState::ExitState();
}

}  // namespace game
