#pragma once
// The ultimate's button display: its ring follows the first segment of the energy bar (one
// ultimate's cost wide) and it is ready once that segment is full.

#include "engine/input/TouchButton.h"
#include "game/battle/InputButtonRigBase.h"

namespace game {

class InputUltimate : public InputButtonRigBase {
public:
    engine::Ref<engine::TouchButton> ULTIMATEButtonSprite;  // the kit's "ULTIMATE" button

    ENGINE_REFLECT_DERIVED(InputButtonRigBase, ULTIMATEButtonSprite)

    void UpdateUI(float value, float costValue, bool isCurrentMpBar) override;

protected:
    const engine::TouchButton* KitButton() const override { return ULTIMATEButtonSprite.get(); }
};

}  // namespace game
