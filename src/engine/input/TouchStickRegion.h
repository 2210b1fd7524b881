#pragma once
// The area of the screen where a touch brings up and drives a stick (its target). It is pressed
// while its target is; forbidding touches on it keeps its target from taking them.

#include "engine/input/TouchControl.h"
#include "engine/input/TouchJoystick.h"
#include "engine/scene/Ref.h"

namespace engine {

class TouchStickRegion : public TouchControl {
public:
    TouchStickRegion();
    ~TouchStickRegion() override;

    TouchJoystick* target() const { return target_.get(); }
    void SetTarget(TouchJoystick* target) { target_ = target; }

    bool isPressed() const override { return takesTouches() && target_ && target_->isPressed(); }

    template <class V>
    void Reflect(V& v) {
        TouchControl::Reflect(v);
        v("target", target_);
    }

private:
    Ref<TouchJoystick> target_;
};

}  // namespace engine
