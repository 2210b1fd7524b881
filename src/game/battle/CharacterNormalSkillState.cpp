/*
 * LoadData copies the skill's timetable and sizes the fired flags, so it has to run before the
 * first entry. Each step advances _runStateTime, which decides what is due to fire, and
 * _runAnimTime, which measures the current clip phase alone. CheckNextState returns to idle when
 * IsSkillDone agrees, and ExitState cleans up however the state is left.
 */
#include "game/battle/CharacterNormalSkillState.h"

#include <algorithm>

#include "engine/media/Haptics.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/BaseCharacter.h"
#include "game/data/GameData.h"
#include "game/skills/BaseEffect.h"
#include "game/skills/BaseSkill.h"

namespace game {

void CharacterNormalSkillState::LoadData() {
    PlaySound(SoundIndex::RELOAD_SKILL);
    stateData = info().normalMoveData;
    isSpawnEffect.assign(stateData.fx.size(), false);
    isSpawnProjectile.assign(stateData.projectiles.size(), false);
    // Starting at -1 lets a skill without projectiles count as fully fired from time 0.
    // Projectiles at 0.2 and 0.7 give 0.7; effects are not counted, so they do not hold the skill
    // open.
    maxSpawnTime = -1.0f;
    for (const ProjectileData& projectile : stateData.projectiles)
        maxSpawnTime = std::max(maxSpawnTime, projectile.timeCreate);
    // Durations are measured on the first load only. Without an animator each is -1, which
    // AdvancePhase treats as already over.
    if (!durationsKnown_) {
        durationsKnown_ = true;
        const brume::BruBaseAnimator* animator = _parent->Animator();
        durationAnims.clear();
        for (const std::string& phase : stateData.animeName)
            durationAnims.push_back(animator ? animator->GetAnimDuration(phase) : -1.0f);
    }
    mListSkill.reserve(stateData.projectiles.size());
}

bool CharacterNormalSkillState::CanEnterState() {
    return _parent->MP() >= static_cast<float>(power().NormalMoveCost);
}

void CharacterNormalSkillState::EnterState() {
    IsEndSkill = false;
    if (!_parent->IsOpponentSide() && GameData::I()->GetVibrationStatus()) engine::Haptics::LightImpact();
    PlaySound(SoundIndex::START_SKILL);
    // Projectiles of an earlier use are forgotten, so leaving this one does not hide them.
    mListSkill.clear();
    // The cost is taken without another check, so CanEnterState has to be asked first.
    _parent->SetMP(_parent->MP() - static_cast<float>(power().NormalMoveCost));
    _parent->UpdateFacingEnemy();
    _runAnimTime = 0.0f;
    cachePhase = 0;
    if (!stateData.animeName.empty()) PlayClip(stateData.animeName.front(), false, true);
    std::fill(isSpawnEffect.begin(), isSpawnEffect.end(), false);
    std::fill(isSpawnProjectile.begin(), isSpawnProjectile.end(), false);
    _runStateTime = 0.0f;
}

void CharacterNormalSkillState::ExcuseState() {
    _runStateTime += FrameTime();
    SpawnDueEffects();
    SpawnDueProjectiles();
    AdvancePhase();
}

void CharacterNormalSkillState::SpawnDueEffects() {
    BaseCharacter* opponent = _parent->opponent();
    BaseCharacter* host = stateData.isSpawnInP2 && opponent ? opponent : _parent;
    for (size_t i = 0; i < stateData.fx.size(); ++i) {
        const EffectData& data = stateData.fx[i];
        // Everything overdue fires in the same call: items at 0.1 and 0.2 both go when the first
        // step is 0.25 long.
        if (isSpawnEffect[i] || data.timeCreate > _runStateTime) continue;
        // Marked before spawning, so a spawn that yields nothing is not tried again.
        isSpawnEffect[i] = true;
        BaseEffect* effect = host->SpawnFX(data);
        if (effect == nullptr) continue;
        effect->StartEffect(opponent ? opponent->CharacterId() : 0);
        effect->TintBySkinOf(*_parent);
    }
}

void CharacterNormalSkillState::SpawnDueProjectiles() {
    BaseCharacter* opponent = _parent->opponent();
    BaseCharacter* host = stateData.isSpawnInP2 && opponent ? opponent : _parent;
    for (size_t i = 0; i < stateData.projectiles.size(); ++i) {
        const ProjectileData& data = stateData.projectiles[i];
        if (isSpawnProjectile[i] || data.timeCreate > _runStateTime) continue;
        isSpawnProjectile[i] = true;
        BaseSkill* skill = host->SpawnProjectile(data);
        if (skill == nullptr) continue;
        // The skill is started for this fighter even when the opponent's body hosts it.
        skill->StartSkill(_parent);
        if (stateData.CanDestroyBulletOnExit) mListSkill.emplace_back(skill);
    }
}

void CharacterNormalSkillState::AdvancePhase() {
    _runAnimTime += FrameTime();
    const int phases = static_cast<int>(stateData.animeName.size());
    // The last phase is never advanced. With no phases the signed count gives 0 >= -1, which
    // returns before durationAnims is indexed.
    if (cachePhase >= phases - 1 || _runAnimTime < durationAnims[static_cast<size_t>(cachePhase)]) return;
    ++cachePhase;
    // cachePhase has already moved on, so the clip of this phase is skipped, not delayed.
    if (_parent->isBulletReturn) {
        // The phase clip now playing stays while a projectile is on its way back.
        if (brume::BruBaseAnimator* animator = _parent->Animator()) engine::PauseTweens(animator);
    } else {
        PlayClip(stateData.animeName[static_cast<size_t>(cachePhase)], false, false);
    }
    // The overshoot is dropped: a 0.3 s phase left at 0.32 starts the next at 0, and a step
    // advances one phase at most.
    _runAnimTime = 0.0f;
}

bool CharacterNormalSkillState::IsSkillDone() const {
    return _runStateTime > maxSpawnTime && ClipDone() && !_parent->isBulletReturn;
}

void CharacterNormalSkillState::CheckNextState() {
    if (IsSkillDone()) _parent->ChangeState(_parent->idleState.get());
}

void CharacterNormalSkillState::ExitState() {
    IsEndSkill = true;
    PlaySound(SoundIndex::END_SKILL);
    for (const engine::Ref<BaseSkill>& listed : mListSkill) {
        BaseSkill* skill = listed.get();
        if (skill != nullptr && !skill->gameObject().isPendingDestroy()) skill->HideSkill();
    }
}

}  // namespace game
