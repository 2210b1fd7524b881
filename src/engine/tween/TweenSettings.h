#pragma once
// A tween's timing as one record, so the game's presets can be applied in one call. The caller
// creates the tween with the end value it needs, then applies the rest:
//
//   ApplySettings(TweenFade(group, 1.0f, preset.Duration), settings).OnComplete(...);

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

struct TweenSettings {
    float duration = 0.0f;  // seconds per loop, or a speed when speedBased
    Ease ease = Ease::Unset;
    float delay = 0.0f;
    bool speedBased = false;
    bool relative = false;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
};

// Sets every field of `settings` on the tween (a no-op on an ended one) and returns the handle.
TweenHandle ApplySettings(TweenHandle tween, const TweenSettings& settings);

}  // namespace engine
