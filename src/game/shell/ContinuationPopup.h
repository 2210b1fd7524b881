#pragma once
// A popup that fades in, and whose close button or back key fades it out, closes it and runs the
// continuation it was opened with. The offer popups use it until their offers are built.

#include <cstddef>
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/BaseUIMenu.h"

namespace game {

class ContinuationPopup : public brume::BaseUIMenu {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;  // the content that fades
    engine::Ref<engine::Button> btnClose;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, canvasGroup, btnClose)

    // Parameters: [continuation or empty].
    void Init(const brume::InitParams& initParams) override { Open(initParams, 0); }
    void HandleSafeChoice() override { Close(); }
    // Fades out, closes and runs the continuation, once per opening.
    void Close();

protected:
    void Awake() override;
    // Takes the continuation at `continuationIndex` of the parameters and fades in.
    void Open(const brume::InitParams& initParams, std::size_t continuationIndex);

private:
    void CloseAndContinue();

    std::function<void()> mContinuation;
    bool mClosing = false;
};

}  // namespace game
