/*
 * Forwards to the engine's animator found in Awake and falls back to the base's fields and fixed
 * answers while that handle is empty.
 */
#include "framework/ui/BruModelAnimator.h"

namespace brume {

void BruModelAnimator::Awake() {
    mAnimator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

float BruModelAnimator::normalizedTime() const {
    return mAnimator ? mAnimator->normalizedTime() : BruBaseAnimator::normalizedTime();
}

float BruModelAnimator::GetAnimDuration(std::string_view name) const {
    return mAnimator ? mAnimator->GetClipLength(name) : BruBaseAnimator::GetAnimDuration(name);
}

bool BruModelAnimator::status() const { return mAnimator ? mAnimator->enabled() : BruBaseAnimator::status(); }

// Writes to the same place status() reads from, so a value set without an animator can still be
// read back.
void BruModelAnimator::SetStatus(bool status) {
    if (mAnimator) {
        mAnimator->SetEnabled(status);
    } else {
        BruBaseAnimator::SetStatus(status);
    }
}

float BruModelAnimator::playSpeed() const {
    return mAnimator ? mAnimator->speed() : BruBaseAnimator::playSpeed();
}

void BruModelAnimator::SetPlaySpeed(float speed) {
    if (mAnimator) {
        mAnimator->SetSpeed(speed);
    } else {
        BruBaseAnimator::SetPlaySpeed(speed);
    }
}

void BruModelAnimator::Play(std::string_view animationName, bool loop, bool force) {
    // Only the hash goes on, so both forms of Play share the handling of force below.
    Play(engine::Animator::StringToHash(animationName), loop, force);
}

void BruModelAnimator::Play(int animationId, bool /*loop*/, bool force) {
    if (!mAnimator) return;
    if (force) {
        // Layer 0 from time 0; the call without a time lets a playing state run on.
        mAnimator->Play(animationId, 0, 0.0f);
    } else {
        mAnimator->Play(animationId, 0);
    }
}

}  // namespace brume
