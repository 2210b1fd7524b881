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
    if (watching_) transform().RemoveWatcher(this);
    if (world_) world_->Unregister(this);
}

void Collider2D::OnEnable() {
    live_ = true;
    if (world_) world_->Queue(this);
}

void Collider2D::OnDisable() {
    live_ = false;
    if (world_) world_->Queue(this);
}

void Collider2D::ShapeChanged() {
    shapeStale_ = true;
    if (world_) world_->Queue(this);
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
    const WorldShape& now = shapeNow();
    const Vector2 center = now.bounds.center();
    const Vector2 half = (now.bounds.max - now.bounds.min) * 0.5f;
    return {{center.x, center.y, now.z}, {half.x, half.y, 0.0f}};
}

void Collider2D::Watch() const {
    if (watching_) return;
    transform().AddWatcher(const_cast<Collider2D*>(this));
    watching_ = true;
}

void Collider2D::Rebuild() const {
    Watch();
    const Placement placement = WorldPlacement();
    shape_.shape = ShapeAt(placement);
    shape_.bounds = BoundsOf(shape_.shape);
    shape_.z = placement.z;
    shapeStale_ = false;
    transform().MarkPlacementRead();
}

}  // namespace engine
