#pragma once
// A combo step's timed hit: its window, its attack box and what it fires; and the timed hits of
// multi-hit skills.

#include "engine/math/Vector.h"
#include "engine/rt/Reflect.h"
#include "game/battle/ComboFireData.h"
#include "game/battle/HitEnums.h"

namespace game {

// The attack box of a hit window, in the attacker's body space.
struct HitColliderInfo {
    engine::Vector3 localPos;
    engine::Vector3 localRot;  // Euler angles in degrees
    engine::Vector2 size;      // width and height

    ENGINE_REFLECT(localPos, localRot, size)
};

struct HitEvent {
    CombatType combatType = CombatType::None;
    HitDataIndexName hitIndex = HitDataIndexName::NONE;
    float hitBeginTime = 0.0f;  // seconds from the start of the combo step
    float hitEndTime = 0.0f;
    HitColliderInfo hitCollider;
    bool isSpawnInP2 = false;  // combo-fire objects are placed relative to the opponent's body
    ComboFireData comboFire;

    ENGINE_REFLECT(combatType, hitIndex, hitBeginTime, hitEndTime, hitCollider, isSpawnInP2, comboFire)
};

// One timed hit of a multi-hit skill.
struct HitTimeData {
    HitDataIndexName hitIndex = HitDataIndexName::NONE;
    float time = 0.0f;  // seconds

    ENGINE_REFLECT(hitIndex, time)
};

}  // namespace game
