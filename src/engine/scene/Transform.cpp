#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

// The rotation q as seen through a parent whose scale has the signs of `scale`: conjugating by the
// reflection diag(sx, sy, sz) keeps the axis components that the reflection keeps, and reverses the
// turning sense when the reflection has an odd number of flips. It is its own inverse.
Quaternion ThroughMirror(Quaternion q, Vector3 scale) {
    const float sx = scale.x < 0.0f ? -1.0f : 1.0f;
    const float sy = scale.y < 0.0f ? -1.0f : 1.0f;
    const float sz = scale.z < 0.0f ? -1.0f : 1.0f;
    return {sy * sz * q.x, sx * sz * q.y, sx * sy * q.z, q.w};
}

// A turn about z by `radians`, computed in double so that quarter and half turns come out clean.
Quaternion TurnAboutZ(double radians) {
    return {0.0f, 0.0f, static_cast<float>(std::sin(radians * 0.5)),
            static_cast<float>(std::cos(radians * 0.5))};
}

bool InXYPlane(Vector3 v) { return std::abs(v.z) <= 1e-6f * v.magnitude(); }

}  // namespace

Transform* Transform::parent() const {
    SceneObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    const Vector3 v = localRotation_.Inverse() * (inParent - localPosition_);
    return {SafeDivide(v.x, localScale_.x), SafeDivide(v.y, localScale_.y), SafeDivide(v.z, localScale_.z)};
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    WritePosition(p ? p->InverseTransformPoint(world) : world);
}

Transform::Pose Transform::worldPose() const {
    // Collect the chain up to the root, then fold it downwards: a loop keeps the running pose in
    // registers, where a recursion would pass it through memory at every level.
    constexpr int kChain = 16;
    const Transform* chain[kChain];
    int depth = 0;
    const Transform* above = this;
    while (above && depth < kChain) {
        chain[depth++] = above;
        above = above->parent();
    }
    Pose pose = above ? above->worldPose() : Pose{Vector3::zero(), Quaternion::identity(), Vector3::one()};
    while (depth > 0) {
        const Transform& t = *chain[--depth];
        pose = {pose.position + pose.rotation * Vector3::Scale(pose.scale, t.localPosition_),
                pose.rotation * ThroughMirror(t.localRotation_, pose.scale),
                Vector3::Scale(pose.scale, t.localScale_)};
    }
    return pose;
}

Quaternion Transform::rotation() const { return worldPose().rotation; }

void Transform::SetRotation(Quaternion q) {
    const Transform* p = parent();
    if (!p) {
        WriteRotation(q.Normalized());
        return;
    }
    const Pose above = p->worldPose();
    WriteRotation(ThroughMirror(above.rotation.Inverse() * q, above.scale).Normalized());
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::Rotate(Vector3 eulerDegrees) {
    WriteRotation((localRotation_ * Quaternion::Euler(eulerDegrees)).Normalized());
}

void Transform::Rotate(Vector3 axis, float degrees) {
    WriteRotation((localRotation_ * Quaternion::AngleAxis(degrees, axis)).Normalized());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::SetRight(Vector3 direction) {
    if (direction.normalized() == Vector3::zero()) return;
    if (InXYPlane(direction)) {
        SetRotation(
            TurnAboutZ(std::atan2(static_cast<double>(direction.y), static_cast<double>(direction.x))));
    } else {
        SetRotation(Quaternion::FromToRotation(Vector3::right(), direction));
    }
}

void Transform::SetUp(Vector3 direction) {
    if (direction.normalized() == Vector3::zero()) return;
    if (InXYPlane(direction)) {
        // The up axis (0, 1) turned by a is (-sin a, cos a).
        SetRotation(
            TurnAboutZ(std::atan2(-static_cast<double>(direction.x), static_cast<double>(direction.y))));
    } else {
        SetRotation(Quaternion::FromToRotation(Vector3::up(), direction));
    }
}

void Transform::AddWatcher(Watcher* watcher) {
    watcher->nextWatcher_ = watchers_;
    watchers_ = watcher;
}

void Transform::RemoveWatcher(Watcher* watcher) {
    for (Watcher** link = &watchers_; *link; link = &(*link)->nextWatcher_) {
        if (*link == watcher) {
            *link = watcher->nextWatcher_;
            watcher->nextWatcher_ = nullptr;
            return;
        }
    }
}

void Transform::NotifyWatchers() {
    for (Watcher* w = watchers_; w; w = w->nextWatcher_) w->OnWatchedChange();
}

void Transform::MarkPlacementChanged() {
    if (placementUnread_) return;  // and so is everything below
    placementUnread_ = true;
    NotifyWatchers();
    for (SceneObject* child : owner_->children_) child->transform_.MarkPlacementChanged();
}

void Transform::MarkPlacementRead() {
    // A clear transform has every transform above it clear.
    for (Transform* t = this; t && t->placementUnread_; t = t->parent()) t->placementUnread_ = false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_->SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return owner_->childCount(); }

Transform* Transform::GetChild(int index) const {
    SceneObject* c = owner_->GetChild(index);
    return c ? &c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view name) const {
    SceneObject* c = owner_->FindChild(name);
    return c ? &c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return owner_->siblingIndex(); }
void Transform::SetSiblingIndex(int index) { owner_->SetSiblingIndex(index); }
void Transform::SetAsFirstSibling() { owner_->SetAsFirstSibling(); }
void Transform::SetAsLastSibling() { owner_->SetAsLastSibling(); }

}  // namespace engine
