/*
 * Turns scripted touches into per-frame samples on the on-screen controls and answers queries from
 * those samples. Scripting calls only change the press entries, which are kept by name;
 * OnInputPhase later pairs each listed control with the entry of its identifier and stores the
 * outcome in the control. The queries then read the controls, not the entries, so a press shows up
 * only after the next sample. The lists hold plain pointers the kit does not own: controls and
 * rigs add and remove themselves through Register and Unregister.
 */
#include "engine/input/TouchControls.h"

#include <algorithm>

#include "engine/input/TouchButton.h"
#include "engine/input/TouchJoystick.h"
#include "engine/input/TouchRig.h"
#include "engine/input/TouchStickRegion.h"
#include "engine/io/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Erasing in place keeps the remaining items in creation order, which the first-match lookups
// depend on. An item that is not listed is ignored.
template <class T>
void Remove(std::vector<T*>& list, T* item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

float ClampAxis(float v) { return std::clamp(v, -1.0f, 1.0f); }

// Controls of loaded templates sit in the hidden scene; lookups are about the live kit.
bool IsTemplate(const Component& control) {
    return control.gameObject().scene() == &Runtime::Current().scenes().hiddenScene();
}

}  // namespace

TouchControls& TouchControls::Current() { return Runtime::Current().Module<TouchControls>(); }

// Controls and rigs may outlive the kit. Their destructors unregister only when kit_ is set, so
// clearing it here keeps them from calling into a destroyed kit.
TouchControls::~TouchControls() {
    for (auto* c : buttons_) c->kit_ = nullptr;
    for (auto* c : sticks_) c->kit_ = nullptr;
    for (auto* c : regions_) c->kit_ = nullptr;
    for (auto* r : rigs_) r->kit_ = nullptr;
}

// ---- the list ------------------------------------------------------------------------------------

void TouchControls::Register(TouchButton* button) {
    button->kit_ = this;
    buttons_.push_back(button);
}
void TouchControls::Register(TouchJoystick* stick) {
    stick->kit_ = this;
    sticks_.push_back(stick);
}
void TouchControls::Register(TouchStickRegion* region) {
    region->kit_ = this;
    regions_.push_back(region);
}
void TouchControls::Register(TouchRig* rig) {
    rig->kit_ = this;
    rigs_.push_back(rig);
}
void TouchControls::Unregister(TouchButton* button) { Remove(buttons_, button); }
void TouchControls::Unregister(TouchJoystick* stick) { Remove(sticks_, stick); }
void TouchControls::Unregister(TouchStickRegion* region) { Remove(regions_, region); }
void TouchControls::Unregister(TouchRig* rig) { Remove(rigs_, rig); }

TouchButton* TouchControls::FindButton(std::string_view identifier) const {
    for (TouchButton* b : buttons_) {
        if (b->identifier() == identifier && !IsTemplate(*b)) return b;
    }
    return nullptr;
}

TouchJoystick* TouchControls::FindStick(std::string_view identifier) const {
    for (TouchJoystick* s : sticks_) {
        if (s->identifier() == identifier && !IsTemplate(*s)) return s;
    }
    return nullptr;
}

bool TouchControls::IsUnderHidingRig(const SceneObject& object) const {
    for (const TouchRig* rig : rigs_) {
        if (!rig->controlsVisible() && object.IsChildOf(&rig->gameObject())) return true;
    }
    return false;
}

// A disabled or inactive region does not lock its stick, and a region without a target matches
// none.
bool TouchControls::IsLockedByRegion(const TouchJoystick& stick) const {
    for (const TouchStickRegion* region : regions_) {
        if (region->target() == &stick && region->isActiveAndEnabled() && region->touchForbidden())
            return true;
    }
    return false;
}

// ---- queries -------------------------------------------------------------------------------------

float TouchControls::GetAxis(std::string_view axis) const {
    bool known = false;
    for (const TouchJoystick* s : sticks_) {
        // If a stick gives both axes the same name, the horizontal one answers.
        const bool horizontal = s->horizontalAxis() == axis;
        if (!horizontal && s->verticalAxis() != axis) continue;
        // Set before the touch check, so a name that belongs only to a hidden or forbidden stick
        // gives 0 without a warning.
        known = true;
        // Passing over this stick lets a later one with the same axis name answer. The first that
        // takes touches decides, even when its axis is 0.
        if (!s->takesTouches()) continue;
        return horizontal ? s->axes().x : s->axes().y;
    }
    WarnIfUnknown(axis, known);
    return 0.0f;
}

