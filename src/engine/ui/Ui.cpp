/*
 * Queues taps on buttons and delivers them in the input phase. Tap stores a handle in the queue of
 * the current runtime's Ui module. OnInputPhase takes the whole queue, tests each button with
 * CheckTap and either logs why the tap is dropped or passes the button to Deliver, which runs the
 * pointer handlers and then the click event. Handlers may change the scene, so buttons and
 * components are held as Ref and tested again before use.
 */
#include "engine/ui/Ui.h"

#include <exception>
#include <string>

#include "engine/io/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
namespace {

// A handler that throws is logged and the tap goes on, as the engine does for any callback.
template <class F>
void Guarded(const char* step, const std::string& object, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(step) + " on " + object + " failed: " + e.what());
    }
}

}  // namespace

std::string_view TapBlockName(TapBlock block) {
    switch (block) {
        case TapBlock::None:
            return "none";
        case TapBlock::Destroyed:
            return "destroyed";
        case TapBlock::Inactive:
            return "inactive";
        case TapBlock::NotInteractable:
            return "not interactable";
        case TapBlock::GroupNotInteractable:
            return "a canvas group is not interactable";
        case TapBlock::GroupBlocksNoRaycasts:
            return "a canvas group does not block raycasts";
        case TapBlock::NoRaycastTarget:
            return "no raycast target";
    }
    // Reached only by a value outside the enumerators. Leaving out a default case lets compilers
    // warn when a new enumerator has no text here.
    return "?";
}

Ui& Ui::Current() { return Runtime::Current().Module<Ui>(); }

void Ui::Tap(Button& button) { Current().queue_.emplace_back(&button); }

size_t Ui::queuedTaps() { return Current().queue_.size(); }

// The first failing test decides the answer, so the order matters: a disabled button under a
// blocking group reports Inactive, not the group.
TapBlock Ui::CheckTap(const Button& button) {
    if (button.isPendingDestroy() || button.gameObject().isPendingDestroy()) return TapBlock::Destroyed;
    if (!button.isActiveAndEnabled()) return TapBlock::Inactive;
    if (!button.interactable()) return TapBlock::NotInteractable;
    // Climbs from the button's own object to the root. A group cannot override the ones above it,
    // and the nearest blocking group gives the reason.
    for (const SceneObject* o = &button.gameObject(); o; o = o->parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->interactable()) return TapBlock::GroupNotInteractable;
            if (!group->blocksRaycasts()) return TapBlock::GroupBlocksNoRaycasts;
        }
    }
    const Graphic* target = button.targetGraphic();
    if (!target || !target->isActiveAndEnabled() || !target->raycastTarget())
        return TapBlock::NoRaycastTarget;
    return TapBlock::None;
}

void Ui::OnInputPhase() {
    // Taps queued by the handlers below wait for the next frame.
    std::vector<Ref<Button>> taps;
    // The swap empties queue_ before any handler runs, so a Tap made by a handler cannot grow the
    // vector being walked.
    taps.swap(queue_);
    for (const Ref<Button>& ref : taps) {
        Button* button = ref.get();
        if (!button) {
            Log::Info("Tap dropped: its button was destroyed");
            continue;
        }
        // Tested at delivery rather than when queued, so a tap earlier in this loop that disables
        // a button also drops the later taps on it.
        const TapBlock block = CheckTap(*button);
        if (block != TapBlock::None) {
            Log::Info("Tap on " + button->gameObject().name() +
                      " dropped: " + std::string(TapBlockName(block)));
            continue;
        }
        Deliver(*button);
    }
}

void Ui::Deliver(Button& button) {
    const Ref<Button> ref(&button);
    // Name and position are copied now because a handler may destroy the button while later steps
    // still need them.
    const std::string name = button.gameObject().name();
    const Vector3 at = button.transform().position();
    const PointerEventData data{{at.x, at.y}};
    // Handlers may deactivate or destroy things: walk handles, and re-check before each step.
    std::vector<Ref<Component>> components;
    // The list is fixed before the first handler runs, so a component added by a handler gets
    // neither pointer event of this tap.
    for (const auto& c : button.gameObject().components()) components.emplace_back(c.get());
    for (const auto& c : components) {
        Component* component = c.get();
        if (!component || !component->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<PointerDownHandler*>(component)) {
            Guarded("OnPointerDown", name, [&] { handler->OnPointerDown(data); });
        }
    }
    // A second pass, so every pointer-down handler has run before the first pointer-up. A
    // component disabled in the first pass is skipped here.
    for (const auto& c : components) {
        Component* component = c.get();
        if (!component || !component->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<PointerUpHandler*>(component)) {
            Guarded("OnPointerUp", name, [&] { handler->OnPointerUp(data); });
        }
    }
    // The handle is tested first because CheckTap needs a live button. A pointer handler that
    // turns interactable off thus prevents the click.
    if (ref && CheckTap(*ref) == TapBlock::None) Guarded("Click", name, [&] { ref->onClick.Invoke(); });
}

}  // namespace engine
