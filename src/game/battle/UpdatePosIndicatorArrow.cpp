/*
 * Holds the arrow at a fixed height over its target by rewriting its world y at each Update. The
 * offset is measured once, in Awake.
 */
#include "game/battle/UpdatePosIndicatorArrow.h"

#include "engine/scene/SceneObject.h"

namespace game {

engine::Transform* UpdatePosIndicatorArrow::Target() const {
    engine::SceneObject* target = mTarget.get();
    return target ? &target->transform() : nullptr;
}

void UpdatePosIndicatorArrow::SetTarget(engine::Transform* target) {
    // The owning object is stored rather than the transform, and Target goes back through it; null
    // clears the target.
    mTarget = target ? &target->gameObject() : nullptr;
}

// An arrow created at y = 4 gets an offset of 3, so a target at y = 1.2 puts it at 4.2.
void UpdatePosIndicatorArrow::Awake() { mBackupPosY = 0.75f * transform().position().y; }

void UpdatePosIndicatorArrow::Update() {
    const engine::Transform* target = Target();
    if (target == nullptr) return;
    const engine::Vector3 own = transform().position();
    transform().SetPosition({own.x, target->position().y + mBackupPosY, own.z});
}

}  // namespace game
