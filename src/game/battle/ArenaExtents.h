#pragma once
// The playing extents of an arena from its four edges, as the battle manager, the arena and the
// camera take them: width right - left, height sky - ground. The older forms, which add the edges'
// absolute values, give the same only for an arena that straddles the origin (left <= 0 <= right,
// ground <= 0 <= sky); on any other they were wrong, which `StraddlesOrigin` lets the load report.

#include "engine/math/Vector.h"

namespace game {

struct ArenaExtents {
    float left = 0.0f;
    float right = 0.0f;
    float sky = 0.0f;
    float ground = 0.0f;

    float width() const { return right - left; }
    float height() const { return sky - ground; }
    engine::Vector3 center() const { return {(left + right) / 2.0f, (ground + sky) / 2.0f, 0.0f}; }
    engine::Vector3 size(float depth) const { return {width(), height(), depth}; }
    bool StraddlesOrigin() const { return left <= 0.0f && right >= 0.0f && ground <= 0.0f && sky >= 0.0f; }
};

}  // namespace game