bool TouchControls::GetButtonDown(std::string_view button) const {
    bool known = false;
    for (const TouchButton* b : buttons_) {
        if (b->identifier() != button) continue;
        known = true;
        // Several buttons may share an identifier; one that is down is enough.
        if (b->isDown()) return true;
    }
    WarnIfUnknown(button, known);
    return false;
}

bool TouchControls::GetButton(std::string_view button) const {
    bool known = false;
    for (const TouchButton* b : buttons_) {
        if (b->identifier() != button) continue;
        known = true;
        if (b->isPressed()) return true;
    }
    WarnIfUnknown(button, known);
    return false;
}

void TouchControls::WarnIfUnknown(std::string_view identifier, bool known) const {
    if (!known)
        Log::Once(LogLevel::Warning, "Touch controls: no control named \"" + std::string(identifier) + "\"");
}

// ---- scripting -----------------------------------------------------------------------------------

void TouchControls::PressButton(std::string_view button) { buttonPresses_[std::string(button)].Press(); }

void TouchControls::ReleaseButton(std::string_view button) {
    // Looking the name up instead of indexing the map means that releasing a name never pressed
    // adds no entry.
    if (auto it = buttonPresses_.find(button); it != buttonPresses_.end()) it->second.Release();
}

void TouchControls::TapButton(std::string_view button) { buttonPresses_[std::string(button)].Tap(); }

void TouchControls::MoveStick(std::string_view stick, Vector2 axes) {
    ScriptedStick& touch = stickTouches_[std::string(stick)];
    touch.press.Press();
    // Replaces the earlier position: {1.5, -0.2} is stored as {1, -0.2}. The stick itself gets it
    // at the next sample.
    touch.axes = {ClampAxis(axes.x), ClampAxis(axes.y)};
}

void TouchControls::ReleaseStick(std::string_view stick) {
    if (auto it = stickTouches_.find(stick); it != stickTouches_.end()) it->second.press.Release();
}

// ---- the sample ----------------------------------------------------------------------------------

void TouchControls::OnInputPhase() {
    SampleButtons();
    SampleSticks();
}

void TouchControls::SampleButtons() {
    // Stands in for buttons that have no entry, so their samples still advance every frame.
    static const ScriptedPress kIdle;
    for (TouchButton* b : buttons_) {
        const auto it = buttonPresses_.find(b->identifier());
        b->sample_ =
            PressSample::Next(b->sample_, it != buttonPresses_.end() ? it->second : kIdle, b->takesTouches());
    }
    // Presses end in a second pass, after every button has read them, so buttons that share a name
    // all see the same press.
    for (auto& [name, press] : buttonPresses_) {
        if (press.began() && !FindButton(name)) WarnIfUnknown(name, false);
        press.EndSample();
    }
}

void TouchControls::SampleSticks() {
    static const ScriptedStick kIdle;
    for (TouchJoystick* s : sticks_) {
        const auto it = stickTouches_.find(s->identifier());
        const ScriptedStick& touch = it != stickTouches_.end() ? it->second : kIdle;
        // Read once, so the press sample and the axes below rest on the same answer.
        const bool takes = s->takesTouches();
        s->sample_ = PressSample::Next(s->sample_, touch.press, takes);
        if (s->sample_.held) {
            // While held, the stick takes the scripted position. After a release at {1, 0} it goes
            // to {0, 0}, or stays at {1, 0} if it does not return to its start; a stick that takes
            // no touches is zeroed either way.
            s->axes_ = touch.axes;
        } else if (!takes || s->returnToStartOnRelease()) {
            s->axes_ = Vector2::zero();
        }
    }
    for (auto& [name, touch] : stickTouches_) {
        // FindStick leaves out templates, so a touch whose name matches only a template's stick is
        // reported as unknown.
        if (touch.press.began() && !FindStick(name)) WarnIfUnknown(name, false);
        touch.press.EndSample();
    }
}

}  // namespace engine
