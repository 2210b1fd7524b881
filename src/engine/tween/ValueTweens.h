#pragma once
// A plain float driven through a getter and a setter (a slow-time fade, a volume fade). With a
// target, the tween belongs to it for kill, pause and the destroyed-target rule; without one it
// belongs to nobody and ends only by itself or through its handle. The getter and setter are kept
// in the tween as they are, so lambdas capturing handles cost no allocation of their own.

#include <utility>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/ValueTween.h"

namespace engine {

template <class Get, class Set>
TweenHandle TweenFloat(const TweenTarget& target, Get getter, Set setter, float end, float duration) {
    return TweenManager::Current().Make<ValueTween<float, Get, Set>>(target, std::move(getter),
                                                                     std::move(setter), end, duration);
}

template <class Get, class Set>
TweenHandle TweenFloat(Get getter, Set setter, float end, float duration) {
    return TweenFloat(TweenTarget(), std::move(getter), std::move(setter), end, duration);
}

}  // namespace engine
