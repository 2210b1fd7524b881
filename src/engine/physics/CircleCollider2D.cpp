/*
 * Builds the world circle; radius 0.5 at scale 2 by 3 gives 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

Shape2D CircleCollider2D::ShapeAt(const Placement& p) const {
    return Circle{p.center, std::abs(radius_) * std::max(p.scale.x, p.scale.y)};
}

}  // namespace engine
