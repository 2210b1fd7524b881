#pragma once
// The full-screen loading overlay of the screen stack: a dimmed background and an animated
// "Loading." label. The stack creates it on the first CanvasManager::ShowSystemLoadingPopup, beside
// the layer root so that it draws above every layer, and only shows and hides it from then on; it is
// never pushed. While it shows, the stack ignores the back key.

#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIMenu.h"

namespace brume {

class SystemLoadingPopup : public BaseUIMenu {
public:
    static constexpr const char* kObjectName = "SystemLoadingPopup";
    // The label's size on a 1080-pixel screen side, scaled with the smaller side of the "UI" root.
    static constexpr float kFontSize = 80.0f;
    static constexpr float kReferenceSide = 1080.0f;

    engine::Label* waitText() const { return mWaitText.get(); }

protected:
    // Builds the "Background" image and the "WaitText" label.
    void Awake() override;
    // Keeps the overlay above its siblings and animates the label's points.
    void Update() override;

private:
    engine::Ref<engine::Label> mWaitText;
};

}  // namespace brume
