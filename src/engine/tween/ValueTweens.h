#pragma once
// A plain float driven through a getter and a setter (a slow-time fade, a volume fade). With a
// target, the tween belongs to it for kill, pause and the destroyed-target rule; without one it
// belongs to nobody and ends only by itself or through its handle.

#include <functional>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

TweenHandle TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration);
TweenHandle TweenFloat(const TweenTarget& target, std::function<float()> getter,
                       std::function<void(float)> setter, float end, float duration);

}  // namespace engine
