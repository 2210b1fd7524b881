/*
 * Builds turned boxes and finds the axis-aligned bounds of each shape; the variant overload passes
 * the held shape to its own overload.
 */
#include "engine/physics/Shapes.h"

#include <cmath>
#include <numbers>

namespace engine {

OrientedBox MakeBox(Vector2 center, Vector2 size, float degrees) {
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const Vector2 axisX{static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
    // axisY is axisX turned a quarter counter-clockwise. A negative size gives the same box as a
    // positive one.
    return {center, axisX, {-axisX.y, axisX.x}, {std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f}};
}

Aabb BoundsOf(const OrientedBox& box) {
    // The farthest reach of the box along x is the sum of its half axes' x parts, and so for y.
    const Vector2 reach{std::abs(box.axisX.x) * box.halfSize.x + std::abs(box.axisY.x) * box.halfSize.y,
                        std::abs(box.axisX.y) * box.halfSize.x + std::abs(box.axisY.y) * box.halfSize.y};
    // A 4 by 2 box turned 90 degrees reaches about 1 along x and 2 along y.
    return {box.center - reach, box.center + reach};
}

Aabb BoundsOf(const Capsule& capsule) {
    const Vector2 r{capsule.radius, capsule.radius};
    return {Vector2{std::min(capsule.a.x, capsule.b.x), std::min(capsule.a.y, capsule.b.y)} - r,
            Vector2{std::max(capsule.a.x, capsule.b.x), std::max(capsule.a.y, capsule.b.y)} + r};
}

Aabb BoundsOf(const Circle& circle) {
    const Vector2 r{circle.radius, circle.radius};
    return {circle.center - r, circle.center + r};
}

Aabb BoundsOf(const Shape2D& shape) {
    // Each alternative needs its own overload: one without it would convert back to Shape2D and
    // call this function again without end.
    return std::visit([](const auto& s) { return BoundsOf(s); }, shape);
}

}  // namespace engine
