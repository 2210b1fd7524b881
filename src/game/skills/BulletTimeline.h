#pragma once
// The two timelines of an animated projectile (NormalBulletWithAnimation and
// UltimateSkillBulletWithAnim): animator steps that play a state of the projectile's own animator
// and set its speed, and re-parenting steps that hang it on a part of its owner (or let it go) and
// set its hit mode. Each step waits its duration after the previous one; entry 0 of each list is
// applied at the start and again when its duration has elapsed.
//
// Both clocks and both step indexes start at zero at every start, so a pooled copy never takes its
// first steps early. Parts are found by name at any depth below the owner, whatever the letter
// case; an attachment that names nothing (empty, or no such part) keeps the projectile where it
// was placed.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/skills/BulletTypes.h"
#include "game/skills/SkillDataRecords.h"

namespace game {

class BaseCharacter;

class BulletTimeline {
public:
    // What the steps change on the projectile.
    struct Target {
        engine::Animator* animator;  // may be null
        engine::Transform& bullet;
        float& moveSpeed;
        BulletHitType& hitType;
    };

    // Both clocks and indexes to zero, no parent.
    void Reset();
    // Reset, then entry 0 of each list applied.
    void Start(const Target& target, const BaseCharacter& owner, const std::vector<ValueAnimation>& anims,
               const std::vector<ValueParent>& parents);
    // One frame of both timelines.
    void Step(float deltaTime, const Target& target, const BaseCharacter* owner,
              const std::vector<ValueAnimation>& anims, const std::vector<ValueParent>& parents);

    int IndexAnim = 0;
    int IndexParent = 0;
    float animClock = 0.0f;    // since the last animator step
    float parentClock = 0.0f;  // since the last re-parenting step
    engine::Ref<engine::SceneObject> parent;

private:
    static void Play(const Target& target, const ValueAnimation& step);
    // Hangs the projectile on the owner's part named by the step, keeping its world placement, or
    // lets it go when the step names none.
    void Reparent(const Target& target, const BaseCharacter* owner, const ValueParent& step);
};

}  // namespace game
