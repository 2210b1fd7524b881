#pragma once
// The camera shake: moves and rolls its own transform around a rest pose while a shake lasts, then
// puts it back. Its draws only change the view, so they come from the cosmetic random stream. It
// holds still while the game's time scale is 0.

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

class CameraShake : public engine::Behaviour {
public:
    // Records the current local pose as the rest pose; nothing shakes before it.
    void SetData();
    // Shakes `amplitude` world units for `duration` seconds of scaled time; the amplitude falls by 2
    // per second meanwhile (it may go below zero before the time runs out).
    void Shake(float amplitude, float duration);

    float shakeDuration() const { return mShakeDuration; }
    float shakeAmount() const { return mShakeAmount; }

protected:
    void Update() override;

private:
    float mShakeDuration = 0.0f;
    float mShakeAmount = 0.0f;
    engine::Vector3 mOriginalPos;
    engine::Vector3 mOriginalAngle;  // Euler degrees
    bool mInitDone = false;
};

}  // namespace game
