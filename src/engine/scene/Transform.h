#pragma once
// Position, rotation and scale of a scene object, local to its parent, with world-space reads and
// writes. The hierarchy itself lives on SceneObject; Transform forwards the usual tree calls.
//
// World placement is position() + rotation() * (lossyScale() ⊙ local point). A mirrored parent (an
// odd number of negative scale components) reverses the turning sense of everything below it, so
// the world rotation of a child seen through it is the child's local rotation mirrored; that keeps
// the decomposition above exact, and keep-world reparenting (SetParent with worldPositionStays)
// keeps what the object looks like. It is exact unless a rotated child sits under a non-uniformly
// scaled parent, where no rotation and scale pair can say the sheared result.

#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& gameObject() const { return *owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { WritePosition(p); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { WriteRotation(q.Normalized()); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { WriteScale(s); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { WriteRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale as far as a vector can say it (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;
    // World position, rotation and scale from one walk up the tree, for readers that need all three
    // (collision shapes). The position is the same as position() unless a rotated child sits under a
    // non-uniformly scaled parent.
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    Pose worldPose() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    // Turns the object so that its right (or up) axis points along `direction`. A direction in the
    // x-y plane turns it about z only, by atan2, so the exactly opposite direction is a half turn
    // about z like its neighbours rather than a flip about another axis. A zero direction names no
    // axis and changes nothing.
    void SetRight(Vector3 direction);
    void SetUp(Vector3 direction);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }

    // Rotates about the object's own axes (local space) by Euler degrees.
    void Rotate(Vector3 eulerDegrees);
    // Rotates by `degrees` about `axis` given in the object's own axes (Vector3::forward() turns it
    // in its own plane).
    void Rotate(Vector3 axis, float degrees);
    // Turns position and rotation by `degrees` about the world axis `axis` through the world point
    // `point`.
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    // Tree forwarding.
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // A direct child by exact name, or nullptr.
    Transform* Find(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // Something that keeps a copy of what it read from a transform (a collider's world shape) and
    // must hear when that may have gone out of date: the world placement changed (a write here or
    // above, a new parent), or the object's layer or activity changed. It is told at the change
    // and reads again when it needs to.
    class Watcher {
    public:
        virtual void OnWatchedChange() = 0;

    protected:
        ~Watcher() = default;

    private:
        friend class Transform;
        Watcher* nextWatcher_ = nullptr;
    };
    void AddWatcher(Watcher* watcher);
    void RemoveWatcher(Watcher* watcher);
    // Called by a watcher that has just read the world placement: the next change of this
    // transform or of one above it is reported again.
    void MarkPlacementRead();
    // Tells the watchers of this transform (not those below) that something other than the
    // placement changed.
    void NotifyWatchers();

private:
    friend class SceneObject;
    // Every write of a local value goes through these, so the watchers miss none.
    void WritePosition(Vector3 p) {
        localPosition_ = p;
        Written();
    }
    void WriteRotation(Quaternion q) {
        localRotation_ = q;
        Written();
    }
    void WriteScale(Vector3 s) {
        localScale_ = s;
        Written();
    }
    void Written() {
        if (!placementUnread_) MarkPlacementChanged();
    }
    // Marks this transform and everything below it as changed since its placement was read, and
    // tells the watchers of each one newly marked.
    void MarkPlacementChanged();

    SceneObject* owner_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    // Set when the world placement may have changed since a watcher last read it. A marked
    // transform has every transform below it marked too, so a change stops spreading down at the
    // first transform that is marked already, and a read clears the mark upwards until the first
    // transform that is clear. A new transform starts marked.
    bool placementUnread_ = true;
    Watcher* watchers_ = nullptr;
};

}  // namespace engine
