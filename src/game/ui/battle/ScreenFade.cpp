/*
 * Hands the fade to GlobalInfo with the flag inverted, or runs the continuation synchronously when
 * the panel is null.
 */
#include "game/ui/battle/ScreenFade.h"

#include <utility>

#include "game/data/GlobalInfo.h"

namespace game {

void FadePanel(engine::CanvasGroup* panel, bool shown, std::function<void()> then) {
    if (panel == nullptr) {
        if (then) then();
        return;
    }
    GlobalInfo::I()->AnimFadePopup(panel, !shown, std::move(then));
}

}  // namespace game
