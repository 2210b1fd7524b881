#pragma once
// Touches on UI, headless. Ui::Tap(button) queues a tap, delivered in the input phase (F2) of the
// next frame, so handlers run inside a frame and what they destroy or start follows the frame order.
// Queued taps are delivered in the order they were queued; a tap queued while taps are delivered
// waits for the next frame.
//
// At delivery a tap reaches the button only where a touch would (TapCheck): the button still
// exists, is enabled on an object active in hierarchy and interactable; every enabled canvas group
// on its object or above is interactable and blocks raycasts; and its target graphic is enabled
// with raycast target on. Otherwise the tap is dropped (and logged). A delivered tap runs pointer
// down, then pointer up, on the button's object (PointerHandlers.h), then the click listeners, if
// the button can still be touched by then.
//
// Geometry is not modelled: what lies above a button on screen never blocks it.

#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/RuntimeModule.h"

namespace engine {

class Button;

enum class TapBlock {
    None,
    Destroyed,
    Inactive,         // object inactive in hierarchy, or the button disabled
    NotInteractable,  // the button's own flag
    GroupNotInteractable,
    GroupBlocksNoRaycasts,
    NoRaycastTarget,  // no target graphic, a disabled one, or raycast target off
};

std::string_view TapBlockName(TapBlock block);

class Ui final : public RuntimeModule {
public:
    static void Tap(Button& button);
    // Why a tap on the button would be dropped now (None when it would get through).
    static TapBlock CheckTap(const Button& button);
    static size_t queuedTaps();

    void OnInputPhase() override;

private:
    static Ui& Current();
    void Deliver(Button& button);

    std::vector<Ref<Button>> queue_;
};

}  // namespace engine
