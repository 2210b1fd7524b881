#pragma once
// Press-to-grow, beside a button: while a finger holds the button it shows at ScaleValue (an
// absolute scale), back at the scale it was created with when the finger slides off, grown again
// when it slides back on, and back for good when the finger comes up or the component is
// disabled. A button that is not interactable when pressed does not grow.

#include "engine/math/Vector.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/PointerHandlers.h"

namespace brume {

class HoldToScaleButton : public engine::Behaviour,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler,
                          public engine::PointerEnterHandler,
                          public engine::PointerExitHandler {
public:
    engine::Vector3 ScaleValue{1.2f, 1.2f, 1.2f};

    ENGINE_REFLECT(ScaleValue)

    bool onHold() const { return mOnHold; }

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnPointerEnter(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    bool ButtonInteractable() const { return mButton && mButton->interactable(); }
    void ShowBase();

    engine::Vector3 mBaseScale = engine::Vector3::one();
    bool mOnHold = false;
    engine::Ref<engine::Button> mButton;
};

}  // namespace brume
