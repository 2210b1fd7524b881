#pragma once
// The touch-controls kit of one engine context: its controls (buttons, sticks, stick regions, rigs)
// listed in creation order, the sample taken once per frame in the input phase, the queries game
// code reads, and the scripting calls that tests and the built-in input script drive it with.
//
//   auto& kit = TouchControls::Current();
//   kit.PressButton("BLOCK");                  // seen from the next input sample on
//   kit.MoveStick("Joystick", {1.0f, 0.0f});
//   ... next frame: kit.GetButtonDown("BLOCK") and kit.GetButton("BLOCK") are both true,
//                   kit.GetAxis("Horizontal") is 1
//
// Queries answer for the controls with that name that take touches now: a control that is hidden,
// inactive, disabled or forbidden answers nothing, from the moment it became so.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ScriptedPress.h"
#include "engine/math/Vector.h"
#include "engine/scene/RuntimeModule.h"

namespace engine {

class SceneObject;
class TouchButton;
class TouchJoystick;
class TouchRig;
class TouchStickRegion;

class TouchControls : public RuntimeModule {
public:
    static TouchControls& Current();

    TouchControls() = default;
    ~TouchControls() override;
    TouchControls(const TouchControls&) = delete;
    TouchControls& operator=(const TouchControls&) = delete;

    // Queries, as of this frame's sample.
    float GetAxis(std::string_view axis) const;
    bool GetButtonDown(std::string_view button) const;
    bool GetButton(std::string_view button) const;

    // Scripting: what a finger does, taken up by the next sample. A control that takes no touches
    // at that sample ignores it.
    void PressButton(std::string_view button);
    void ReleaseButton(std::string_view button);
    // Pressed for one sample, then released.
    void TapButton(std::string_view button);
    // Touches the stick (or keeps touching it) at `axes`, each clamped to [-1, 1].
    void MoveStick(std::string_view stick, Vector2 axes);
    void ReleaseStick(std::string_view stick);

    // Lookups for controls and screens: the first control with that identifier in creation order,
    // leaving out those of loaded templates.
    TouchButton* FindButton(std::string_view identifier) const;
    TouchJoystick* FindStick(std::string_view identifier) const;
    // Whether a rig above `object` (or on it) hides its controls.
    bool IsUnderHidingRig(const SceneObject& object) const;
    // Whether a live region that targets the stick refuses touches.
    bool IsLockedByRegion(const TouchJoystick& stick) const;

    void OnInputPhase() override;

private:
    friend class TouchButton;
    friend class TouchJoystick;
    friend class TouchStickRegion;
    friend class TouchRig;
    void Register(TouchButton* button);
    void Register(TouchJoystick* stick);
    void Register(TouchStickRegion* region);
    void Register(TouchRig* rig);
    void Unregister(TouchButton* button);
    void Unregister(TouchJoystick* stick);
    void Unregister(TouchStickRegion* region);
    void Unregister(TouchRig* rig);

    struct ScriptedStick {
        ScriptedPress press;
        Vector2 axes;
    };
    void SampleButtons();
    void SampleSticks();
    void WarnIfUnknown(std::string_view identifier, bool known) const;

    std::vector<TouchButton*> buttons_;
    std::vector<TouchJoystick*> sticks_;
    std::vector<TouchStickRegion*> regions_;
    std::vector<TouchRig*> rigs_;
    std::map<std::string, ScriptedPress, std::less<>> buttonPresses_;
    std::map<std::string, ScriptedStick, std::less<>> stickTouches_;
};

}  // namespace engine
