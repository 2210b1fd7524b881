#pragma once
// A pulsing badge: while shown it scales from ScaleFrom to ScaleTo and back, endlessly, each way
// taking ScaleTime seconds of game time. Every show starts the pulse again from ScaleFrom, wherever
// the last one was stopped.

#include "engine/math/Vector.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace brume {

class NotificationEffect : public engine::Behaviour {
public:
    engine::Vector3 ScaleFrom = engine::Vector3::one();
    engine::Vector3 ScaleTo{1.2f, 1.2f, 1.2f};
    float ScaleTime = 0.8f;  // seconds, each way

    ENGINE_REFLECT(ScaleFrom, ScaleTo, ScaleTime)

    // The running pulse (inert while hidden).
    const engine::TweenHandle& effect() const { return mEffect; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenHandle mEffect;
};

}  // namespace brume
