/*
 * Drives a chain of timed melee steps over two bases, with hooks for what each form adds.
 * StartChain enters step 0, and each frame either moves to the next step or tests the hit windows
 * of the current one. One timer measures the step against its clip length, the other places the
 * windows and combo fire within it; both restart with each step. The plain form hides at its end,
 * while the ultimate form ends through OnMiss.
 */
#include "game/skills/PunchChainSkill.h"

#include "engine/time/Time.h"
#include "game/battle/BaseCharacter.h"
#include "game/skills/BaseEffect.h"

namespace game {
namespace {

float FrameTime() { return static_cast<float>(engine::Time::deltaTime()); }

}  // namespace

// Needs at least one step, because EnterState reads step 0 at once; both forms check this first.
// Lengths are stored by step index, so the step list must keep its order and size after the first
// start. Without an animator each length is -1, so every step is due on its first frame and no
// window is tested.
template <class Base>
void PunchChainSkill<Base>::StartChain() {
    _currentIndex = 0;
    _runStateTime = 0.0f;
    _runDurationTime = 0.0f;
    if (_durationAnims.empty()) {
        const brume::BruBaseAnimator* animator = this->owner()->Animator();
        for (const AnimationHitData& step : animationHitData)
            _durationAnims.push_back(animator ? animator->GetAnimDuration(step.animeName) : -1.0f);
    }
    EnterState();
}

template <class Base>
void PunchChainSkill<Base>::EnterState() {
    BaseCharacter* fighter = this->owner();
    const AnimationHitData& step = CurrentStep();
    // Sized anew for each step, since ExcuseState indexes it by the windows of the current step.
    hitEventTriggered.assign(step.hitEvent.size(), false);
    _atkDirection = fighter->GetAtkDirection(false);
    fighter->UpdateFacingEnemy();
    OnStepTurned(step);
    if (FighterPhysicController* mover = fighter->physicHandler()) mover->SetForce(_atkDirection, step.forceInfo, true);
    OnStepEntered(step);
}

template <class Base>
void PunchChainSkill<Base>::Update() {
    Base::Update();
    // The base update can hide the skill, for example through an action list of the ultimate, so
    // the chain must check before it goes on.
    if (!this->IsStarted() || this->HideWhenOwnerGone()) return;
    if (AdvanceWhenDue()) return;
    ExcuseState();
}

template <class Base>
bool PunchChainSkill<Base>::AdvanceWhenDue() {
    _runDurationTime += FrameTime();
    // With a 0.5 s clip and 0.2 s frames the timer reads 0.2, 0.4, 0.6, so the step ends on the
    // third frame. The extra 0.1 s is dropped, not carried into the next step.
    if (_runDurationTime < _durationAnims[static_cast<size_t>(_currentIndex)]) return false;
    if (static_cast<size_t>(_currentIndex) + 1 >= animationHitData.size()) {
        EndChain();
        return true;
    }
    ++_currentIndex;
    EnterState();
    // Zeroed after EnterState, so the hooks it calls still see the times of the previous step.
    _runStateTime = 0.0f;
    _runDurationTime = 0.0f;
    return true;
}

template <class Base>
void PunchChainSkill<Base>::ExcuseState() {
    _runStateTime += FrameTime();
    BaseCharacter* fighter = this->owner();
    const AnimationHitData& step = CurrentStep();
    // The started state is part of the condition because handling one window may end the skill
    // before the next is reached.
    for (size_t i = 0; i < step.hitEvent.size() && this->IsStarted(); ++i) {
        const HitEvent& event = step.hitEvent[i];
        if (hitEventTriggered[i] || event.hitBeginTime > _runStateTime) continue;
        if (event.combatType == CombatType::Combat) {
            // The hit test still runs on the first frame past the window.
            if (fighter->CheckAtkComboHit(event) || _runStateTime > event.hitEndTime) hitEventTriggered[i] = true;
        } else {
            // These windows are not marked as triggered, so the hook is called on every later
            // frame of the step and must keep its own record of what it has fired.
            OnOtherEvent(event);
        }
    }
}

// The template bodies live in this source file, so a chain on another base needs its own
// instantiation here.
template class PunchChainSkill<BaseSkill>;
template class PunchChainSkill<PhaseSkillControl>;

// ---- the plain chain ----------------------------------------------------------------------------

void HitPunchControlSkill::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    if (owner == nullptr) return;
    if (AudioHandle* audio = owner->audioHandle()) audio->PlaySound(SoundIndex::SPAWN_BULLET);
    if (animationHitData.empty()) {
        HideSkill();
        return;
    }
    StartChain();
}

