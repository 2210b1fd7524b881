/*
 * Gives the concrete states their common access to the fighter: they read input, mover and assets,
 * and act on animator, sounds and mover, all through the parent. Nothing is cached, so a replaced
 * controller or model is seen at the next call. A missing animator, mover, sound handle or asset
 * yields a neutral answer or no action, but the controller must be set before input is read.
 */
#include "game/battle/BasicState.h"

#include "engine/time/Time.h"
#include "game/battle/BaseCharacter.h"

namespace game {

float BasicState::FrameTime() { return static_cast<float>(engine::Time::deltaTime()); }

Controller& BasicState::input() const { return *_parent->inputCtr(); }

const CharacterInfo& BasicState::InfoOf(const BaseCharacter& fighter) {
    static const CharacterInfo kNone;
    const CharacterInfo* info = fighter.animInfo();
    return info ? *info : kNone;
}

const CharacterPower& BasicState::power() const {
    static const CharacterPower kNone;
    const CharacterPower* power = _parent->powerInfo();
    return power ? *power : kNone;
}

bool BasicState::HasMovingInput() const {
    const Controller& in = input();
    return in.moveX != 0.0f || in.moveY != 0.0f;
}

bool BasicState::IsGrounded() const {
    const FighterPhysicController* mover = _parent->physicHandler();
    return mover != nullptr && mover->IsGrounded();
}

bool BasicState::ClipDone() const {
    const brume::BruBaseAnimator* animator = _parent->Animator();
    // Without an animator the clip counts as finished, so a state that waits for its clip to end
    // cannot wait forever.
    return animator == nullptr || animator->normalizedTime() >= 1.0f;
}

void BasicState::PlayClip(std::string_view name, bool loop, bool force) const {
    if (!name.empty()) _parent->PlayAnimation(name, loop, force);
}

void BasicState::PlaySound(SoundIndex index) const {
    if (AudioHandle* sound = _parent->audioHandle()) sound->PlaySound(index);
}

void BasicState::StopSound(SoundIndex index) const {
    if (AudioHandle* sound = _parent->audioHandle()) sound->StopSound(index);
}

void BasicState::StopWalkSounds() const {
    StopSound(SoundIndex::WALK);
    StopSound(SoundIndex::RUN);
}

void BasicState::PlayWalkSound() const {
    PlaySound(input().moveX < 0.0f ? SoundIndex::WALK : SoundIndex::RUN);
}

void BasicState::Jump() const {
    FighterPhysicController* mover = _parent->physicHandler();
    if (mover == nullptr) return;
    const ForceInfo jump(FighterForceMode::OneTime, {0.0f, power().jumpSpd.y}, 0.0f, 0.0f, 9999.0f);
    mover->SetForce({1.0f, 0.0f}, jump, true);
}

// The order settles simultaneous presses: attack and ki in one frame start the combo. A block held
// in the air does not count and falls through to the attacks.
bool BasicState::CheckActionInput() const {
    const Controller& in = input();
    BaseCharacter& fighter = *_parent;
    if (in.blockHold && IsGrounded()) {
        fighter.ChangeState(fighter.blockState.get());
        return true;
    }
    if (in.attack && !fighter.atkComboState.empty()) {
        fighter.ChangeState(fighter.atkComboState.front().get());
        return true;
    }
    if (in.ki) {
        // True even when entry is refused, so the caller stops testing and a press without enough
        // energy does not turn into an ultimate or a move.
        if (fighter.normalSkillState->CanEnterState()) fighter.ChangeState(fighter.normalSkillState.get());
        return true;
    }
    if (in.ultimate) {
        if (fighter.ultimateSkillState->CanEnterState())
            fighter.ChangeState(fighter.ultimateSkillState.get());
        return true;
    }
    return false;
}

}  // namespace game
