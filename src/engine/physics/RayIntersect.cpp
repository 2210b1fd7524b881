#include "engine/physics/RayIntersect.h"

#include <cmath>
#include <limits>

#include "engine/physics/Overlap.h"

namespace engine {
namespace {

constexpr float kNoHit = std::numeric_limits<float>::infinity();

// Entry distance of a ray that starts outside the box (slab method), or kNoHit.
float EntryIntoBox(const OrientedBox& box, Vector2 origin, Vector2 direction) {
    const Vector2 d = origin - box.center;
    const float o[2] = {Vector2::Dot(d, box.axisX), Vector2::Dot(d, box.axisY)};
    const float v[2] = {Vector2::Dot(direction, box.axisX), Vector2::Dot(direction, box.axisY)};
    const float half[2] = {box.halfSize.x, box.halfSize.y};
    float enter = 0.0f;
    float leave = kNoHit;
    for (int i = 0; i < 2; ++i) {
        if (v[i] == 0.0f) {
            if (std::abs(o[i]) > half[i]) return kNoHit;
            continue;
        }
        float t0 = (-half[i] - o[i]) / v[i];
        float t1 = (half[i] - o[i]) / v[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return kNoHit;
    }
    return enter;
}

// Entry distance of a ray that starts outside the circle, or kNoHit.
float EntryIntoCircle(Vector2 center, float radius, Vector2 origin, Vector2 direction) {
    const Vector2 m = origin - center;
    const float b = Vector2::Dot(m, direction);
    const float c = m.sqrMagnitude() - radius * radius;
    if (b > 0.0f) return kNoHit;  // outside and pointing away
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return kNoHit;
    return std::max(-b - std::sqrt(discriminant), 0.0f);
}

// A capsule's outline is its two end circles and the rectangle between them.
float EntryIntoCapsule(const Capsule& capsule, Vector2 origin, Vector2 direction) {
    float best = std::min(EntryIntoCircle(capsule.a, capsule.radius, origin, direction),
                          EntryIntoCircle(capsule.b, capsule.radius, origin, direction));
    const Vector2 along = capsule.b - capsule.a;
    const float length = along.magnitude();
    if (length > 0.0f) {
        const Vector2 axisY = along / length;
        const OrientedBox middle{
            (capsule.a + capsule.b) * 0.5f, {axisY.y, -axisY.x}, axisY, {capsule.radius, length * 0.5f}};
        best = std::min(best, EntryIntoBox(middle, origin, direction));
    }
    return best;
}

float Entry(const Shape2D& shape, Vector2 origin, Vector2 direction) {
    if (const auto* box = std::get_if<OrientedBox>(&shape)) return EntryIntoBox(*box, origin, direction);
    if (const auto* capsule = std::get_if<Capsule>(&shape))
        return EntryIntoCapsule(*capsule, origin, direction);
    const auto& circle = std::get<Circle>(shape);
    return EntryIntoCircle(circle.center, circle.radius, origin, direction);
}

}  // namespace

std::optional<float> RayDistance(const Shape2D& shape, Vector2 origin, Vector2 direction, float maxDistance) {
    if (Contains(shape, origin)) return 0.0f;
    const float entry = Entry(shape, origin, direction);
    // A miss is a miss even for a ray without a limit.
    if (entry == kNoHit || !(entry <= maxDistance)) return std::nullopt;
    return entry;
}

}  // namespace engine
