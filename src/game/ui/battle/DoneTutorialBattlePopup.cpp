#include "game/ui/battle/DoneTutorialBattlePopup.h"

#include <utility>

#include "game/shell/AudioManager.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/battle/ScreenFade.h"

namespace game {

void DoneTutorialBattlePopup::Awake() {
    ShowAreaEventNoel(AreaEventNoel.get());
    if (engine::Button* b = ContinueButton.get()) b->onClick.AddListener(this, [this] { Continue(); });
}

void DoneTutorialBattlePopup::Init(const brume::InitParams& initParams) {
    mClosing = false;
    mAction = ReadActionParam(initParams, 0, UIIdentifier);
    FadePanel(Holder.get(), true);
}

void DoneTutorialBattlePopup::Continue() {
    if (std::exchange(mClosing, true)) return;
    if (AudioManager::IsInstanceValid()) AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    FadePanel(Holder.get(), false, [this] {
        std::function<void()> action = std::exchange(mAction, {});
        if (action) action();
        Pop();
    });
}

}  // namespace game
