/*
 * Fades a popup in and, on the first close request, fades it out, pops it and runs the stored
 * continuation. Open resets the state that Close and CloseAndContinue use up.
 */
#include "game/shell/ContinuationPopup.h"

#include <any>
#include <utility>

#include "game/data/GlobalInfo.h"

namespace game {

void ContinuationPopup::Awake() {
    if (engine::Button* button = btnClose.get()) button->onClick.AddListener(this, [this] { Close(); });
}

void ContinuationPopup::Open(const brume::InitParams& initParams, std::size_t continuationIndex) {
    // The pointer form of any_cast gives null for another type, so a bare lambda in the parameters
    // counts as no continuation.
    const auto* continuation = initParams.size() > continuationIndex
                                   ? std::any_cast<std::function<void()>>(&initParams[continuationIndex])
                                   : nullptr;
    mContinuation = continuation ? *continuation : std::function<void()>();
    mClosing = false;
    GlobalInfo::I()->AnimFadePopup(canvasGroup.get(), false, {});
}

void ContinuationPopup::Close() {
    if (std::exchange(mClosing, true)) return;
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        GlobalInfo::I()->AnimFadePopup(group, true, [this] { CloseAndContinue(); });
    } else {
        CloseAndContinue();
    }
}

void ContinuationPopup::CloseAndContinue() {
    // Moved to a local first, so the call after Pop needs no member of this popup.
    std::function<void()> continuation = std::exchange(mContinuation, {});
    Pop();
    if (continuation) continuation();
}

}  // namespace game
