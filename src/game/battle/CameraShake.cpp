/*
 * Poses the transform anew each frame from the recorded rest pose rather than from the previous
 * frame's pose, so offsets do not add up and the end of a shake restores what SetData recorded.
 */
#include "game/battle/CameraShake.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

namespace game {

void CameraShake::SetData() {
    mOriginalPos = transform().localPosition();
    mOriginalAngle = transform().localEulerAngles();
    mInitDone = true;
}

void CameraShake::Shake(float amplitude, float duration) {
    mShakeAmount = amplitude;
    mShakeDuration = duration;
}

void CameraShake::Update() {
    engine::Runtime& runtime = engine::Runtime::Current();
    if (!mInitDone || runtime.time().activeTimeScale() == 0.0) return;
    if (mShakeDuration <= 0.0f) {
        mShakeDuration = 0.0f;
        transform().SetLocalPosition(mOriginalPos);
        transform().SetLocalEulerAngles(mOriginalAngle);
        return;
    }
    engine::Random& random = runtime.cosmeticRandom();
    const auto [x, y, z] = random.InsideUnitSphere();
    transform().SetLocalPosition(mOriginalPos + engine::Vector3{x, y, z} * mShakeAmount);
    transform().SetLocalEulerAngles({mOriginalAngle.x, mOriginalAngle.y, random.Value() * mShakeAmount});
    const auto dt = static_cast<float>(runtime.time().deltaTime());
    mShakeDuration -= dt;
    // After Shake(0.3, 0.25) the amplitude crosses zero at 0.15 seconds and ends near -0.2; a
    // negative amplitude mirrors the offset.
    mShakeAmount -= 2.0f * dt;
}

}  // namespace game
