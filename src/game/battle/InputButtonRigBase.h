#pragma once
// The energy display of a skill button on the battle screen: a ring that fills towards the skill's
// cost, and a ready icon that fades in over the not-ready one once the ring is full. The whole
// display fades with the kit's button it sits on. The fighter's panel calls UpdateUI each time the
// player's energy changes.

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ui/BaseUIComp.h"
#include "framework/ui/TweenPreset.h"

namespace engine {
class TouchButton;
}

namespace game {

class InputButtonRigBase : public brume::BaseUIComp {
public:
    engine::Ref<engine::Image> IconBGFull;    // the energy ring (its fill)
    engine::Ref<engine::Image> IconActive;    // ready
    engine::Ref<engine::Image> IconDeactive;  // not ready
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    brume::TweenPreset valueAnimFullIcon;  // the icon cross-fade
    brume::TweenPreset valueAnimFull;      // the ring fill

    ENGINE_REFLECT(IconBGFull, IconActive, IconDeactive, CanvasGroup, valueAnimFullIcon, valueAnimFull)

    // `value`: the fill (0..1) of the energy bar segment filling now; `costValue`: the skill's cost
    // over the ultimate's; `isCurrentMpBar`: the filling segment is the first. Nothing here.
    virtual void UpdateUI(float value, float costValue, bool isCurrentMpBar);
    // Fades the ready icon in and the not-ready one out (status), or the other way round.
    void PlayAnimStatusIcon(bool status);

protected:
    // Copies the alpha of the kit button's image into the display, each frame.
    void Update() override;
    // The kit button the display sits on; none in the base.
    virtual const engine::TouchButton* KitButton() const { return nullptr; }
    // Fills the ring to `end`; once it is there, shows the ready icon when the ring is full.
    void FillRing(float end);
};

}  // namespace game
