#pragma once
// An axis-aligned box in world space, as colliders report their extent: a centre and half sizes.
// Colliders are flat, so the z half size is 0 and the centre's z is the collider's own z.

#include "engine/math/Vector.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half of size

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
};

}  // namespace engine
