/*
 * Sorts colliders found by a cast into small skills, told by their tag, and fighters, reached
 * through the HitboxArea on the collider's own object.
 */
#include "game/skills/SkillContact.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/BaseCharacter.h"
#include "game/data/GlobalInfo.h"
#include "game/skills/BaseSkill.h"
#include "game/skills/HitboxArea.h"

namespace game {

bool SkillContact::IsSmall(const engine::SceneObject& object) {
    return object.CompareTag(GlobalInfo::TagSmallSkill);
}

bool SkillContact::HideIfSmallSkill(const engine::Collider2D& collider) {
    if (!IsSmall(collider.gameObject())) return false;
    // The tag alone decides the answer: a tagged collider with no BaseSkill above it hides nothing
    // but still gives true.
    if (BaseSkill* other = collider.GetComponentInParent<BaseSkill>()) other->HideSkill();
    return true;
}

HitboxArea* SkillContact::HurtBoxOf(const engine::Collider2D& collider) {
    return collider.GetComponent<HitboxArea>();
}

BaseCharacter* SkillContact::FighterOf(const engine::Collider2D& collider) {
    const HitboxArea* area = HurtBoxOf(collider);
    return area ? area->parent() : nullptr;
}

}  // namespace game
