#pragma once
// The base of the touch-controls kit's on-screen controls (buttons, the stick and the stick's touch
// region). A control is found by its identifier and shows while it is on an active object, enabled,
// and no rig above it (TouchRig) hides its controls. It takes touches while it shows and touches
// are not forbidden on it; a control that takes no touches answers nothing: not pressed, axes 0.
//
// A control is listed with the TouchControls module from the moment it is made, so queries and the
// input sample see one made at run time at once.

#include <string>

#include "engine/scene/Component.h"

namespace engine {

class TouchControls;

class TouchControl : public Behaviour {
public:
    const std::string& identifier() const { return identifier_; }
    void SetIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

    // Touches on the control itself are refused (the tutorial unlocks one control at a time).
    bool touchForbidden() const { return touchForbidden_; }
    void SetTouchForbidden(bool forbidden) { touchForbidden_ = forbidden; }
    // Kept for the screens that set it; the headless kit has no separate touch-screen state, so it
    // changes nothing here.
    bool disableWhenTouchScreenInactive() const { return disableWhenTouchScreenInactive_; }
    void SetDisableWhenTouchScreenInactive(bool disable) { disableWhenTouchScreenInactive_ = disable; }

    bool isShown() const;
    virtual bool takesTouches() const;
    // A touch is on the control (as of the last input sample, and only while it takes touches).
    virtual bool isPressed() const = 0;

    template <class V>
    void Reflect(V& v) {
        v("identifier", identifier_);
        v("touchForbidden", touchForbidden_);
        v("disableWhenTouchScreenInactive", disableWhenTouchScreenInactive_);
    }

protected:
    TouchControl() = default;
    // The kit of the current engine context, made on first use; null without a context.
    static TouchControls* CurrentKit();

    TouchControls* kit_ = nullptr;  // the kit this control is listed with; cleared when the kit goes first

private:
    friend class TouchControls;
    std::string identifier_;
    bool touchForbidden_ = false;
    bool disableWhenTouchScreenInactive_ = false;
};

}  // namespace engine
