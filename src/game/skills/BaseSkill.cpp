#include "game/skills/BaseSkill.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/BaseCharacter.h"

namespace game {

void BaseSkill::Awake() {
    for (engine::Collider2D* collider : gameObject().GetComponentsInChildren<engine::Collider2D>(true)) {
        allCollider2D.emplace_back(collider);
    }
}

void BaseSkill::OnDisable() { _isStarted = false; }

void BaseSkill::StartSkill(BaseCharacter* owner) {
    _owner = owner;
    _isStarted = true;
}

void BaseSkill::HideSkill() {
    ReturnToPool();
    _isStarted = false;
}

}  // namespace game
