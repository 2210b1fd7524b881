#pragma once
// The animation-list form of a normal special attack (see AnimListSkill): it plays its entries
// with their dashes, melee boxes, projectiles and effects, keeps the aim it had at its start, and
// ends by hiding. A projectile of it that waits for its hit event pauses the list's projectiles
// for good.

#include "game/skills/AnimListSkill.h"
#include "game/skills/BaseSkill.h"

namespace game {

class NormalSkillNew : public AnimListSkill<BaseSkill> {
public:
    ENGINE_REFLECT_DERIVED(AnimListSkill<BaseSkill>)

    // Hides the skill (an animation event may call it by name).
    void ReloadState() { this->HideSkill(); }

protected:
    void EndSkill() override { HideSkill(); }
    // Its projectiles are mirrored like the owner's body.
    void OnProjectilePlaced(UltimateSkillBulletNew& bullet) override;
};

}  // namespace game
