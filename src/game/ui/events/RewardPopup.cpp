#include "game/ui/events/RewardPopup.h"

#include <any>
#include <utility>

#include "game/data/GlobalInfo.h"

namespace game {
namespace {

template <class T>
T ParamAt(const brume::InitParams& params, std::size_t index) {
    if (index >= params.size()) return T{};
    const T* value = std::any_cast<T>(&params[index]);
    return value ? *value : T{};
}

}  // namespace

void RewardPopup::Awake() {
    if (engine::Button* button = btnContinue.get())
        button->onClick.AddListener(this, [this] { OnContinue(); });
}

void RewardPopup::Init(const brume::InitParams& initParams) {
    mReward = ParamAt<RewardData>(initParams, 0);
    mContinuation = ParamAt<std::function<void()>>(initParams, 1);
    mNameSkin = ParamAt<std::string>(initParams, 2);
    mClosing = false;
    GlobalInfo::I()->AnimFadePopup(canvasGroup.get(), false, {});
}

void RewardPopup::OnContinue() {
    // A second press while fading out would run the continuation, and so a reward chain's next
    // step, twice.
    if (std::exchange(mClosing, true)) return;
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        GlobalInfo::I()->AnimFadePopup(group, true, [this] { CloseAndContinue(); });
    } else {
        CloseAndContinue();
    }
}

void RewardPopup::CloseAndContinue() {
    std::function<void()> continuation = std::exchange(mContinuation, {});
    Pop();
    if (continuation) continuation();
}

}  // namespace game
