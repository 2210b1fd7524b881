#pragma once
// A projectile that starts a scripted action list when it lands on a fighter that reels from the
// hit, and another one, once, when it misses: when it lands on anything else or on a fighter that
// does not reel, or when it flies past the opponent (more than 1.5 units when flying right, more
// than missDistance when flying left). It may end itself a fixed time after its start.

#include "game/skills/NormalBullet.h"
#include "game/skills/SkillActionList.h"

namespace game {

class NormalBulletWithHitMissAction : public NormalBullet {
public:
    // Rightward flight misses beyond this fixed distance past the opponent; leftward, beyond
    // missDistance.
    static constexpr float kRightwardMissDistance = 1.5f;

    float missDistance = 1.0f;  // world units
    float DelayDestroy = 0.0f;  // above 0: hides this long after its start
    SkillActionList hitActionList;
    SkillActionList missActionList;

    ENGINE_REFLECT_DERIVED(NormalBullet, missDistance, DelayDestroy, hitActionList, missActionList)

    void StartSkill(BaseCharacter* owner) override;
    void OnHit(engine::Vector3 hitPos, HitboxArea* hitCharacter) override;
    // The miss list, once per start.
    void OnMiss() override;

    bool missed() const { return isMissed; }

protected:
    // The flight, then (while still started) the test for having flown past the opponent.
    void Update() override;
};

}  // namespace game
