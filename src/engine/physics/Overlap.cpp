#include "engine/physics/Overlap.h"

#include <cmath>

namespace engine {
namespace {

// The point in the box's own frame: x along axisX, y along axisY, from the centre.
Vector2 ToBoxFrame(const OrientedBox& box, Vector2 point) {
    const Vector2 d = point - box.center;
    return {Vector2::Dot(d, box.axisX), Vector2::Dot(d, box.axisY)};
}

// Half the length of the box's shadow on the line along `axis` (a unit vector).
float ProjectedRadius(const OrientedBox& box, Vector2 axis) {
    return box.halfSize.x * std::abs(Vector2::Dot(box.axisX, axis)) +
           box.halfSize.y * std::abs(Vector2::Dot(box.axisY, axis));
}

bool SeparatedAlong(const OrientedBox& a, const OrientedBox& b, Vector2 axis) {
    const float distance = std::abs(Vector2::Dot(b.center - a.center, axis));
    return distance > ProjectedRadius(a, axis) + ProjectedRadius(b, axis);
}

// Does the segment a-b cross or touch the box? The segment is clipped against the box's two slabs
// in the box's frame (the slab method of ray-box tests, restricted to t in [0, 1]).
bool SegmentTouchesBox(const OrientedBox& box, Vector2 a, Vector2 b) {
    const Vector2 p = ToBoxFrame(box, a);
    const Vector2 q = ToBoxFrame(box, b);
    const float origin[2] = {p.x, p.y};
    const float delta[2] = {q.x - p.x, q.y - p.y};
    const float half[2] = {box.halfSize.x, box.halfSize.y};
    float enter = 0.0f;
    float leave = 1.0f;
    for (int i = 0; i < 2; ++i) {
        if (delta[i] == 0.0f) {
            if (std::abs(origin[i]) > half[i]) return false;
            continue;
        }
        float t0 = (-half[i] - origin[i]) / delta[i];
        float t1 = (half[i] - origin[i]) / delta[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

float SqrDistance(const OrientedBox& box, Vector2 point) {
    const Vector2 local = ToBoxFrame(box, point);
    const float dx = std::max(std::abs(local.x) - box.halfSize.x, 0.0f);
    const float dy = std::max(std::abs(local.y) - box.halfSize.y, 0.0f);
    return dx * dx + dy * dy;
}

float SqrDistanceToSegment(Vector2 a, Vector2 b, Vector2 point) {
    const Vector2 ab = b - a;
    const float length2 = ab.sqrMagnitude();
    const float t = length2 > 0.0f ? std::clamp(Vector2::Dot(point - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return (a + ab * t - point).sqrMagnitude();
}

bool Contains(const Shape2D& shape, Vector2 point) {
    if (const auto* box = std::get_if<OrientedBox>(&shape)) return SqrDistance(*box, point) == 0.0f;
    if (const auto* capsule = std::get_if<Capsule>(&shape)) {
        return SqrDistanceToSegment(capsule->a, capsule->b, point) <= capsule->radius * capsule->radius;
    }
    const auto& circle = std::get<Circle>(shape);
    return (point - circle.center).sqrMagnitude() <= circle.radius * circle.radius;
}

bool Overlaps(const OrientedBox& box, const OrientedBox& other) {
    // Separating axes: two convex polygons are apart exactly when one of their edge normals
    // separates them, and a rectangle's edge normals are its two axes.
    return !SeparatedAlong(box, other, box.axisX) && !SeparatedAlong(box, other, box.axisY) &&
           !SeparatedAlong(box, other, other.axisX) && !SeparatedAlong(box, other, other.axisY);
}

bool Overlaps(const OrientedBox& box, const Circle& circle) {
    return SqrDistance(box, circle.center) <= circle.radius * circle.radius;
}

bool Overlaps(const OrientedBox& box, const Capsule& capsule) {
    if (SegmentTouchesBox(box, capsule.a, capsule.b)) return true;
    // Apart, a segment and a convex polygon are nearest at an end of the segment or at a corner of
    // the polygon, so these six distances give the gap.
    const float r2 = capsule.radius * capsule.radius;
    if (SqrDistance(box, capsule.a) <= r2 || SqrDistance(box, capsule.b) <= r2) return true;
    const Vector2 ex = box.axisX * box.halfSize.x;
    const Vector2 ey = box.axisY * box.halfSize.y;
    const Vector2 corners[4] = {box.center + ex + ey, box.center + ex - ey, box.center - ex + ey,
                                box.center - ex - ey};
    for (const Vector2 corner : corners) {
        if (SqrDistanceToSegment(capsule.a, capsule.b, corner) <= r2) return true;
    }
    return false;
}

bool Overlaps(const OrientedBox& box, const Shape2D& shape) {
    return std::visit([&box](const auto& s) { return Overlaps(box, s); }, shape);
}

}  // namespace engine
