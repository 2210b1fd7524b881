/*
 * Simulates one finger on the UI. The static calls only queue events; the input phase takes the
 * whole queue and delivers it in order, each event going through Deliver to a press, slide or
 * release step. Those steps share the held object, its press position and whether the finger is
 * still on it. Handlers can change the scene at any point, so objects are held through Ref and
 * checked again between the stages of a release.
 */
#include "engine/ui/PointerEvents.h"

#include <exception>
#include <string>

#include "engine/io/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// The touch position is two-dimensional, so depth is dropped.
Vector2 WorldPositionOf(const SceneObject& target) {
    const Vector3 at = target.transform().position();
    return {at.x, at.y};
}

// Calls `call` on every enabled component of the object that is a Handler, as taps do. Handlers may
// deactivate or destroy things, so components are walked by handle and checked before each call;
// a handler that throws is logged and the others still run.
template <class Handler, class Call>
void Send(SceneObject& target, const char* step, Call&& call) {
    // The handles are collected first, so a handler that adds or removes components cannot disturb
    // the walk.
    std::vector<Ref<Component>> components;
    for (const auto& c : target.components()) components.emplace_back(c.get());
    // Copied up front, because a handler may destroy the target before an error message needs its
    // name.
    const std::string name = target.name();
    for (const auto& ref : components) {
        Component* component = ref.get();
        // Tested just before each call, so a component disabled by an earlier handler is skipped.
        if (!component || !component->isActiveAndEnabled()) continue;
        auto* handler = dynamic_cast<Handler*>(component);
        if (!handler) continue;
        try {
            call(*handler);
        } catch (const std::exception& e) {
            Log::Error(std::string(step) + " on " + name + " failed: " + e.what());
        }
    }
}

// The checks of a tap, for an object that may carry no button.
TapBlock CheckTouchWithoutButton(const SceneObject& target) {
    // The first failing check gives the reason: an object both pending destruction and inactive
    // reports Destroyed.
    if (target.isPendingDestroy()) return TapBlock::Destroyed;
    if (!target.activeInHierarchy()) return TapBlock::Inactive;
    // The walk starts at the object itself and goes up to the root; one refusing group at any
    // level is enough.
    for (const SceneObject* o = &target; o; o = o->parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->interactable()) return TapBlock::GroupNotInteractable;
            if (!group->blocksRaycasts()) return TapBlock::GroupBlocksNoRaycasts;
        }
    }
    for (const Graphic* graphic : target.GetComponents<Graphic>()) {
        if (graphic->isActiveAndEnabled() && graphic->raycastTarget()) return TapBlock::None;
    }
    // Reached when the object has no graphic, or when each one is disabled, inactive or ignores
    // raycasts.
    return TapBlock::NoRaycastTarget;
}

}  // namespace

PointerEvents& PointerEvents::Current() { return Runtime::Current().Module<PointerEvents>(); }

// The position is read now, so an object that moves before the next frame is still pressed at its
// old place.
void PointerEvents::Press(SceneObject& target) { Press(target, WorldPositionOf(target)); }

void PointerEvents::Press(SceneObject& target, Vector2 position) {
    Current().Queue({Kind::Press, Ref<SceneObject>(&target), position});
}

void PointerEvents::Press(Button& button) { Press(button.gameObject()); }

void PointerEvents::Exit() { Current().Queue({Kind::Exit, {}, {}}); }

void PointerEvents::Enter() { Current().Queue({Kind::Enter, {}, {}}); }

void PointerEvents::Release() { Current().Queue({Kind::Release, {}, {}}); }

// Queued as a single event, so no other queued event can fall between the press and its release.
void PointerEvents::Click(SceneObject& target, Vector2 position) {
    Current().Queue({Kind::Click, Ref<SceneObject>(&target), position});
}

// Decides whether a press gets through, and is asked again on release, before the click handlers
// and before the button's listeners.
TapBlock PointerEvents::CheckTouch(const SceneObject& target) {
    if (const Button* button = target.GetComponent<Button>()) return Ui::CheckTap(*button);
    return CheckTouchWithoutButton(target);
}

