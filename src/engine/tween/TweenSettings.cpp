/*
 * Copies a settings record onto a tween, the duration through the raw pointer because the handle
 * has no setter for it.
 */
#include "engine/tween/TweenSettings.h"

namespace engine {

TweenHandle ApplySettings(TweenHandle tween, const TweenSettings& settings) {
    if (Tween* t = tween.get()) t->SetDuration(settings.duration);
    tween.SetEase(settings.ease)
        .SetDelay(settings.delay)
        .SetSpeedBased(settings.speedBased)
        .SetRelative(settings.relative)
        .SetLoops(settings.loops, settings.loopType);
    return tween;
}

}  // namespace engine
