/*
 * Keeps a projectile going after it lands. A landing applies the hit or its effect, switches the
 * listed objects, then hands the motion to the rigid body or, without one, turns the push into the
 * new flight vector. The enabled collider marks a projectile that has not landed yet. Enabling the
 * object undoes what a landing did to the body and the rotation, so a reused copy starts still and
 * upright as made.
 */
#include "game/skills/NormalBulletWithEndForce.h"

#include "framework/core/TranformExtensions.h"
#include "game/battle/BaseCharacter.h"
#include "game/skills/HitboxArea.h"

namespace game {

void NormalBulletWithEndForce::Awake() {
    NormalBullet::Awake();
    originRotation = transform().rotation();
}

void NormalBulletWithEndForce::OnEnable() {
    if (engine::Rigidbody2D* body = rigidBody.get()) {
        body->SetVelocity(engine::Vector2::zero());
        body->SetAngularVelocity(0.0f);
        body->SetIsKinematic(true);
    }
    transform().SetRotation(originRotation);
}

void NormalBulletWithEndForce::StartSkill(BaseCharacter* owner) {
    NormalBullet::StartSkill(owner);
    // The flag drops before the copy is tried, so an owner without a usable mesh is not searched
    // again on later starts.
    if (owner != nullptr && isAddSkin && !meshes.empty()) {
        isAddSkin = false;
        WearOwnerSkin(*owner);
    }
}

void NormalBulletWithEndForce::WearOwnerSkin(const BaseCharacter& owner) {
    engine::Transform* mesh =
        brume::TranformExtensions::FindDeepChildWithStartName(&owner.transform(), "Mesh");
    if (mesh == nullptr) return;
    const auto* skinned = mesh->gameObject().GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (skinned == nullptr) return;
    for (const auto& listed : meshes) {
        if (engine::Renderer* renderer = listed.get()) renderer->SetMaterial(skinned->material());
    }
}

void NormalBulletWithEndForce::OnHit(engine::Vector3 hitPos, HitboxArea* hitCharacter) {
    engine::Collider2D* collider = _hitCollider.get();
    // A landing disables the collider at its end, so a second contact stops here and cannot hit or
    // push twice.
    if (collider == nullptr || !collider->enabled()) return;
    if (BaseCharacter* victim = hitCharacter ? hitCharacter->parent() : nullptr) {
        HitVictim(*victim, hitPos, hitData);
    } else if (hitData) {
        ShowHitEffect(*hitData, hitPos, false);
    }
    for (const auto& object : onHitEnableObjects) {
        if (engine::SceneObject* live = object.get()) live->SetActive(true);
    }
    for (const auto& object : onHitDisableObjects) {
        if (engine::SceneObject* live = object.get()) live->SetActive(false);
    }
    // Read before _moveDirection is overwritten below. With forceVector (3, 5), flight to the
    // right gives (3, 5) and flight to the left (-3, 5); a horizontal direction of exactly 0 is
    // mirrored too.
    const engine::Vector2 push =
        _moveDirection.x > 0.0f ? forceVector : engine::Vector2{-forceVector.x, forceVector.y};
    if (engine::Rigidbody2D* body = rigidBody.get()) {
        // A kinematic body ignores forces, so this must come before AddForce.
        body->SetIsKinematic(false);
        body->AddForce(push);
        body->SetAngularVelocity(rotationValue);
        // Clears the scripted flight direction so that it does not compete with the physics.
        _moveDirection = engine::Vector2::zero();
    } else {
        _moveDirection = push;
    }
    collider->SetEnabled(false);
}

}  // namespace game
