/*
 * Rescales the first segment to the skill's cost: 0.2 of 0.4 fills half.
 */
#include "game/battle/InputNormalSkill.h"

namespace game {

void InputNormalSkill::UpdateUI(float value, float costValue, bool isCurrentMpBar) {
    if (KIButtonSprite.get() == nullptr) return;
    FillRing(value < costValue && isCurrentMpBar ? value / costValue : 1.0f);
}

}  // namespace game
