#pragma once
// Hold-to-repeat, beside a button: while a finger holds the button and it is interactable, every
// RateTime seconds of game time held clicks the button once more (at most one extra click per
// frame), on top of the button's own click when the finger comes up. A button that turns
// non-interactable while held stops repeating at once; the time held then stands still. Hiding the
// button ends the hold, since a hidden button never hears the finger come up.

#include "engine/rt/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"

namespace brume {

class HoldToTriggerButton : public engine::Behaviour,
                            public engine::PointerDownHandler,
                            public engine::PointerUpHandler {
public:
    float RateTime = 0.15f;  // seconds between repeated clicks

    ENGINE_REFLECT(RateTime)

    bool onHold() const { return mOnHold; }
    float holdingTime() const { return mHoldingTime; }

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    bool ButtonInteractable() const { return mButton && mButton->interactable(); }

    engine::Ref<engine::Button> mButton;
    bool mOnHold = false;
    float mHoldingTime = 0.0f;  // seconds held since the last repeated click
};

}  // namespace brume
