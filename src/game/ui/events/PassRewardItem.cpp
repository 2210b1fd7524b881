/*
 * Drives one wheel cell: SetData fixes its multiplier and label, while UpdateUI and UpdateSelected
 * animate the outline's alpha. Both animations end the outline's running tweens first, so the
 * latest call decides the highlight.
 */
#include "game/ui/events/PassRewardItem.h"

#include <string>

#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "game/data/GlobalInfo.h"
#include "game/ui/battle/WinPopup.h"

namespace game {

void PassRewardItem::Awake() {
    if (engine::Image* outline = Outline.get()) {
        engine::Color color = outline->color();
        color.a = 0.0f;
        outline->SetColor(color);
    }
}

void PassRewardItem::SetData(std::int32_t index) {
    mIndexSelect = index;
    // Cells below 4 leave here with their designed value and text untouched.
    if (MultiReward < 4) return;
    // The zero test is needed because 0 % 3 is also 0; counts of 3, 6 or 9 set the flag.
    if (!GlobalInfo::IsX5() && WinPopup::CounterNoThanks != 0 && WinPopup::CounterNoThanks % 3 == 0)
        GlobalInfo::SetIsX5(true);
    MultiReward = GlobalInfo::MuitipRewardXN();
    if (engine::Label* text = PassText.get()) text->SetText("X" + std::to_string(MultiReward));
}

void PassRewardItem::UpdateUI(bool status) {
    engine::Image* outline = Outline.get();
    if (outline == nullptr) return;
    const brume::TweenPreset& preset = GlobalInfo::I()->valueRandomReward;
    engine::KillTweens(*outline);
    preset.Apply(engine::TweenFade(*outline, status ? 1.0f : 0.0f, preset.Duration)).SetLoops(1);
}

void PassRewardItem::UpdateSelected() {
    engine::Image* outline = Outline.get();
    if (outline == nullptr) return;
    // Copied by value, like the Ref below, because the completion callback runs after this method
    // has returned.
    const brume::TweenPreset preset = GlobalInfo::I()->valueRandomReward;
    engine::KillTweens(*outline);
    engine::Ref<engine::Image> target = outline;
    preset.Apply(engine::TweenFade(*outline, 1.0f, preset.Duration)).SetLoops(1).OnComplete([target, preset] {
        if (engine::Image* image = target.get())
            preset.Apply(engine::TweenFade(*image, 0.5f, preset.Duration));
    });
}

}  // namespace game