SceneObject* PointerEvents::pressed() { return Current().pressed_.get(); }

// The object is tested too, because the inside flag stays set if the held object is destroyed.
bool PointerEvents::onPressed() { return pressed() && Current().inside_; }

void PointerEvents::OnInputPhase() {
    // Events queued by the handlers below wait for the next frame.
    std::vector<Event> events;
    // Swapping also keeps the vector being walked from growing when a handler queues more.
    events.swap(queue_);
    for (const Event& event : events) Deliver(event);
}

void PointerEvents::Deliver(const Event& event) {
    switch (event.kind) {
        case Kind::Press:
        case Kind::Click: {
            SceneObject* target = event.target.get();
            if (!target) {
                Log::Info("Press dropped: its object was destroyed");
                return;
            }
            DeliverPress(*target, event.position);
            // When the touch checks refuse the press, nothing is held and the click ends without a
            // release.
            if (event.kind == Kind::Click && pressed_.get() == target) DeliverRelease();
            return;
        }
        case Kind::Exit:
            DeliverSlide(false);
            return;
        case Kind::Enter:
            DeliverSlide(true);
            return;
        case Kind::Release:
            DeliverRelease();
            return;
    }
}

void PointerEvents::DeliverPress(SceneObject& target, Vector2 position) {
    if (pressed_) {
        Log::Info("Press on " + target.name() + " dropped: a finger is already held on " + pressed_->name());
        return;
    }
    const TapBlock block = CheckTouch(target);
    if (block != TapBlock::None) {
        Log::Info("Press on " + target.name() + " dropped: " + std::string(TapBlockName(block)));
        return;
    }
    // The held state is complete before the down handlers run, so pressed() and onPressed()
    // already answer for this press inside them.
    pressed_ = Ref<SceneObject>(&target);
    position_ = position;
    inside_ = true;
    const PointerEventData data{position};
    Send<PointerDownHandler>(target, "OnPointerDown", [&](PointerDownHandler& h) { h.OnPointerDown(data); });
}

void PointerEvents::DeliverSlide(bool enter) {
    SceneObject* target = pressed_.get();
    // Sliding means nothing without a held finger, or onto where it already is.
    if (!target || inside_ == enter) return;
    // Recorded even when the object is inactive and its handlers are skipped, since a later
    // release reads this flag to decide on the click.
    inside_ = enter;
    if (!target->activeInHierarchy()) return;
    // Slides carry no position of their own, so handlers get the one from the press.
    const PointerEventData data{position_};
    if (enter) {
        Send<PointerEnterHandler>(*target, "OnPointerEnter",
                                  [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
    } else {
        Send<PointerExitHandler>(*target, "OnPointerExit",
                                 [&](PointerExitHandler& h) { h.OnPointerExit(data); });
    }
}

void PointerEvents::DeliverRelease() {
    // The state is copied and cleared before any handler runs: pressed() is null inside the up and
    // click handlers, and the finger is free even if the object is gone or inactive.
    const Ref<SceneObject> ref = pressed_;
    const bool inside = inside_;
    pressed_ = {};
    inside_ = false;
    SceneObject* target = ref.get();
    if (!target || !target->activeInHierarchy()) return;
    const PointerEventData data{position_};
    Send<PointerUpHandler>(*target, "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    // The up handlers may have destroyed or hidden the object, or made it untouchable.
    if (!inside || !ref || CheckTouch(*ref) != TapBlock::None) return;
    Send<PointerClickHandler>(*ref, "OnPointerClick",
                              [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    // The click handlers may have changed the object as well, so the button's listeners need a
    // fresh check.
    if (!ref || CheckTouch(*ref) != TapBlock::None) return;
    if (Button* button = ref->GetComponent<Button>()) {
        // A listener's exception is logged here, so the remaining events of this frame are still
        // delivered.
        try {
            button->onClick.Invoke();
        } catch (const std::exception& e) {
            Log::Error("Click on " + ref->name() + " failed: " + std::string(e.what()));
        }
    }
}

}  // namespace engine
