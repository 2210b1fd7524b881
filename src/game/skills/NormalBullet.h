#pragma once
// The straight-flying projectile of normal specials, combo events and spawn skills. It takes its
// direction at the start (the owner's attack direction, the owner's up axis, or toward the centre
// of the opponent's body), flies at a constant speed, finds what it touches with a box cast every
// frame, and hits once, again and again while in contact, or never. Two small projectiles (tag
// "SMALL_SKILL") cancel each other. A boomerang holds its owner's normal skill open until it comes
// back to the owner or leaves the battle's camera bounds; it lets go of the hold however it ends.
//
// Every frame while started: move, leave when outside the camera bounds, then the hit test of the
// hit mode. Variants extend the frame (call NormalBullet::Update first) and the landing.

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/res/AssetRef.h"
#include "engine/scene/Ref.h"
// clang-format off
#include "engine/scene/SceneObject.h"  // before Template.h, which needs it complete
// clang-format on
#include "engine/res/Template.h"
#include "game/battle/HitData.h"
#include "game/skills/BaseSkill.h"
#include "game/skills/BulletTypes.h"

namespace game {

class HitboxArea;

class NormalBullet : public BaseSkill {
public:
    engine::AssetRef<engine::Template> hitEffect;  // extra effect where a hit effect is shown
    HitDataIndexName hitIndex = HitDataIndexName::NORMAL_MOVE;
    HitDataIndexName multipLastHitIndex = HitDataIndexName::NORMAL_MOVE;
    BulletDirection bulletType = BulletDirection::Horizontal;
    BulletHitType bulletHitType = BulletHitType::One_Hit;
    float moveSpeed = 2.0f;         // units per second
    bool isBulletReturn = false;    // boomerang: the owner waits for it to come back
    std::string animEnd;            // the owner's clip when a boomerang comes back or is lost
    float timeToHit = 0.0f;         // least spacing of repeated hits, seconds
    float durationToHit = 0.0f;     // flight time after which the next contact is the last hit
    float durationToEndHit = 0.0f;  // lifetime of a multi-hit projectile
    bool isHideSkillLastHit = true;

    ENGINE_REFLECT_DERIVED(BaseSkill, hitEffect, hitIndex, multipLastHitIndex, bulletType, bulletHitType,
                           moveSpeed, isBulletReturn, animEnd, timeToHit, durationToHit, durationToEndHit,
                           isHideSkillLastHit)

    void StartSkill(BaseCharacter* owner) override;
    // Also lets go of the owner's boomerang hold when this projectile set it.
    void HideSkill() override;

    // One frame's flight.
    virtual void CheckMove();
    // The hit test; answers whether something was hit.
    bool CheckHit();
    // The landing at `hitPos`, on a fighter's hurt box or (null) on anything else.
    virtual void OnHit(engine::Vector3 hitPos, HitboxArea* hitCharacter);
    virtual void OnMiss() {}

    engine::Vector2 moveDirection() const { return _moveDirection; }
    float currentDurationToHit() const { return _currentDurationToHit; }
    engine::Collider2D* hitCollider() const { return _hitCollider.get(); }

protected:
    void Awake() override;
    void Update() override;

    // The owner's clip for a boomerang's return (caught or lost), the hold let go, and hidden.
    void EndReturn();
    // The spark of `data` at `hitPos`, facing the flight, and (withExtra) the extra effect beside it.
    void ShowHitEffect(const HitData& data, engine::Vector3 hitPos, bool withExtra = true) const;
    // The hit on a fighter with `data`, when the owner defines that hit.
    void HitVictim(BaseCharacter& victim, engine::Vector3 hitPos, const std::optional<HitData>& data) const;
    engine::Vector3 hitDirection() const { return {_moveDirection.x, _moveDirection.y, 0.0f}; }

    float _currentDurationToHit = 0.0f;
    float lastHitTime = 0.5f;  // scaled time of the last repeated hit; not reset at start
    bool isMissed = false;
    engine::Vector2 _moveDirection;
    engine::Ref<engine::Collider2D> _hitCollider;
    std::optional<HitData> hitData;
    std::optional<HitData> hitDataLastHitMultip;

private:
    void AimAtStart(const BaseCharacter& owner);
    void StepHitMode();
    void LandOnce(engine::Vector3 hitPos, BaseCharacter* victim);
    void LandRepeated(engine::Vector3 hitPos, BaseCharacter& victim);
    // Whether a boomerang that already landed is back at its owner.
    bool IsBackAtOwner() const;

    bool holdsOwnerReturn = false;               // this projectile set the owner's boomerang flag
    std::vector<engine::RaycastHit2D> castHits;  // kept, so casts do not allocate
};

}  // namespace game
