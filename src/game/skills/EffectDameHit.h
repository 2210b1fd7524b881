#pragma once
// The floating damage number over a fighter that took damage: a world-space label that fades in,
// grows and jumps away, then hides.

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"
#include "framework/ui/TweenPreset.h"
#include "game/skills/BaseEffect.h"

namespace game {

class EffectDameHit : public BaseEffect {
public:
    engine::Ref<engine::Label> DameText;  // a world-space label (WorldLabel) in the effect
    // Timing of the number's animation; its end vector is both the scale reached and the range of
    // the random jump, its integer end the number of hops.
    brume::TweenPreset valueDame;
    engine::Vector3 minMaxRandomJump;       // not read
    engine::Vector2 minMaxRandomPowerJump;  // bounds of the random jump height

    ENGINE_REFLECT_DERIVED(BaseEffect, DameText, valueDame, minMaxRandomJump, minMaxRandomPowerJump)

    // Shows `dame`: fades the label in over half the preset's time while it grows to the end vector
    // and jumps to a random point, then hides. The jump's draws only change how it looks, so they
    // come from the cosmetic random stream.
    virtual void SetData(int dame);

private:
    // The preset's ease, delay and speed-based and relative flags on `tween`, without its loops.
    engine::TweenHandle WithTiming(engine::TweenHandle tween) const;
};

}  // namespace game
