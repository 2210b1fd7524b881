/*
 * Passes the first segment's fill on unscaled; above the cost or later, it's full.
 */
#include "game/battle/InputUltimate.h"

namespace game {

void InputUltimate::UpdateUI(float value, float costValue, bool isCurrentMpBar) {
    if (ULTIMATEButtonSprite.get() == nullptr) return;
    FillRing(value <= costValue && isCurrentMpBar ? value : 1.0f);
}

}  // namespace game
