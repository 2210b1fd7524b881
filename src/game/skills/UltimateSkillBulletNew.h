#pragma once
// The projectile of the animation-list skills and the clone ultimate. It takes its settings from
// the ProjectileValue record its spawner hands over: speed and start delay, box, direction mode,
// one or many hits with their hit rows, a hit event that forces the victim's reaction and may let
// the parent ultimate spawn its next projectile, effects placed after a hit, and a time-out.
//
//   bullet->StartSkill(owner);   // after the spawner placed it and set its right axis
//   bullet->SetData(value);
//
// Each frame while started: the move (after its delay), the hit check, the effect step and the
// interruption check, each only while the projectile has not ended in the same frame. During the
// owner's ultimate some endings end the whole ultimate (ReloadState).

#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/HitData.h"
#include "game/skills/BaseSkill.h"
#include "game/skills/BulletTypes.h"
#include "game/skills/SkillDataRecords.h"

namespace game {

class UltimateSkillNew;

class UltimateSkillBulletNew : public BaseSkill {
public:
    float distanceHide = 30.0f;                  // ends this far above or below the owner's body
    engine::Ref<engine::Collider2D> collider2D;  // a box collider, reshaped by the record
    BulletHitType bulletHitType = BulletHitType::One_Hit;
    float timeToHit = 0.0f;         // least spacing of repeated hits, seconds
    float durationToEndHit = 0.0f;  // contact time after which the next contact is the last hit
    bool isHideSkillLastHit = true;

    ENGINE_REFLECT_DERIVED(BaseSkill, distanceHide, collider2D, bulletHitType, timeToHit, durationToEndHit,
                           isHideSkillLastHit)

    // The base start; the spawn sound; the clocks of contact, move and effects to zero.
    void StartSkill(BaseCharacter* owner) override;
    // Takes the record: hit row, speed, delay, box, time-out, direction and hit mode.
    virtual void SetData(const ProjectileValue& projectileValue);
    // One hit test against the target mask.
    virtual void CheckHit();
    // Ends the projectile and, during the owner's ultimate, the ultimate that spawned it.
    void ReloadState();
    void SetCheckHit(bool status) { isCheckHit = status; }

    const ProjectileValue& bulletValue() const { return _bulletValue; }
    engine::Vector3 moveDirection() const { return _moveDirection; }
    float currentDurationToHit() const { return _currentDurationToHit; }
    bool checksHits() const { return isCheckHit; }
    bool moves() const { return isMove; }
    bool placesEffects() const { return isSpawnEffect; }

protected:
    void Awake() override;
    void Update() override;

    void Moving();
    void SpawnEffect();
    // The owner reeling from a hit ends the projectile.
    void CheckOnHit();
    // The parent skill's animation-list ultimate, while its object is there.
    UltimateSkillNew* ParentUltimate() const;

    ProjectileValue _bulletValue;
    BulletDirection bulletType = BulletDirection::Horizontal;
    float _currentDurationToHit = 0.0f;
    float lastHitTime = 0.5f;  // scaled time of the last repeated hit; not reset at start
    int IndexEffect = 0;
    bool isHitEvent = false;
    bool isMove = false;
    bool isCheckHit = false;
    bool isSpawnEffect = false;
    float moveSpeed = 0.0f;
    float DelayMove = 0.0f;
    float deltaTimeMove = 0.0f;
    float deltaTimeEffect = 0.0f;
    engine::Vector3 _moveDirection;
    std::vector<engine::RaycastHit2D> raycastHits;  // kept, so casts do not allocate
    std::optional<HitData> currentHitData;
    engine::Ref<engine::SceneObject> parentSkill;

private:
    void Aim(const BaseCharacter& owner);
    // The ending of the move step: the whole ultimate for a hit-event projectile, else itself.
    void EndFlight();
    // Answers false when the check must stop (the ultimate ended on a guarded hit event).
    bool HitFighter(BaseCharacter& victim, engine::Vector3 point);
    void HitRepeatedly(BaseCharacter& victim, engine::Vector3 point, engine::Vector3 direction);
    bool HitOnce(BaseCharacter& victim, engine::Vector3 point, engine::Vector3 direction);
    void DeliverTo(BaseCharacter& victim, engine::Vector3 point, engine::Vector3 direction) const;
};

}  // namespace game
