#pragma once
// The selection look the roster, skin and fusion grids share: the chosen tile grows to 1.1 and the
// one before it shrinks back to 1, each over 0.2 s with linear ease.

#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game::tile_selection {

inline constexpr float kSelectedScale = 1.1f;
inline constexpr float kScaleSeconds = 0.2f;

inline void ScaleTile(engine::Transform& tile, float scale) {
    engine::KillTweens(tile);
    engine::TweenScale(tile, scale, kScaleSeconds).SetEase(engine::Ease::Linear);
}

}  // namespace game::tile_selection
