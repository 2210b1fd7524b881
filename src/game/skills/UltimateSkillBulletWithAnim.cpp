/*
 * Drives the animation and parenting timelines alongside the base projectile. StartSkill resets
 * them, SetData starts them once the base has taken the record, and Update advances them after the
 * base frame.
 */
#include "game/skills/UltimateSkillBulletWithAnim.h"

#include "engine/time/Time.h"
#include "game/battle/BaseCharacter.h"

namespace game {

BulletTimeline::Target UltimateSkillBulletWithAnim::TimelineTarget() {
    return {animator.get(), transform(), moveSpeed, bulletHitType};
}

void UltimateSkillBulletWithAnim::StartSkill(BaseCharacter* owner) {
    UltimateSkillBulletNew::StartSkill(owner);
    _timeline.Reset();
}

void UltimateSkillBulletWithAnim::SetData(const ProjectileValue& projectileValue) {
    UltimateSkillBulletNew::SetData(projectileValue);
    if (const BaseCharacter* fighter = owner()) _timeline.Start(TimelineTarget(), *fighter, Anims, Parents);
}

void UltimateSkillBulletWithAnim::Update() {
    UltimateSkillBulletNew::Update();
    // The base frame can end the projectile; its timelines must not step after that.
    if (!IsStarted()) return;
    _timeline.Step(static_cast<float>(engine::Time::deltaTime()), TimelineTarget(), owner(), Anims, Parents);
}

}  // namespace game
