/*
 * Runs two timelines against one clock: each Update adds the frame time, starts the animations and
 * projectiles that are due, and flags them so that they run once per start. Entries need not be
 * sorted, as the loops pass over those not yet due.
 */
#include "game/skills/SpawnBulletSkill.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/battle/BaseCharacter.h"

namespace game {

void SpawnBulletSkill::Awake() {
    BaseControlSkill::Awake();
    // The flags match the lists by index and are sized only here, so the lists must not grow
    // afterwards.
    isSpawnAnim.assign(animList.size(), false);
    isSpawnBullet.assign(bulletList.size(), false);
}

void SpawnBulletSkill::StartSkill(BaseCharacter* owner) {
    std::fill(isSpawnAnim.begin(), isSpawnAnim.end(), false);
    std::fill(isSpawnBullet.begin(), isSpawnBullet.end(), false);
    _runSkillTime = 0.0f;
    BaseControlSkill::StartSkill(owner);
}

void SpawnBulletSkill::Update() {
    if (!IsStarted() || HideWhenOwnerGone()) return;
    BaseCharacter* fighter = owner();
    _runSkillTime += static_cast<float>(engine::Time::deltaTime());
    bool allRunBefore = true;
    for (size_t i = 0; i < animList.size(); ++i) {
        if (isSpawnAnim[i]) continue;
        allRunBefore = false;
        if (animList[i].startTime > _runSkillTime) continue;
        isSpawnAnim[i] = true;
        fighter->PlayAnimation(animList[i].animName, false, false);
    }
    for (size_t i = 0; i < bulletList.size() && IsStarted(); ++i) {
        if (isSpawnBullet[i]) continue;
        allRunBefore = false;
        if (bulletList[i].timeCreate > _runSkillTime) continue;
        isSpawnBullet[i] = true;
        SpawmBullet(bulletList[i]);
    }
    // Looks at what had run before this frame. With the last bullet at 1.2, the Update that
    // reaches 1.2 fires it and returns; the next one can test the animator and end the skill.
    if (!allRunBefore || !IsStarted()) return;
    const brume::BruBaseAnimator* animator = fighter->Animator();
    if (animator == nullptr || animator->normalizedTime() >= 1.0f) EndSkill();
}

void SpawnBulletSkill::EndSkill() {
    // Keeps a second call from sending the end message again.
    if (IsHidden()) return;
    SendEndMessage();
    HideSkill();
}

void SpawnBulletSkill::SpawmBullet(const ProjectileData& data) {
    BaseCharacter* fighter = owner();
    if (BaseSkill* bullet = fighter->SpawnProjectile(data)) bullet->StartSkill(fighter);
}

void SnapSpawnBulletSkill::SpawmBullet(const ProjectileData& data) {
    BaseCharacter* fighter = owner();
    BaseSkill* bullet = fighter->SpawnProjectile(data);
    if (bullet == nullptr) return;
    if (const BaseCharacter* opponent = fighter->opponent()) {
        const float opponentX = opponent->transform().position().x;
        engine::Vector3 at = bullet->transform().position();
        // With the owner at 2 and the opponent at 6, a bullet placed at 4 moves to 6 and one at 8
        // stays. Mirrored, with the owner at 6 and the opponent at 2, one at 4 moves to 2.
        at.x = fighter->transform().position().x < opponentX ? std::max(at.x, opponentX)
                                                              : std::min(at.x, opponentX);
        bullet->transform().SetPosition(at);
    }
    bullet->StartSkill(fighter);
}

}  // namespace game
