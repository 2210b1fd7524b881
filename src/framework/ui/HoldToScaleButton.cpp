/*
 * Turns pointer events into scale changes, with mOnHold deciding whether enter and exit have an
 * effect. Awake captures the resting scale that ShowBase and OnPointerExit restore.
 */
#include "framework/ui/HoldToScaleButton.h"

#include "engine/scene/Transform.h"

namespace brume {

void HoldToScaleButton::Awake() {
    mBaseScale = transform().localScale();
    mButton = engine::Ref<engine::Button>(GetComponent<engine::Button>());
}

void HoldToScaleButton::OnPointerDown(const engine::PointerEventData&) {
    mOnHold = ButtonInteractable();
    if (mOnHold) transform().SetLocalScale(ScaleValue);
}

void HoldToScaleButton::OnPointerUp(const engine::PointerEventData&) { ShowBase(); }

void HoldToScaleButton::OnPointerEnter(const engine::PointerEventData&) {
    if (mOnHold) transform().SetLocalScale(ScaleValue);
}

// The hold survives the exit, so OnPointerEnter can grow the button again; ShowBase or a new press
// on a non-interactable button clears it.
void HoldToScaleButton::OnPointerExit(const engine::PointerEventData&) {
    if (mOnHold) transform().SetLocalScale(mBaseScale);
}

void HoldToScaleButton::OnDisable() { ShowBase(); }

void HoldToScaleButton::ShowBase() {
    mOnHold = false;
    transform().SetLocalScale(mBaseScale);
}

}  // namespace brume
