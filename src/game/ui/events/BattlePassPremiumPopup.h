#pragma once
// The premium battle-pass offer at "Popup/BattlePassPremiumPopup".
// In this form it only fades in, and its close button or the back key fades it out, closes it and
// runs its continuation; the offer itself arrives with the screen's own work.
//
// Parameters: [continuation or empty].

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/BaseUIMenu.h"

namespace game {

class BattlePassPremiumPopup : public brume::BaseUIMenu {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;  // the content that fades
    engine::Ref<engine::Button> btnClose;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, canvasGroup, btnClose)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override { Close(); }
    // Fades out, closes and runs the continuation, once per opening.
    void Close();

protected:
    void Awake() override;

private:
    void CloseAndContinue();

    std::function<void()> mContinuation;
    bool mClosing = false;
};

}  // namespace game
