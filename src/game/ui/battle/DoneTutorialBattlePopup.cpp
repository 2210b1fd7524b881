/*
 * Init stores the continuation and fades the panel in; Continue fades it out, then runs the
 * continuation and pops the popup.
 */
#include "game/ui/battle/DoneTutorialBattlePopup.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/battle/BattlePopupSteps.h"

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
    // A second tap during the fade-out stops here; Init clears the flag for the next opening.
    if (std::exchange(mClosing, true)) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    FadePanel(Holder.get(), false, [this] {
        // Emptied before the call, so the continuation cannot run twice.
        std::function<void()> action = std::exchange(mAction, {});
        if (action) action();
        Pop();
    });
}

}  // namespace game
