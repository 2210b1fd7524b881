#pragma once
// An area that strikes at listed times, each strike with its own hit row, and then disappears: it
// hides AutoDestroyTime after its start on its own clock, or right after its last strike when that
// comes later. Its collider is switched on only for the length of each strike's box cast.

#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/Ref.h"
#include "game/battle/HitEnums.h"
#include "game/battle/HitEvent.h"
#include "game/skills/BaseSkill.h"

namespace game {

class MultihitSkill : public BaseSkill {
public:
    std::vector<HitTimeData> hitTime;
    float AutoDestroyTime = 3.0f;  // seconds from the start

    ENGINE_REFLECT_DERIVED(BaseSkill, hitTime, AutoDestroyTime)

    // The strikes cleared and the clock at zero (a pooled copy starts like a fresh one), the
    // collider off, then the base start.
    void StartSkill(BaseCharacter* owner) override;
    // One strike: the collider's box cast against the target mask; small skills met are hidden (and
    // this one too when it is small itself), fighters met take the owner's hit of that index.
    void CheckHit(HitDataIndexName hitIndex);

    float runSkillTime() const { return _runSkillTime; }

protected:
    void Awake() override;
    void Update() override;

    std::vector<bool> isSpawnHit;  // one per strike: it has happened
    float _runSkillTime = 0.0f;
    engine::Ref<engine::Collider2D> hitCollider;
    std::vector<engine::RaycastHit2D> raycastHits;  // kept, so casts do not allocate
};

}  // namespace game
