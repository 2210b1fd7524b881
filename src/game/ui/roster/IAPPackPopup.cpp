#include "game/ui/roster/IAPPackPopup.h"

#include <any>
#include <utility>

#include "game/data/GlobalInfo.h"

namespace game {

void IAPPackPopup::Awake() {
    if (engine::Button* button = btnClose.get()) button->onClick.AddListener(this, [this] { Close(); });
}

void IAPPackPopup::Init(const brume::InitParams& initParams) {
    const std::string* pack = initParams.empty() ? nullptr : std::any_cast<std::string>(&initParams[0]);
    mPackName = pack ? *pack : std::string();
    const auto* continuation =
        initParams.size() > 1 ? std::any_cast<std::function<void()>>(&initParams[1]) : nullptr;
    mContinuation = continuation ? *continuation : std::function<void()>();
    mClosing = false;
    GlobalInfo::I()->AnimFadePopup(canvasGroup.get(), false, {});
}

void IAPPackPopup::Close() {
    if (std::exchange(mClosing, true)) return;
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        GlobalInfo::I()->AnimFadePopup(group, true, [this] { CloseAndContinue(); });
    } else {
        CloseAndContinue();
    }
}

void IAPPackPopup::CloseAndContinue() {
    std::function<void()> continuation = std::exchange(mContinuation, {});
    Pop();
    if (continuation) continuation();
}

}  // namespace game
