/*
 * Builds the world rectangle; size 2 by 1 at scale 3 gives half sizes 3 and 1.5.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

Shape2D BoxCollider2D::ShapeAt(const Placement& p) const {
    return OrientedBox{p.center,
                       p.axisX,
                       p.axisY,
                       {std::abs(size_.x) * p.scale.x * 0.5f, std::abs(size_.y) * p.scale.y * 0.5f}};
}

}  // namespace engine
