#pragma once
// A projectile that plays states of its own animator and hangs on parts of its owner, each on a
// timeline of its own (see BulletTimeline), besides flying as a NormalBullet.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "game/skills/BulletTimeline.h"
#include "game/skills/NormalBullet.h"
#include "game/skills/SkillDataRecords.h"

namespace game {

class NormalBulletWithAnimation : public NormalBullet {
public:
    engine::Ref<engine::Animator> animator;  // the projectile's own
    std::vector<ValueAnimation> Anims;       // at least one entry
    std::vector<ValueParent> Parents;        // at least one entry

    ENGINE_REFLECT_DERIVED(NormalBullet, animator, Anims, Parents)

    // The projectile's start, then entry 0 of both timelines.
    void StartSkill(BaseCharacter* owner) override;

    const BulletTimeline& timeline() const { return _timeline; }

protected:
    // The flight, then (while still started) one step of each timeline.
    void Update() override;

private:
    BulletTimeline::Target TimelineTarget();

    BulletTimeline _timeline;
};

}  // namespace game
