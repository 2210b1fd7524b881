#pragma once
// A projectile that is thrown off or sent back when it lands instead of ending: with a rigid body
// it is pushed and spun by the physics, without one it flies on along the push. It then ends by
// leaving the battle's camera bounds, or, as a boomerang, when its owner catches it. It wears its
// owner's skin on the meshes it lists.

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/skills/NormalBullet.h"

namespace game {

class NormalBulletWithEndForce : public NormalBullet {
public:
    engine::Vector2 forceVector;  // the push, or the new flight vector; mirrored when flying left
    float rotationValue = 0.0f;   // angular velocity given at the hit, degrees per second
    engine::Ref<engine::Rigidbody2D> rigidBody;  // optional
    std::vector<engine::Ref<engine::SceneObject>> onHitEnableObjects;
    std::vector<engine::Ref<engine::SceneObject>> onHitDisableObjects;
    std::vector<engine::Ref<engine::Renderer>> meshes;  // dressed in the owner's skin, once
    bool isAddSkin = true;                              // the skin has not been copied yet

    ENGINE_REFLECT_DERIVED(NormalBullet, forceVector, rotationValue, rigidBody, onHitEnableObjects,
                           onHitDisableObjects, meshes, isAddSkin)

    void StartSkill(BaseCharacter* owner) override;
    // Replaces the base landing: the hit, then the push; the projectile flies on.
    void OnHit(engine::Vector3 hitPos, HitboxArea* hitCharacter) override;

protected:
    void Awake() override;
    // The body held still and kinematic, and the rotation it was made with.
    void OnEnable() override;

private:
    void WearOwnerSkin(const BaseCharacter& owner);

    engine::Quaternion originRotation;
};

}  // namespace game
