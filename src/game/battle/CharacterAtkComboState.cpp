/*
 * Runs one step of the attack chain on a clock that EnterState resets and ExcuseState advances.
 * LoadData has to come first, since it sizes the flag lists the other methods index. ExcuseState
 * strikes and fires by that clock, and word of a connecting attack comes back through ReloadState,
 * which drops the buffered press. CheckNextState uses the same clock to stay, go on to the next
 * step or fall back to moving or idle.
 */
#include "game/battle/CharacterAtkComboState.h"

#include <algorithm>
#include <string>

#include "engine/io/Log.h"
#include "game/battle/BaseCharacter.h"
#include "game/data/GlobalInfo.h"
#include "game/skills/BaseEffect.h"
#include "game/skills/BaseSkill.h"

namespace game {

void CharacterAtkComboState::LoadData() {
    stateData = info().comboAtkAnim[static_cast<size_t>(_comboIndex)];
    int firing = 0;
    // Start values for the search. A step without hit events keeps -1 as its maxHitTime, so a
    // buffered press does not wait for any window.
    minHitTime = 999999.0f;
    maxHitTime = -1.0f;
    for (const HitEvent& event : stateData.hitEvent) {
        minHitTime = std::min(minHitTime, event.hitBeginTime);
        maxHitTime = std::max(maxHitTime, event.hitEndTime);
        if (event.combatType == CombatType::Combat) continue;
        // Every firing event of the step fires the last one's objects.
        stateDataComboFire = event.comboFire;
        ++firing;
    }
    hasComboFire_ = firing > 0;
    if (firing > 1) {
        engine::Log::Warning("Fighter " + std::to_string(_parent->CharacterId()) + ": combo step " +
                             std::to_string(_comboIndex) + " has " + std::to_string(firing) +
                             " firing hit events; all of them fire the objects of the last one");
    }
    isSpawnEffect.assign(stateDataComboFire.fx.size(), false);
    isSpawnProjectile.assign(stateDataComboFire.projectiles.size(), false);
    hitEventTriggered.assign(stateData.hitEvent.size(), false);
    const brume::BruBaseAnimator* animator = _parent->Animator();
    const float clip = animator ? animator->GetAnimDuration(stateData.animeName) : -1.0f;
    // A fixed time plus a share of the clip: 0.1 seconds plus 0.5 of a 0.8 second clip gives 0.5
    // seconds.
    delayToReturnStateIdle = stateData.delayToReturnStateIdle + GlobalInfo::I()->PercentToNextCombo * clip;
}

bool CharacterAtkComboState::IsLastStep() const {
    // Adding to the index instead of subtracting from the size keeps an empty chain from wrapping
    // around.
    return static_cast<size_t>(_comboIndex) + 1 >= _parent->atkComboState.size();
}

void CharacterAtkComboState::EnterState() {
    _runStateTime = 0.0f;
    _atkDirection = _parent->GetAtkDirection(false);
    _isHitOP = false;
    _isHitBlock = false;
    _nextState = nullptr;
    _parent->UpdateFacingEnemy();
    PlayClip(stateData.animeName, false, false);
    // The lunge goes the way the fighter faces once it has turned.
    if (FighterPhysicController* mover = _parent->physicHandler())
        mover->SetForce(_parent->GetAtkDirection(false), stateData.forceInfo, true);
    PlaySound(stateData.soundIndex);
    std::fill(hitEventTriggered.begin(), hitEventTriggered.end(), false);
    if (HasComboFire()) {
        std::fill(isSpawnEffect.begin(), isSpawnEffect.end(), false);
        std::fill(isSpawnProjectile.begin(), isSpawnProjectile.end(), false);
    }
}

void CharacterAtkComboState::ExcuseState() {
    _runStateTime += FrameTime();
    for (size_t i = 0; i < stateData.hitEvent.size(); ++i) {
        const HitEvent& event = stateData.hitEvent[i];
        // Only the begin time is tested here, so a long frame cannot skip a strike: with a window
        // from 0.20 to 0.25 and frames at 0.18 and 0.28, the box is still tested at 0.28.
        if (hitEventTriggered[i] || event.hitBeginTime > _runStateTime) continue;
        if (event.combatType == CombatType::Combat) {
            // The box is tested once more on the first frame past the window.
            hitEventTriggered[i] = _parent->CheckAtkComboHit(event) || _runStateTime > event.hitEndTime;
        } else {
            // Firing events stay open: the spawn flags keep each object from firing twice.
            SpawnComboFire(event.isSpawnInP2);
        }
    }
}

void CharacterAtkComboState::SpawnComboFire(bool onOpponent) {
    BaseCharacter* opponent = _parent->opponent();
    BaseCharacter* host = onOpponent && opponent ? opponent : _parent;
    const int opponentId = opponent ? opponent->CharacterId() : 0;
    for (size_t i = 0; i < stateDataComboFire.fx.size(); ++i) {
        const EffectData& data = stateDataComboFire.fx[i];
        if (isSpawnEffect[i] || data.timeCreate > _runStateTime) continue;
        // Marked before the spawn, so an effect that yields no object is not tried again on every
        // frame.
        isSpawnEffect[i] = true;
        if (BaseEffect* effect = host->SpawnFX(data)) effect->StartEffect(opponentId);
    }
    for (size_t i = 0; i < stateDataComboFire.projectiles.size(); ++i) {
        const ProjectileData& data = stateDataComboFire.projectiles[i];
        if (isSpawnProjectile[i] || data.timeCreate > _runStateTime) continue;
        isSpawnProjectile[i] = true;
        // The skill is started with the attacker even when the opponent's body hosts the spawn.
        if (BaseSkill* skill = host->SpawnProjectile(data)) skill->StartSkill(_parent);
    }
}

void CharacterAtkComboState::ReloadState(const ReloadStateParam* param) {
    // A null param fails the cast as well and ends in the same error.
    const auto* hit = dynamic_cast<const AtkReloadParam*>(param);
    if (hit == nullptr) {
        engine::Log::Error("Combo step " + std::to_string(_comboIndex) +
                           " was told of something that is not a connecting attack; ignored");
        return;
    }
    _isHitOP = hit->isHitOP;
    _isHitBlock = hit->isHitBlock;
    _nextState = nullptr;
}

void CharacterAtkComboState::CheckNextState() {
    // Before the delay has passed, no press is read and the step is not left from here, even if
    // its clip has ended.
    if (_runStateTime < delayToReturnStateIdle) return;
    if (ClipDone()) {
        BasicState* next = _nextState;
        if (next == nullptr) {
            next = HasMovingInput() ? static_cast<BasicState*>(_parent->moveState.get())
                                    : _parent->idleState.get();
        }
        _parent->ChangeState(next);
        return;
    }
    if (_nextState != nullptr && _runStateTime > maxHitTime) {
        _parent->ChangeState(_nextState);
        return;
    }
    // Read last, so a press is acted on at the next check at the earliest. With a delay of 0.5 and
    // a maxHitTime of 0.6, a press at 0.52 waits for the first check past 0.6, unless the clip
    // ends sooner, while one at 0.7 is taken on the following check.
    if (!IsLastStep() && input().attack)
        _nextState = _parent->atkComboState[static_cast<size_t>(_comboIndex) + 1].get();
}

}  // namespace game
