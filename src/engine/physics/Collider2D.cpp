#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Collider2D::Collider2D() {
    if (Runtime* rt = Runtime::TryCurrent()) rt->Module<Physics2D>().Register(this);
}

Collider2D::~Collider2D() {
    if (world_) world_->Unregister(this);
}

void Collider2D::OnEnable() {
    live_ = true;
    if (world_) world_->MarkCandidatesStale();
}

void Collider2D::OnDisable() {
    live_ = false;
    if (world_) world_->MarkCandidatesStale();
}

Collider2D::Placement Collider2D::WorldPlacement() const {
    const Transform::Pose frame = transform().worldPose();
    const Quaternion& q = frame.rotation;
    const Vector3 center = offset_ == Vector2::zero()
                               ? frame.position
                               : frame.position + q * Vector3::Scale(frame.scale, Vector3(offset_));
    // The x-y part of the turned right axis, q * (1, 0, 0), straight from the quaternion.
    Vector2 axisX{1.0f - 2.0f * (q.y * q.y + q.z * q.z), 2.0f * (q.x * q.y + q.w * q.z)};
    float length2 = axisX.sqrMagnitude();
    if (length2 < 1e-10f) {
        // Turned so that its right axis points along z: the up axis still shows the turn in the plane.
        const Vector2 up{2.0f * (q.x * q.y - q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)};
        axisX = {up.y, -up.x};
        length2 = axisX.sqrMagnitude();
    }
    // A turn in the plane leaves the axis a unit vector already; only a tilt out of it shortens it.
    if (std::abs(length2 - 1.0f) > 1e-5f) {
        axisX = length2 > 1e-10f ? axisX / std::sqrt(length2) : Vector2::right();
    }
    return {{center.x, center.y},
            center.z,
            axisX,
            {-axisX.y, axisX.x},
            {std::abs(frame.scale.x), std::abs(frame.scale.y)}};
}

Bounds Collider2D::bounds() const {
    const CachedShape& now = shapeNow();
    const Vector2 center = now.bounds.center();
    const Vector2 half = (now.bounds.max - now.bounds.min) * 0.5f;
    return {{center.x, center.y, now.z}, {half.x, half.y, 0.0f}};
}

const Collider2D::CachedShape& Collider2D::shapeNow() const {
    const Vector2 parameters = shapeParameters();
    if (!CacheHolds(parameters)) Rebuild(parameters);
    return cache_;
}

bool Collider2D::CacheHolds(Vector2 parameters) const {
    if (cache_.depth == 0 || cache_.offset != offset_ || cache_.parameters != parameters) return false;
    const SceneObject* o = &gameObject();
    for (int i = 0; i < cache_.depth; ++i, o = o->parent()) {
        if (o != cache_.chain[i] || o->transform().stamp() != cache_.stamps[i]) return false;
    }
    return o == nullptr;  // and the chain still ends where it did
}

void Collider2D::Rebuild(Vector2 parameters) const {
    int depth = 0;
    for (const SceneObject* o = &gameObject(); o; o = o->parent()) {
        if (depth == CachedShape::kChain) {
            depth = 0;
            break;
        }
        cache_.chain[depth] = o;
        cache_.stamps[depth] = o->transform().stamp();
        ++depth;
    }
    const Placement placement = WorldPlacement();
    cache_.depth = depth;
    cache_.offset = offset_;
    cache_.parameters = parameters;
    cache_.shape = ShapeAt(placement);
    cache_.bounds = BoundsOf(cache_.shape);
    cache_.z = placement.z;
}

}  // namespace engine
