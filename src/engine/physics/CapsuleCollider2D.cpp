/*
 * Builds the world capsule as a segment and a radius.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

Shape2D CapsuleCollider2D::ShapeAt(const Placement& p) const {
    const float radius = std::abs(size_.x) * p.scale.x * 0.5f;
    const float halfHeight = std::abs(size_.y) * p.scale.y * 0.5f;
    // Size 0.5 by 1 at scale 1 reaches 0.25 each way.
    const Vector2 reach = p.axisY * std::max(halfHeight - radius, 0.0f);
    return Capsule{p.center - reach, p.center + reach, radius};
}

}  // namespace engine
