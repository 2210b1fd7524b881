#pragma once
// Collision shapes on the x-y plane, in world units. A collider answers one of these for its
// transform as it is now; the queries test them against rays and boxes. Every shape is closed: a
// point on its outline belongs to it.

#include <algorithm>
#include <variant>

#include "engine/math/Vector.h"

namespace engine {

// An axis-aligned rectangle given by its corners.
struct Aabb {
    Vector2 min;
    Vector2 max;

    Vector2 center() const { return (min + max) * 0.5f; }
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    // The common part of two overlapping rectangles.
    static Aabb Intersection(const Aabb& a, const Aabb& b) {
        return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
                {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
    }
};

// A rectangle turned in the plane: its centre, two perpendicular unit axes and the half sizes
// along them.
struct OrientedBox {
    Vector2 center;
    Vector2 axisX{1.0f, 0.0f};
    Vector2 axisY{0.0f, 1.0f};
    Vector2 halfSize;
};

// The points within `radius` of the segment a-b.
struct Capsule {
    Vector2 a;
    Vector2 b;
    float radius = 0.0f;
};

struct Circle {
    Vector2 center;
    float radius = 0.0f;
};

using Shape2D = std::variant<OrientedBox, Capsule, Circle>;

// A box of `size` centred on `center`, turned by `degrees` counter-clockwise.
OrientedBox MakeBox(Vector2 center, Vector2 size, float degrees);

Aabb BoundsOf(const OrientedBox& box);
Aabb BoundsOf(const Capsule& capsule);
Aabb BoundsOf(const Circle& circle);
Aabb BoundsOf(const Shape2D& shape);

}  // namespace engine
