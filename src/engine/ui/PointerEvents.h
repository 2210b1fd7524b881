#pragma once
// Press-and-hold touches on UI, headless, beside Ui::Tap's one-frame taps: a finger goes down on a
// control, may slide off it and back on while it is held, and comes up.
//
//   PointerEvents::Press(button);     // next frame: pointer down on the button's object
//   h.RunFrames(30);                  // held for half a second
//   PointerEvents::Exit();            // the finger slides off
//   PointerEvents::Release();         // up; no click, since the finger is off the control
//
// Every call is queued and delivered in the input phase (F2) of the next frame, in queue order, so
// handlers run inside a frame as taps do. There is one finger: a press while another is held is
// dropped (and logged).
//
// A press reaches its object only where a tap would: on an object with a button, Ui::CheckTap; on
// any other object the same checks without the button's own (it exists and is active in hierarchy,
// every enabled canvas group above is interactable and blocks raycasts, a graphic on it is enabled
// and takes raycasts). What follows a press belongs to it: exit, enter and release reach the
// pressed object while it is active, whatever its flags say by then (a button made non-interactable
// while held still hears the finger come up). A release with the finger still on the object clicks
// it, when it can still be touched: the PointerClickHandler components, then the button's
// listeners. Click(object) is a press and release in one delivery, for objects that are not
// buttons (a text label with links).
//
// Enter and exit model a held finger sliding off and back on its control only; nothing hovers.

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RuntimeModule.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Ui.h"

namespace engine {

class Button;

class PointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEventData& data) = 0;

protected:
    ~PointerEnterHandler() = default;
};

class PointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEventData& data) = 0;

protected:
    ~PointerExitHandler() = default;
};

class PointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& data) = 0;

protected:
    ~PointerClickHandler() = default;
};

class PointerEvents final : public RuntimeModule {
public:
    // The finger goes down at the object's world position (or at `position`, a world position).
    static void Press(SceneObject& target);
    static void Press(SceneObject& target, Vector2 position);
    static void Press(Button& button);
    // The held finger slides off its object, or back on.
    static void Exit();
    static void Enter();
    // The held finger comes up.
    static void Release();
    // Down and up at once at `position` (a world position on the object).
    static void Click(SceneObject& target, Vector2 position);

    // Why a press on the object would be dropped now (None when it would get through).
    static TapBlock CheckTouch(const SceneObject& target);
    // The object the finger is held on after the last delivery, or null.
    static SceneObject* pressed();
    // Whether the held finger is on its object (false when nothing is held).
    static bool onPressed();

    void OnInputPhase() override;

private:
    enum class Kind { Press, Exit, Enter, Release, Click };
    struct Event {
        Kind kind;
        Ref<SceneObject> target;
        Vector2 position;
    };

    static PointerEvents& Current();
    void Queue(Event event) { queue_.push_back(std::move(event)); }
    void Deliver(const Event& event);
    void DeliverPress(SceneObject& target, Vector2 position);
    void DeliverSlide(bool enter);
    void DeliverRelease();

    std::vector<Event> queue_;
    Ref<SceneObject> pressed_;
    Vector2 position_;
    bool inside_ = false;
};

}  // namespace engine