void HitPunchControlSkill::Update() {
    PunchChainSkill<BaseSkill>::Update();
    // Checked after the chain has stepped, so windows due on the frame the owner starts to reel
    // are still handled.
    if (IsStarted()) CheckOnHit();
}

void HitPunchControlSkill::CheckOnHit() {
    const BaseCharacter* fighter = owner();
    if (fighter != nullptr && fighter->stateID() == StateID::HittedStateID) HideSkill();
}

void HitPunchControlSkill::OnStepEntered(const AnimationHitData& step) {
    for (const HitEvent& event : step.hitEvent) {
        if (event.combatType == CombatType::Combat) continue;
        // Points into animationHitData, which must not be resized while the step runs. With
        // several such windows the last one wins, and the flags below are sized to its lists.
        stateDataComboFire = &event.comboFire;
        isSpawnEffect.assign(event.comboFire.fx.size(), false);
        isSpawnProjectile.assign(event.comboFire.projectiles.size(), false);
    }
}

void HitPunchControlSkill::OnOtherEvent(const HitEvent& event) {
    if (stateDataComboFire == nullptr) return;
    BaseCharacter* fighter = owner();
    BaseCharacter* opponent = fighter->opponent();
    // The opponent may do the spawning, but a projectile is still started with the skill's owner
    // as its owner.
    BaseCharacter* spawner = event.isSpawnInP2 && opponent ? opponent : fighter;
    const ComboFireData& fire = *stateDataComboFire;
    for (size_t j = 0; j < fire.fx.size(); ++j) {
        // timeCreate counts from the start of the step, not of the window. With a window beginning
        // at 0.3 s, an entry at 0.1 s appears at the first frame from 0.3 s on, and one at 0.5 s
        // waits until then.
        if (isSpawnEffect[j] || fire.fx[j].timeCreate > _runStateTime) continue;
        // Marked before spawning, so an entry that yields no effect is not tried again in this
        // step.
        isSpawnEffect[j] = true;
        if (BaseEffect* effect = spawner->SpawnFX(fire.fx[j])) effect->StartEffect(opponent ? opponent->CharacterId() : 0);
    }
    for (size_t j = 0; j < fire.projectiles.size(); ++j) {
        if (isSpawnProjectile[j] || fire.projectiles[j].timeCreate > _runStateTime) continue;
        isSpawnProjectile[j] = true;
        if (BaseSkill* bullet = spawner->SpawnProjectile(fire.projectiles[j])) bullet->StartSkill(fighter);
    }
}

// ---- the ultimate chain -------------------------------------------------------------------------

void UltimateHitPunchControlSkill::StartSkill(BaseCharacter* owner) {
    PhaseSkillControl::StartSkill(owner);
    // The phased start may already have hidden the skill, and a chain must not begin on a finished
    // run.
    if (!IsStarted() || owner == nullptr) return;
    if (animationHitData.empty()) {
        OnMiss();
        return;
    }
    StartChain();
}

void UltimateHitPunchControlSkill::OnStepTurned(const AnimationHitData& step) {
    // Uses the same clip name that StartChain measured, which keeps the step as long as the clip
    // it shows.
    owner()->PlayAnimation(step.animeName, false, false);
}

}  // namespace game
