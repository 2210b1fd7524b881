/*
 * SetHit stores a hit, and ApplyHit, reached from both EnterState and ReloadState, turns it into
 * stun, reaction clip and knock-back, so SetHit has to come before the state is entered or
 * reloaded. ExcuseState then counts the time and CheckNextState lets the fighter go. The stored
 * hit outlives the state: hasHit stays true until ClearHit.
 */
#include "game/battle/CharacterHittedState.h"

#include "engine/scene/Runtime.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/BattleCamera.h"
#include "game/data/GlobalInfo.h"

namespace game {

void CharacterHittedState::SetHit(engine::Vector2 direction, const HitData& hit) {
    _hitData = hit;
    hasHit = true;
    // The whole vector is replaced, so the vertical part of such a hit is dropped too.
    _hitDirection = direction.x == 0.0f ? -_parent->GetAtkDirection(true) : direction;
    // A later normal hit does not clear this; the wake-up stays owed until CheckNextState plays
    // it.
    if (hit.hitType == HitType::Hard || hit.hitType == HitType::Custom) waitForWake = true;
}

void CharacterHittedState::SetCustomHit(const std::string& animName, float stunTime) {
    PlayHitSound();
    _stunTime = stunTime;
    customHit = true;
    // The scripted stun counts from this call, not from when the state was entered.
    _runStateTime = 0.0f;
    if (!animName.empty()) PlayClip(animName, false, true);
}

// After ClearHit the stored hit is stale, so null is passed in its place.
void CharacterHittedState::PlayHitSound() const {
    const BaseCharacter* attacker = _parent->opponent();
    GlobalInfo::PlaySoundRandomHit(_parent->audioHandle(),
                                   attacker ? attacker->stateID() : StateID::NullStateID,
                                   hasHit ? &_hitData : nullptr);
}

void CharacterHittedState::EnterState() { ApplyHit(); }

void CharacterHittedState::ReloadState(const ReloadStateParam* /*param*/) { ApplyHit(); }

void CharacterHittedState::ApplyHit() {
    PlayHitSound();
    // With both times at 0 the test 0 <= 0 still holds the fighter, until the first step with a
    // positive frame time.
    if (!hasHit) {
        _stunTime = 0.0f;
        _runStateTime = 0.0f;
        return;
    }
    // Here only the sound is played: the stun and timer already running stay untouched.
    if (_parent->isDead() || (customHit && _hitData.hitType != HitType::Hard)) return;
    hitPower = _parent->GetHitPowerData(_hitData.hitIndex);
    _stunTime = hitPower ? hitPower->stunTime : 0.0f;
    _parent->UpdateFacingEnemy();
    PlayReaction();
    _runStateTime = 0.0f;
    if (FighterPhysicController* mover = _parent->physicHandler())
        mover->SetForce(_hitDirection, _hitData.hitForce, true);
}

void CharacterHittedState::PlayReaction() {
    const BaseCharacter* attacker = _parent->opponent();
    // Leaves only the clip out; the caller still applies stun and knock-back.
    if (attacker == nullptr) return;
    const CharacterInfo& clips = InfoOf(*attacker);
    switch (_hitData.hitType) {
        case HitType::Normal:
            PlayRandomClip(clips.hittedNormalAnim);
            break;
        case HitType::Hard:
            PlayRandomClip(clips.hittedHardAnim);
            if (_hitData.hitIndex == HitDataIndexName::ULTI_MOVE_BIG) {
                if (BattleCamera* camera = BattleCamera::Find()) {
                    const GlobalInfo& info = *GlobalInfo::I();
                    camera->ShakeCamera(info.amplitudeShake, info.durationShake);
                }
            }
            break;
        case HitType::Broken:
            PlayRandomClip(clips.hittedHardAnim);
            break;
        case HitType::Custom:
            PlayRandomClip(clips.hittedCustomAnim);
            break;
        case HitType::None:
            break;
    }
}

void CharacterHittedState::PlayRandomClip(const std::vector<std::string>& clips) {
    // An attacker designed without clips of that kind leaves the victim's pose as it is.
    if (clips.empty()) return;
    const size_t pick = engine::Runtime::Current().random().Index(clips.size());
    PlayClip(clips[pick], false, true);
}

void CharacterHittedState::ExcuseState() { _runStateTime += FrameTime(); }

bool CharacterHittedState::HeldByUltimate() const {
    const BaseCharacter* attacker = _parent->opponent();
    return hasHit && _hitData.hitIndex == HitDataIndexName::ULTI_MOVE_WAIT && attacker != nullptr &&
           attacker->stateID() == StateID::UltimateSkillStateID;
}

void CharacterHittedState::CheckNextState() {
    if (_parent->isDead()) {
        // Refused while dead: the fighter keeps its last pose.
        _parent->ChangeState(_parent->deadState.get());
        return;
    }
    // The end is exclusive: with a stun of 0.5, a run time of exactly 0.5 still holds and 0.52
    // lets go.
    if (_runStateTime <= _stunTime || HeldByUltimate()) return;
    // Clearing the flag starts the wake-up clip once, and returning leaves the ClipDone test to a
    // later call, when it concerns that clip.
    if (waitForWake) {
        PlayClip(info().wakeAnim, false, false);
        waitForWake = false;
        return;
    }
    if (ClipDone()) _parent->ChangeState(_parent->idleState.get());
}

void CharacterHittedState::ExitState() { customHit = false; }

}  // namespace game
