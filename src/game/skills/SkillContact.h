#pragma once
// What the area, charging and clone skills share about what their box casts touch: small skills
// (tagged "SMALL_SKILL") cancel each other, and a fighter is reached through its hurt box.

#include "engine/physics/RaycastHit2D.h"

namespace engine {
class SceneObject;
}

namespace game {

class BaseCharacter;
class HitboxArea;

class SkillContact {
public:
    static bool IsSmall(const engine::SceneObject& object);
    // When the collider belongs to a small skill, hides that skill and answers true.
    static bool HideIfSmallSkill(const engine::Collider2D& collider);
    // The hurt box of the collider, or null (a collider without one is never a fighter).
    static HitboxArea* HurtBoxOf(const engine::Collider2D& collider);
    // The fighter behind that hurt box, or null.
    static BaseCharacter* FighterOf(const engine::Collider2D& collider);
};

}  // namespace game
