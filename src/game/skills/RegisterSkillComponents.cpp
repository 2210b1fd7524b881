/*
 * Registers the basic skills, bullets and one effect by class name and base, and adds the methods
 * that can be called by string. The whole list is the initializer of a local static, so the first
 * call does the work and later ones find the flag already set.
 */
#include "game/skills/RegisterSkillComponents.h"

#include "engine/res/RegisterComponent.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/core/ObjectPool.h"
#include "game/battle/BaseCharacter.h"
#include "game/skills/BaseSkill.h"
#include "game/skills/NormalBullet.h"
#include "game/skills/NormalBulletWithAnimation.h"
#include "game/skills/NormalBulletWithEndForce.h"
#include "game/skills/NormalBulletWithHitMissAction.h"
#include "game/skills/NormalSkillNew.h"
#include "game/skills/ParticleEffect.h"
#include "game/skills/UltimateSkillBulletNew.h"
#include "game/skills/UltimateSkillBulletWithAnim.h"
#include "game/skills/UltimateSkillNew.h"

namespace game {

void RegisterSkillComponents() {
    static const bool registered = [] {
        auto& registry = engine::ComponentRegistry::Instance();
        // HideSkill is added for BaseSkill, which this function uses only as a base and does not
        // register as a component of its own.
        registry.AddMethod<BaseSkill>("HideSkill", &BaseSkill::HideSkill);
        engine::RegisterComponent<ParticleEffect, BaseEffect>("ParticleEffect");
        engine::RegisterComponent<NormalBullet, BaseSkill>("NormalBullet");
        engine::RegisterComponent<NormalBulletWithAnimation, NormalBullet>("NormalBulletWithAnimation");
        engine::RegisterComponent<NormalBulletWithEndForce, NormalBullet>("NormalBulletWithEndForce");
        engine::RegisterComponent<NormalBulletWithHitMissAction, NormalBullet>(
            "NormalBulletWithHitMissAction");
        engine::RegisterComponent<NormalSkillNew, BaseSkill>("NormalSkillNew");
        engine::RegisterComponent<UltimateSkillNew, BaseControlSkill>("UltimateSkillNew");
        engine::RegisterComponent<UltimateSkillBulletNew, BaseSkill>("UltimateSkillBulletNew");
        engine::RegisterComponent<UltimateSkillBulletWithAnim, UltimateSkillBulletNew>(
            "UltimateSkillBulletWithAnim");
        // Animation events may end these by name.
        registry.AddMethod<NormalSkillNew>("ReloadState", &NormalSkillNew::ReloadState);
        registry.AddMethod<UltimateSkillNew>("ReloadState", &UltimateSkillNew::ReloadState);
        // This may also reach the parent: while the owner is in the ultimate state,
        // UltimateSkillBulletNew::ReloadState first calls ReloadState on its parent
        // UltimateSkillNew, then hides the projectile.
        registry.AddMethod<UltimateSkillBulletNew>("ReloadState", &UltimateSkillBulletNew::ReloadState);
        return true;
    }();
    (void)registered;
}

}  // namespace game
