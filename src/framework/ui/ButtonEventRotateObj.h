#pragma once
// The drag-to-turn area over a fighter preview of the main menu: a button on a raw image showing
// the preview. While a finger is held on it, each frame turns the preview's model about the world's
// vertical axis through the model's own position by -("Mouse X" x rotSpeed) radians, so dragging
// right turns it one way, left the other, faster for faster drags.
//
// At its creation it binds to player one's preview when its raw image shows the texture named
// "FighterAnimP1", else to player two's. The previews belong to the game's main menu; the game
// tells the widget where to find them once, at start-up, through SetPreviewLookup.

#include <functional>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RawImage.h"

namespace brume {

class ButtonEventRotateObj : public engine::Button,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler {
public:
    // The preview component of player one (true) or two (false), a RotatablePreview; null when
    // there is none yet.
    using PreviewLookup = std::function<engine::Component*(bool isFighterP1)>;
    // Wiring, set once by the game's registration; not run-time state, so no reset clears it.
    static void SetPreviewLookup(PreviewLookup lookup);

    static constexpr const char* kPlayerOneTexture = "FighterAnimP1";

    engine::Ref<engine::Component> changeFighterItem;  // the preview it turns
    bool isFighterP1 = true;
    engine::Ref<engine::RawImage> rawImage;
    float rotSpeed = 20.0f;
    bool isSelect = false;  // a finger is held on it

    template <class V>
    void Reflect(V& v) {
        engine::Button::Reflect(v);
        v("rotSpeed", rotSpeed);
    }

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace brume
