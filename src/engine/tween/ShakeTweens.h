#pragma once
// A rotation shake: the transform's local rotation jitters around where it stood when the shake
// started and comes back to exactly that rotation at the end of every loop.
//
//   TweenShakeRotation(die->transform(), 1.0f, {90, 90, 90}, 10, 90, true, rt.cosmeticRandom())
//       .SetPhysicsStep().OnComplete([this] { ReadFace(); });
//
// The shake visits round(vibrato x duration) points (at least two), evenly spaced in eased time,
// then returns to the start. Each point is an Euler offset in degrees: a direction times
// `strength` (per axis), the first direction drawn at random and each next one the opposite of the
// last turned by a random angle of up to `randomness` degrees. With `fadeOut` the points shrink
// linearly towards the end. The points are drawn from `random` when the start is captured, so a
// seeded source gives the same shake; speed-based and relative do not apply.

#include "engine/math/Vector.h"
#include "engine/rt/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

TweenHandle TweenShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato,
                               float randomness, bool fadeOut, Random& random);

}  // namespace engine
