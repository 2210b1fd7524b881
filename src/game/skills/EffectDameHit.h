#pragma once
// The floating damage number over a fighter that took damage.

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"
#include "framework/ui/TweenPreset.h"
#include "game/skills/BaseEffect.h"

namespace game {

class EffectDameHit : public BaseEffect {
public:
    engine::Ref<engine::Label> DameText;
    brume::TweenPreset valueDame;           // timing of the number's animation
    engine::Vector3 minMaxRandomJump;       // not read
    engine::Vector2 minMaxRandomPowerJump;  // bounds of the random jump height

    ENGINE_REFLECT_DERIVED(BaseEffect, DameText, valueDame, minMaxRandomJump, minMaxRandomPowerJump)

    // Shows `dame` as the number.
    virtual void SetData(int dame);
};

}  // namespace game
