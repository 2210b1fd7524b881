#include "game/ui/roster/RemoveAdsPopup.h"

#include <any>
#include <utility>

#include "game/data/GlobalInfo.h"

namespace game {

void RemoveAdsPopup::Awake() {
    if (engine::Button* button = btnClose.get()) button->onClick.AddListener(this, [this] { Close(); });
}

void RemoveAdsPopup::Init(const brume::InitParams& initParams) {
    const auto* continuation =
        initParams.size() > 0 ? std::any_cast<std::function<void()>>(&initParams[0]) : nullptr;
    mContinuation = continuation ? *continuation : std::function<void()>();
    mClosing = false;
    GlobalInfo::I()->AnimFadePopup(canvasGroup.get(), false, {});
}

void RemoveAdsPopup::Close() {
    if (std::exchange(mClosing, true)) return;
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        GlobalInfo::I()->AnimFadePopup(group, true, [this] { CloseAndContinue(); });
    } else {
        CloseAndContinue();
    }
}

void RemoveAdsPopup::CloseAndContinue() {
    std::function<void()> continuation = std::exchange(mContinuation, {});
    Pop();
    if (continuation) continuation();
}

}  // namespace game
