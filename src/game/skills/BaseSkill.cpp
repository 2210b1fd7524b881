/*
 * Ties a skill to its owner for one run: StartSkill sets the layers and target mask, and HideSkill
 * or a disable ends it.
 */
#include "game/skills/BaseSkill.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/BaseCharacter.h"

namespace game {

int BaseSkill::PlayerSkillLayer() { return engine::LayerMask::NameToLayer("PLAYER-SKILL"); }
int BaseSkill::NpcSkillLayer() { return engine::LayerMask::NameToLayer("NPC-SKILL"); }

// Includes colliders on inactive children. One added later is not moved to the side's layer.
void BaseSkill::Awake() {
    for (engine::Collider2D* collider : gameObject().GetComponentsInChildren<engine::Collider2D>(true)) {
        allCollider2D.emplace_back(collider);
    }
}

void BaseSkill::OnDisable() { _isStarted = false; }

bool BaseSkill::IsHidden() const { return gameObject().isPendingDestroy() || !gameObject().activeSelf(); }

void BaseSkill::StartSkill(BaseCharacter* owner) {
    _owner = owner;
    if (owner != nullptr) TakeSideLayers(*owner);
    _isStarted = true;
}

// The side is read from the body collider's layer; without a body the skill counts as the
// opponent's.
void BaseSkill::TakeSideLayers(const BaseCharacter& owner) {
    const engine::Collider2D* body = owner.bodyCollider();
    const bool player =
        body != nullptr && body->gameObject().layer() == engine::LayerMask::NameToLayer("PLAYER");
    const int own = player ? PlayerSkillLayer() : NpcSkillLayer();
    const int other = player ? NpcSkillLayer() : PlayerSkillLayer();
    if (own >= 0) {
        gameObject().SetLayer(own);
        for (const auto& collider : allCollider2D) {
            if (engine::Collider2D* live = collider.get()) live->gameObject().SetLayer(own);
        }
    }
    const BaseCharacter* opponent = owner.opponent();
    // Built once per start, so an opponent assigned later is not in it. The check on `other`
    // avoids shifting by -1, which is undefined.
    _targetMask = (other >= 0 ? (1 << other) : 0) | (opponent ? opponent->characterMask() : 0);
}

void BaseSkill::HideSkill() {
    if (IsHidden()) return;
    ReturnToPool();
    _isStarted = false;
}

// _owner is a Ref that reads as null once the fighter is gone, which makes this test possible.
bool BaseSkill::HideWhenOwnerGone() {
    if (!_isStarted || _owner.get() != nullptr) return false;
    HideSkill();
    return true;
}

}  // namespace game
