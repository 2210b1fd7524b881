#pragma once
// What the two animation-list skills share: a list of owner animations (AnimInfo entries) played
// in order, each of which may dash the owner at the opponent, arm timed melee boxes, fire timed
// projectiles (flown by UltimateSkillBulletNew) and place timed effects. NormalSkillNew is the
// normal-attack form, UltimateSkillNew the ultimate form; each says how the skill ends and adds its
// own steps through the hooks below.
//
// Each frame while started, in order: the entry step, the dash, the form's slide, the hit check,
// the effect step, the projectile or combat step of the entry, and the interruption check (the
// owner reeling, or the opponent dead, ends the skill). Once the skill has ended, the rest of the
// frame's steps do nothing.

#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/res/AssetRef.h"
#include "engine/scene/Ref.h"
// clang-format off
#include "engine/scene/SceneObject.h"  // before Template.h, which needs it complete
// clang-format on
#include "engine/res/Template.h"
#include "game/battle/HitData.h"
#include "game/battle/HitEnums.h"
#include "game/skills/SkillDataRecords.h"

namespace game {

class BaseCharacter;
class UltimateSkillBulletNew;

template <class Base>
class AnimListSkill : public Base {
public:
    std::vector<engine::AssetRef<engine::Template>> bullets;  // UltimateSkillBulletNew templates
    std::vector<AnimInfo> mListAnimInfo;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;  // the melee box, reshaped by each box
    // Seconds after a box's time during which it may still be tested.
    float durationDisableHit = 0.0f;
    float distanceNearby = 1.0f;  // the dash ends this close to the opponent

    ENGINE_REFLECT_DERIVED(Base, bullets, mListAnimInfo, boxCollider2D, durationDisableHit, distanceNearby)

    // The base start, then: clocks to zero, attached to the owner, the owner's attack direction,
    // each entry's length from its clip, and the first entry started.
    void StartSkill(BaseCharacter* owner) override;

    // The entry's remaining work: None when it is done.
    CombatType combatType() const { return _combatType; }
    // A projectile's hit event lets a paused ultimate spawn again.
    void SetCombatType(CombatType type) { _combatType = type; }
    int currentIndex() const { return _currentIndex; }
    bool isPlayingAnim() const { return isPlayAnim; }
    bool isDashing() const { return isMove; }
    bool checksHits() const { return isCheckHit; }
    engine::Vector3 ownerDirection() const { return _ownerDirection; }

protected:
    void Update() override;

    // How the form ends: NormalSkillNew hides, UltimateSkillNew ends the ultimate.
    virtual void EndSkill() = 0;
    // The form's own part of starting an entry, and of each frame (after the dash).
    virtual void OnEntryStarted(const AnimInfo& /*entry*/) {}
    virtual void StepForm() {}
    // A Combat entry starts: the ultimate turns to the opponent again, the normal skill keeps its aim.
    virtual void OnCombatEntry() {}
    // A projectile placed and aimed, before it starts.
    virtual void OnProjectilePlaced(UltimateSkillBulletNew& /*bullet*/) {}

    // Starts `entry` (also after a dash reached the opponent).
    void OnActionFinish(const AnimInfo& entry);
    void PlayListAnim();
    void Moving();
    void Combat();
    void CheckHit();
    void SpawnEffect();
    void SpawnProjectile();
    void CheckOnHit();
    // The next entry, clamped to the last.
    void AddIndex();
    // Runs the hit-event handlers armed since the last None entry, in their order.
    void RaiseHitEvent(engine::Vector3 point);
    void HitEventOf(const CombatValue& box);

    AnimInfo* CurrentEntry();
    // Whether the owner's body has come within distanceNearby of the opponent's, along its facing.
    bool IsNearOpponent() const;

    std::vector<engine::RaycastHit2D> raycastHits;  // kept, so casts do not allocate
    std::optional<HitData> currentHitData;
    float deltaTime = 0.0f;        // in the current entry
    float deltaTimeBullet = 0.0f;  // the projectile clock
    int _currentIndex = 0;
    int currentCombatIndex = 0;
    int currentProjectitleIndex = 0;
    int currentEffectIndex = 0;
    bool isPlayAnim = false;
    bool isMove = false;
    bool isCheckHit = false;
    bool isSpawnEffect = false;
    bool waitToEvent = false;
    float moveSpeed = 0.0f;
    CombatType _combatType = CombatType::None;
    engine::Vector3 _ownerDirection;
    std::vector<const CombatValue*> actionOnEvent;  // boxes armed since the last None entry
    bool isHitEvent = false;
};

}  // namespace game
