/*
 * Starts float tweens whose callables are held as std::function, the default adapter types of
 * ValueTween; both are moved on to the current manager, and the getter runs only when the start is
 * captured, not here.
 */
#include "engine/tween/ValueTweens.h"

#include <memory>

#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {

TweenHandle TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration) {
    return TweenFloat(TweenTarget(), std::move(getter), std::move(setter), end, duration);
}

TweenHandle TweenFloat(const TweenTarget& target, std::function<float()> getter,
                       std::function<void(float)> setter, float end, float duration) {
    return TweenManager::Current().Make<ValueTween<float>>(target, std::move(getter), std::move(setter), end,
                                                           duration);
}

}  // namespace engine
