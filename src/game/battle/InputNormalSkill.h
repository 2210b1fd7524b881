#pragma once
// The normal skill's button display: its ring fills towards the normal skill's share of a segment
// of the energy bar, and it is ready once that share is reached (or a later segment is filling).

#include "engine/input/TouchButton.h"
#include "game/battle/InputButtonRigBase.h"

namespace game {

class InputNormalSkill : public InputButtonRigBase {
public:
    engine::Ref<engine::TouchButton> KIButtonSprite;  // the kit's "KI" button

    ENGINE_REFLECT_DERIVED(InputButtonRigBase, KIButtonSprite)

    void UpdateUI(float value, float costValue, bool isCurrentMpBar) override;

protected:
    const engine::TouchButton* KitButton() const override { return KIButtonSprite.get(); }
};

}  // namespace game
