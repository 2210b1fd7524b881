#include "game/skills/NormalBulletWithAnimation.h"

#include "engine/io/Log.h"
#include "engine/time/Time.h"
#include "game/battle/BaseCharacter.h"

namespace game {

BulletTimeline::Target NormalBulletWithAnimation::TimelineTarget() {
    return {animator.get(), transform(), moveSpeed, bulletHitType};
}

void NormalBulletWithAnimation::StartSkill(BaseCharacter* owner) {
    NormalBullet::StartSkill(owner);
    if (Anims.empty() || Parents.empty()) {
        engine::Log::Once(engine::LogLevel::Error, "NormalBulletWithAnimation " + gameObject().name() +
                                                       " needs at least one animator and one parent step");
    }
    if (owner != nullptr) _timeline.Start(TimelineTarget(), *owner, Anims, Parents);
}

void NormalBulletWithAnimation::Update() {
    NormalBullet::Update();
    // A projectile that ended this frame is back in its pool: it must not be hung on the owner.
    if (!IsStarted()) return;
    _timeline.Step(static_cast<float>(engine::Time::deltaTime()), TimelineTarget(), owner(), Anims, Parents);
}

}  // namespace game
