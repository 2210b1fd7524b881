#pragma once
// The kit's stick: two named axes in [-1, 1] ("Horizontal" and "Vertical" by default). While a
// touch holds it the axes follow the touch; on release they go back to 0, or stay where the touch
// left them when the stick does not return to its start. A touch region (TouchStickRegion) may
// drive it; a region that targets the stick and refuses touches keeps the stick from taking them.

#include <string>

#include "engine/input/ScriptedPress.h"
#include "engine/input/TouchControl.h"
#include "engine/math/Vector.h"

namespace engine {

class TouchJoystick : public TouchControl {
public:
    TouchJoystick();
    ~TouchJoystick() override;

    const std::string& horizontalAxis() const { return horizontalAxis_; }
    const std::string& verticalAxis() const { return verticalAxis_; }
    void SetAxisNames(std::string horizontal, std::string vertical);
    bool returnToStartOnRelease() const { return returnToStartOnRelease_; }
    void SetReturnToStartOnRelease(bool back) { returnToStartOnRelease_ = back; }

    bool takesTouches() const override;
    bool isPressed() const override { return takesTouches() && sample_.held; }
    // The axes as of the last sample; zero while the stick takes no touches.
    Vector2 axes() const { return takesTouches() ? axes_ : Vector2::zero(); }

    template <class V>
    void Reflect(V& v) {
        TouchControl::Reflect(v);
        v("horizontalAxis", horizontalAxis_);
        v("verticalAxis", verticalAxis_);
        v("returnToStartOnRelease", returnToStartOnRelease_);
    }

private:
    friend class TouchControls;
    std::string horizontalAxis_ = "Horizontal";
    std::string verticalAxis_ = "Vertical";
    bool returnToStartOnRelease_ = true;
    PressSample sample_;
    Vector2 axes_;
};

}  // namespace engine
