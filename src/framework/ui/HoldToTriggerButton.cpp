/*
 * Accumulates frame time in Update while a press is held and clicks the button through Invoke each
 * time RateTime has built up.
 */
#include "framework/ui/HoldToTriggerButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace brume {

void HoldToTriggerButton::Awake() { mButton = engine::Ref<engine::Button>(GetComponent<engine::Button>()); }

void HoldToTriggerButton::OnPointerDown(const engine::PointerEventData&) {
    mHoldingTime = 0.0f;
    mOnHold = ButtonInteractable();
}

void HoldToTriggerButton::OnPointerUp(const engine::PointerEventData&) { mOnHold = false; }

void HoldToTriggerButton::OnDisable() { mOnHold = false; }

void HoldToTriggerButton::Update() {
    if (!mOnHold || !ButtonInteractable()) return;
    mHoldingTime += static_cast<float>(engine::Time::deltaTime());
    if (mHoldingTime < RateTime) return;
    // Subtracting instead of zeroing carries the overshoot on: with RateTime 0.15, a count of 0.17
    // leaves 0.02 toward the next click.
    mHoldingTime -= RateTime;
    mButton->Invoke();
}

}  // namespace brume
