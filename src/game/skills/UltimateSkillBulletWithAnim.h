#pragma once
// An animation-list projectile that also plays states of its own animator and hangs on parts of
// its owner, each on a timeline of its own (see BulletTimeline).

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "game/skills/BulletTimeline.h"
#include "game/skills/SkillDataRecords.h"
#include "game/skills/UltimateSkillBulletNew.h"

namespace game {

class UltimateSkillBulletWithAnim : public UltimateSkillBulletNew {
public:
    engine::Ref<engine::Animator> animator;  // the projectile's own
    std::vector<ValueAnimation> Anims;
    std::vector<ValueParent> Parents;

    ENGINE_REFLECT_DERIVED(UltimateSkillBulletNew, animator, Anims, Parents)

    // The base start; both timelines back to their beginning.
    void StartSkill(BaseCharacter* owner) override;
    // The base set-up, then entry 0 of both timelines (the move flag stays as the record set it).
    void SetData(const ProjectileValue& projectileValue) override;

    const BulletTimeline& timeline() const { return _timeline; }

protected:
    // The base frame, then (while still started) one step of each timeline.
    void Update() override;

private:
    BulletTimeline::Target TimelineTarget();

    BulletTimeline _timeline;
};

}  // namespace game
