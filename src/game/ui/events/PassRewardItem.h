#pragma once
// One multiplier cell of the win screen's wheel: "X" and its multiplier, and a highlight whose alpha
// shows whether the arrow's zone lights it. A cell designed with 4 or more pays 5 instead of 4 once
// the win screen has been declined a multiple of three times in a row (until an advertisement
// reward clears it).

#include <cstdint>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIComp.h"

namespace game {

class PassRewardItem : public brume::BaseUIComp {
public:
    engine::Ref<engine::Image> Outline;  // the highlight; alpha 1 lit, 0 unlit
    engine::Ref<engine::Label> PassText;
    std::int32_t MultiReward = 1;  // designers' value; 4 or more is rewritten to 4 or 5

    ENGINE_REFLECT(Outline, PassText, MultiReward)

    // Records the cell's position; a cell of 4 or more takes the current top multiplier.
    void SetData(std::int32_t index);
    // Fades the highlight to lit (1) or unlit (0).
    void UpdateUI(bool status);
    // A pulsing highlight: to 1, then to 0.5 with the preset's loops.
    void UpdateSelected();

    std::int32_t GetMultiReward() const { return MultiReward; }
    std::int32_t indexSelect() const { return mIndexSelect; }

protected:
    void Awake() override;

private:
    std::int32_t mIndexSelect = 0;
};

}  // namespace game
