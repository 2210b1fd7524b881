#pragma once
// The timing of an animated value as designers set it on templates: the end values of the tween
// kinds, duration, ease, delay, speed-based and relative flags and the loops. Each user picks the
// end value its tween needs and applies the rest the same way, in one call:
//
//   preset.Apply(engine::TweenScale(icon->transform(), preset.V3End, preset.Duration));
//   preset.Apply(engine::TweenFade(*group, preset.V2End.x, preset.Duration)).OnComplete(done);
//
// Loops: endless when IsLoop is set, else TimePlay plays, each of loopType.

#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/rt/Reflect.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSettings.h"

namespace brume {

struct TweenPreset {
    engine::Vector3 V3End;  // three-component tweens (scales, positions)
    // Two-component tweens; the popup fade reads x as the shown alpha and y as the hidden one.
    engine::Vector2 V2End;
    std::int32_t IntEnd = 0;  // integer counters
    float FloatEnd = 0.0f;    // single values (alphas, scale factors)
    float Duration = 0.0f;    // seconds, or units per second when IsSpeedBased
    engine::Ease ease = engine::Ease::Unset;
    float Delay = 0.0f;  // seconds
    bool IsSpeedBased = false;
    bool IsRelative = false;  // the end is added to the start
    bool IsLoop = false;      // loops endlessly, whatever TimePlay says
    engine::LoopType loopType = engine::LoopType::Restart;
    std::int32_t TimePlay = 1;  // plays when IsLoop is not set

    ENGINE_REFLECT(V3End, V2End, IntEnd, FloatEnd, Duration, ease, Delay, IsSpeedBased, IsRelative, IsLoop,
                   loopType, TimePlay)

    // -1 (endless) when IsLoop, else TimePlay.
    int loops() const { return IsLoop ? -1 : TimePlay; }
    // The preset as the tween module's timing record.
    engine::TweenSettings settings() const;
    // Sets Duration, ease, Delay, the speed-based and relative flags and the loops on the tween; the
    // tween keeps the end value it was made with. Returns the handle for further settings.
    engine::TweenHandle Apply(engine::TweenHandle tween) const;
};

}  // namespace brume
