#pragma once
// The charging ultimate: the owner plays a timed sequence of animations and effects, then dashes
// forward carrying the skill's hit box. Each contact with the opponent lands a small hit; the one
// that brings the count to totalHit lands the big hit and ends the ultimate; reaching a wall
// without a recent hit ends it too. BullForwardSkill is the scripted form: its first contact starts
// a hit list or a miss list of scripted actions, which carry the ultimate on to its end.
//
// The skill travels with its owner (it is parented to it at the start). Contacts are processed at
// most once per hitDelayTime of engine time.

#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/Ref.h"
#include "game/battle/ComboFireData.h"
#include "game/battle/HitData.h"
#include "game/battle/HitEnums.h"
#include "game/skills/BaseControlSkill.h"
#include "game/skills/SkillActionList.h"
#include "game/skills/SkillDataRecords.h"

namespace game {

class BaseEffect;
class HitboxArea;

class BullControlSkill : public BaseControlSkill {
public:
    std::vector<AnimationTimeData> animList;  // owner animations by time
    std::vector<EffectData> fxList;           // effects by timeCreate, hung on the owner
    // The dash's hit box; when not set, the first 2D collider of the skill found at creation.
    engine::Ref<engine::Collider2D> hitCollider;
    float checkHitTime = 0.0f;  // seconds: when the dash starts
    float moveSpeed = 0.0f;     // units per second
    float totalHit = 1.0f;      // hits that end the skill; a count that is not whole never ends it
    float hitDelayTime = 0.1f;  // seconds of engine time between processed contacts
    HitDataIndexName smallHitIndex = HitDataIndexName::ULTI_MOVE_SMALL;
    HitDataIndexName bigHitIndex = HitDataIndexName::ULTI_MOVE_BIG;

    ENGINE_REFLECT_DERIVED(BaseControlSkill, animList, fxList, hitCollider, checkHitTime, moveSpeed, totalHit,
                           hitDelayTime, smallHitIndex, bigHitIndex)

    // Scaled like its owner, the base start, hung on the owner; the hit rows read, the box off and
    // every clock, count and flag of a use cleared.
    void StartSkill(BaseCharacter* owner) override;
    // The base hide, the box off, the effects of this use hidden. Nothing when already hidden.
    void HideSkill() override;
    // One contact test; answers whether a contact was processed.
    bool CheckHit();
    // The count reached: hides, then the end message. Otherwise nothing.
    virtual void OnHit(HitboxArea* hitCharacter);
    virtual void OnMiss() {}

    int hitCount() const { return _hitCount; }
    float runSkillTime() const { return _runSkillTime; }

protected:
    // Keeps the skill's own colliders off its side's layer: only the skill object itself moves.
    void Awake() override;
    void Update() override;
    // Hides, then the end message.
    void EndSkill();
    bool missed() const { return isMissed; }

    float _runSkillTime = 0.0f;
    int _hitCount = 0;
    engine::Vector3 originScale;
    std::vector<bool> isSpawnAnim;
    std::vector<bool> isSpawnFx;
    std::vector<engine::Ref<BaseEffect>> effectSpawnedList;
    HitData smallHitData;
    HitData bigHitData;
    double lastHitTime = -1.0;  // engine time of the last processed contact
    engine::Vector2 hitDirection;
    bool isMissed = false;
    std::vector<engine::RaycastHit2D> raycastHits;  // kept, so casts do not allocate
};

class BullForwardSkill : public BullControlSkill {
public:
    SkillActionList hitActionList;
    SkillActionList missActionList;

    ENGINE_REFLECT_DERIVED(BullControlSkill, hitActionList, missActionList)

    // A contact that leaves the opponent reeling starts the hit list; any other is a miss.
    void OnHit(HitboxArea* hitCharacter) override;
    // The miss list, once per use, then hides.
    void OnMiss() override;
};

// Curve points of two and three control segments; z is 0.
class BezierMove {
public:
    static engine::Vector3 CalculateQuadraticBezier03Point(float t, engine::Vector3 pos0, engine::Vector3 pos1,
                                                           engine::Vector3 pos2);
    // The cubic of the first four points; pFinal is not used.
    static engine::Vector3 CalculateQuadraticBezier04Point(float t, engine::Vector3 pos0, engine::Vector3 pos1,
                                                           engine::Vector3 pos2, engine::Vector3 pos3,
                                                           engine::Vector3 pFinal);
};

}  // namespace game
