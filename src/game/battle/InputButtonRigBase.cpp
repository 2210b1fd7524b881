/*
 * Runs the ring and icon tweens shared by the skill buttons. A subclass's UpdateUI calls FillRing,
 * whose completion starts the icon cross-fade, while Update separately copies the button's alpha
 * to the whole group.
 */
#include "game/battle/InputButtonRigBase.h"

#include "engine/input/TouchButton.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"

namespace game {

void InputButtonRigBase::UpdateUI(float /*value*/, float /*costValue*/, bool /*isCurrentMpBar*/) {}

void InputButtonRigBase::Update() {
    const engine::TouchButton* button = KitButton();
    engine::CanvasGroup* group = CanvasGroup.get();
    if (button != nullptr && group != nullptr) group->SetAlpha(button->imageColor().a);
}

void InputButtonRigBase::FillRing(float end) {
    engine::Image* ring = IconBGFull.get();
    if (ring == nullptr) return;
    // A fill still running is dropped with its icon change, so the icons follow the last update.
    engine::KillTweens(ring);
    // Decided from the target now and captured by value, so the completion doesn't depend on the
    // ring's state.
    const bool full = end >= 1.0f;
    valueAnimFull.Apply(engine::TweenFillAmount(*ring, end, valueAnimFull.Duration))
        .OnComplete([self = engine::Ref<InputButtonRigBase>(this), full] {
            // The reference is resolved when the fill ends, so a display that is gone by then is
            // skipped.
            if (InputButtonRigBase* button = self.get()) button->PlayAnimStatusIcon(full);
        });
}

void InputButtonRigBase::PlayAnimStatusIcon(bool status) {
    engine::Image* active = IconActive.get();
    engine::Image* inactive = IconDeactive.get();
    if (active == nullptr || inactive == nullptr) return;
    // Stops an opposite fade still running, which would otherwise fight over the same alpha.
    engine::KillTweens(active);
    valueAnimFullIcon.Apply(engine::TweenFade(*active, status ? 1.0f : 0.0f, valueAnimFullIcon.Duration));
    engine::KillTweens(inactive);
    valueAnimFullIcon.Apply(engine::TweenFade(*inactive, status ? 0.0f : 1.0f, valueAnimFullIcon.Duration));
}

}  // namespace game
