#pragma once
// The plain records designers fill on the templates of the animation-list skills and their
// projectiles: the entries of a skill's animation list with their timed hit boxes, projectiles and
// effects, and the timelines of animated projectiles. Seconds are scaled seconds; vectors are in
// world units. Each skill instance holds its own copy, written at run time where noted.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/HitEnums.h"
#include "game/skills/BulletTypes.h"

namespace game {

// One timed effect, placed from the spawner's owner's pool list.
struct EffectValue {
    std::int32_t id = 0;       // entry id in the owner fighter's pool list
    float duration = 0.0f;     // spawn time on the spawner's timer
    engine::Vector3 offset;    // from the spawn point; x mirrored when the owner attacks leftward
    bool isSpawnInNPC = true;  // at the opponent (else at the owner)

    ENGINE_REFLECT(id, duration, offset, isSpawnInNPC)
};

// One timed hit box of an entry.
struct CombatValue {
    std::string nameAnimOpponent;   // reaction forced on the opponent by a hit event
    engine::Vector3 PosToPlayAnim;  // added to the opponent's body position by a hit event
    float duration = 0.0f;          // from the start of the entry, when the box is armed
    // 1-based position in the entry's list at which the box raises the hit event instead of hitting.
    std::int32_t hitEvent = 0;
    bool waitToEvent = false;  // must connect at its next check, or the skill ends
    engine::Vector2 OffsetBox;
    engine::Vector2 SizeBox;
    HitDataIndexName hitIndexName = HitDataIndexName::ULTI_MOVE_SMALL;

    ENGINE_REFLECT(nameAnimOpponent, PosToPlayAnim, duration, hitEvent, waitToEvent, OffsetBox, SizeBox,
                   hitIndexName)
};

// One timed projectile of an entry (flown by UltimateSkillBulletNew).
struct ProjectileValue {
    std::string nameAnimOpponent;   // reaction forced on the victim by the projectile's hit event
    engine::Vector3 PosToPlayAnim;  // not read
    bool isHitEvent = false;        // a one-hit landing is a hit event (forced reaction, block check)
    bool isCheckHit = true;         // checks hits from its start
    bool isSpawnInNPC = false;      // placed from the opponent instead of the owner
    bool isBulletHitEvent = false;  // spawning pauses until this projectile's hit event
    bool isSpawnEffectWhenFirstHit = false;
    bool isSpawnEffectWhenLastHit = false;
    bool isDontDepawnWhenHit = false;  // survives its hits
    float duration = 0.0f;             // spawn time on the parent's projectile timer
    float durationHide = 0.0f;         // above 0: hides this long after its set-up
    float moveSpeed = 0.0f;            // units per second; above 0 it moves
    float DelayMove = 0.0f;            // seconds before it moves
    std::int32_t indexBullet = 0;      // into the parent skill's projectile templates
    engine::Vector2 offsetBox;
    engine::Vector2 size;
    engine::Vector3 offset;      // from the spawning fighter; x mirrored when the owner faces left
    engine::Vector3 targetMove;  // aim correction of a Free projectile
    BulletDirection bulletType = BulletDirection::Horizontal;
    BulletHitType bulletHitType = BulletHitType::One_Hit;
    HitDataIndexName hitIndexName = HitDataIndexName::ULTI_MOVE_SMALL;
    HitDataIndexName hitIndexNameAtLast = HitDataIndexName::ULTI_MOVE_SMALL;
    // The spawning skill, filled with the spawner's object at the first spawn when empty. A weak
    // handle: a spawner that is gone is simply not there.
    engine::Ref<engine::SceneObject> parentSkill;
    std::vector<EffectValue> effectValues;  // placed after a hit

    ENGINE_REFLECT(nameAnimOpponent, PosToPlayAnim, isHitEvent, isCheckHit, isSpawnInNPC, isBulletHitEvent,
                   isSpawnEffectWhenFirstHit, isSpawnEffectWhenLastHit, isDontDepawnWhenHit, duration,
                   durationHide, moveSpeed, DelayMove, indexBullet, offsetBox, size, offset, targetMove,
                   bulletType, bulletHitType, hitIndexName, hitIndexNameAtLast, parentSkill, effectValues)
};

// One entry of a skill's animation list.
struct AnimInfo {
    std::string nameAnim;          // the owner's clip for the entry
    float duration = 0.0f;         // recomputed at each start: clip length + plusDuration
    float plusDuration = 0.0f;     // may be negative
    float moveSpeed = 0.0f;        // above 0: the owner runs at the opponent during the entry
    float MoveSpeedCombat = 0.0f;  // above 0: the owner slides forward during the entry (ultimates)
    bool isFinishAnim = false;     // run-time: the entry has ended; cleared at start
    bool isLoop = false;           // the clip loops; the entry lasts until the owner is near
    CombatType combatType = CombatType::None;
    std::vector<CombatValue> listCombatValue;
    std::vector<ProjectileValue> listProjectitleValue;
    std::vector<EffectValue> listEffectValue;

    ENGINE_REFLECT(nameAnim, duration, plusDuration, moveSpeed, MoveSpeedCombat, isFinishAnim, isLoop,
                   combatType, listCombatValue, listProjectitleValue, listEffectValue)

    void SetData(float length) { duration = plusDuration + length; }
};

// A timed owner clip of a spawn skill.
struct AnimationTimeData {
    std::string animName;
    float startTime = 0.0f;  // from the skill's start

    ENGINE_REFLECT(animName, startTime)
};

// An animator step of an animated projectile.
struct ValueAnimation {
    std::string namAnim;     // a state of the projectile's own animator
    float duration = 0.0f;   // waited since the previous step
    float moveSpeed = 0.0f;  // the projectile's speed from this step on

    ENGINE_REFLECT(namAnim, duration, moveSpeed)
};

// A re-parenting step of an animated projectile.
struct ValueParent {
    std::string nameObj;    // a descendant of the owner fighter; empty: no parent
    float duration = 0.0f;  // waited since the previous step
    BulletHitType bulletHitType = BulletHitType::One_Hit;  // the hit mode from this step on

    ENGINE_REFLECT(nameObj, duration, bulletHitType)
};

}  // namespace game
