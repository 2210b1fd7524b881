/*
 * Advances two independent step lists on a projectile, one for animation and speed, the other for
 * its parent and hit mode. Start applies the first entries but leaves both indexes at zero; Step
 * then runs per frame, adds the frame time to each clock and applies at most one entry per list.
 * Changes go through the references in Target, straight into the caller's own fields.
 */
#include "game/skills/BulletTimeline.h"

#include "engine/io/Log.h"
#include "engine/math/Quaternion.h"
#include "framework/core/ExtensionMethods/TranformExtensions.h"
#include "game/battle/BaseCharacter.h"

namespace game {
namespace {

engine::SceneObject* PartOf(const BaseCharacter* owner, const std::string& name) {
    if (owner == nullptr || name.empty()) return nullptr;
    // Letter case does not matter in part names.
    engine::Transform* part =
        brume::ExtensionMethods::TranformExtensions::FindDeepChild(&owner->transform(), name);
    if (part == nullptr) {
        engine::Log::Once(engine::LogLevel::Warning, "Fighter " + std::to_string(owner->CharacterId()) +
                                                         " has no part \"" + name +
                                                         "\" to hang a projectile on; it flies free");
    }
    return part ? &part->gameObject() : nullptr;
}

}  // namespace

void BulletTimeline::Play(const Target& target, const ValueAnimation& step) {
    if (target.animator != nullptr && !step.namAnim.empty()) target.animator->Play(step.namAnim);
    // The speed is taken even when there is no animator or the step names no state.
    target.moveSpeed = step.moveSpeed;
}

void BulletTimeline::Reset() {
    IndexAnim = 0;
    IndexParent = 0;
    animClock = 0.0f;
    parentClock = 0.0f;
    parent = nullptr;
}

void BulletTimeline::Start(const Target& target, const BaseCharacter& owner,
                           const std::vector<ValueAnimation>& anims,
                           const std::vector<ValueParent>& parents) {
    Reset();
    if (!anims.empty()) Play(target, anims.front());
    if (!parents.empty()) {
        const ValueParent& first = parents.front();
        // A missing part leaves the bullet's parent and placement alone here, yet the hit mode
        // below is still taken. Reparent differs: it detaches the bullet when the part is missing,
        // and it never snaps it to the part's origin.
        if (engine::SceneObject* part = PartOf(&owner, first.nameObj)) {
            parent = part;
            target.bullet.SetParent(&part->transform(), true);
            target.bullet.SetLocalPosition(engine::Vector3::zero());
            target.bullet.SetLocalRotation(engine::Quaternion::identity());
        }
        target.hitType = first.bulletHitType;
    }
}

void BulletTimeline::Step(float deltaTime, const Target& target, const BaseCharacter* owner,
                          const std::vector<ValueAnimation>& anims, const std::vector<ValueParent>& parents) {
    if (IndexAnim < static_cast<int>(anims.size())) {
        animClock += deltaTime;
        const ValueAnimation& step = anims[static_cast<size_t>(IndexAnim)];
        // Any overshoot is dropped because the clock restarts at zero. With durations 0.5 and 0.3,
        // entry 0 plays at the start and again at about 0.5 seconds, entry 1 at about 0.8.
        if (step.duration <= animClock) {
            Play(target, step);
            animClock = 0.0f;
            ++IndexAnim;
        }
    }
    if (IndexParent < static_cast<int>(parents.size())) {
        parentClock += deltaTime;
        const ValueParent& step = parents[static_cast<size_t>(IndexParent)];
        if (step.duration <= parentClock) {
            Reparent(target, owner, step);
            target.hitType = step.bulletHitType;
            parentClock = 0.0f;
            ++IndexParent;
        }
    }
}

void BulletTimeline::Reparent(const Target& target, const BaseCharacter* owner, const ValueParent& step) {
    engine::SceneObject* part = PartOf(owner, step.nameObj);
    parent = part;
    target.bullet.SetParent(part ? &part->transform() : nullptr, true);
}

}  // namespace game
