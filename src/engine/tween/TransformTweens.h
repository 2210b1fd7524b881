#pragma once
// Tweens of a transform. Each is bound to the transform's object, so KillTweens(transform) and
// KillTweens(object) stop them alike. Durations are seconds per loop (a speed when speed-based).

#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// Local position: the whole vector, or one axis with the others left as they are at each step.
TweenHandle TweenLocalMove(Transform& transform, Vector3 end, float duration);
TweenHandle TweenLocalMoveX(Transform& transform, float endX, float duration);
TweenHandle TweenLocalMoveY(Transform& transform, float endY, float duration);
// World position. For an ease chosen by name: .SetEase(EaseFromName(name)).
TweenHandle TweenMove(Transform& transform, Vector3 end, float duration);

// Local scale to a vector, or to the same factor on every axis.
TweenHandle TweenScale(Transform& transform, Vector3 end, float duration);
TweenHandle TweenScale(Transform& transform, float end, float duration);
// Scale to `first`, then to `second`, repeated endlessly; each loop restarts from the scale the
// transform had when the tween started. The tween's ease shapes each of the two steps; speed-based
// and relative do not apply.
TweenHandle TweenScaleSequence(Transform& transform, Vector3 first, float firstDuration, Vector3 second,
                               float secondDuration);

// Local jump to `end`: the tween's ease shapes the travel, while `jumps` hops of height `power`
// (on local y, over the straight path) divide the same eased time equally. Fewer than one jump
// means one.
TweenHandle TweenLocalJump(Transform& transform, Vector3 end, float power, int jumps, float duration);

// Local rotation about z to `endZ` degrees, the x and y angles held as they were at the start. The
// angle is not wrapped: from 350 to 10 turns back 340 degrees; relative +180 turns half a circle.
TweenHandle TweenLocalRotateZ(Transform& transform, float endZ, float duration);

}  // namespace engine
