/*
 * Packs the preset's fields into one settings record and applies it to a tween.
 */
#include "framework/ui/TweenPreset.h"

namespace brume {

engine::TweenSettings TweenPreset::settings() const {
    engine::TweenSettings s;
    s.duration = Duration;
    s.ease = ease;
    s.delay = Delay;
    s.speedBased = IsSpeedBased;
    s.relative = IsRelative;
    // IsLoop wins here: with TimePlay 3 it still gives -1.
    s.loops = loops();
    s.loopType = loopType;
    return s;
}

engine::TweenHandle TweenPreset::Apply(engine::TweenHandle tween) const {
    return engine::ApplySettings(std::move(tween), settings());
}

}  // namespace brume
