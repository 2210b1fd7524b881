#pragma once
// The base of the 2D colliders: a flat shape on its object, in the object's layer, seen by the
// queries of Physics2D. A collider is listed with the physics module from the moment it is made
// (so one added at run time is seen by the very next query) until it is gone; whether a query sees
// it is decided at the query: only an enabled collider on an active object that is not waiting for
// destruction counts. Triggers count like any other collider.
//
// The module files the colliders that can be seen (those between their enable and disable steps,
// and any that queries would see now) in its index, so the inactive trees of loaded templates and
// pooled objects cost nothing per query.
//
// Shapes follow the transform as it is at the query: the offset is a point in the object's own
// space, the shape turns with the world rotation about z and grows with the absolute world scale.
// The world shape is built once and kept until its transform, one above it, the offset or the
// shape values change; the transform tells the collider (it is the transform's watcher), and the
// collider tells the module, which files it again before its next query.

#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Physics2D;
class SceneObject;

class Collider2D : public Behaviour, private Transform::Watcher {
public:
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) {
        offset_ = offset;
        ShapeChanged();
    }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    // The shape in world space for the transform as it is now.
    const Shape2D& worldShape() const { return shapeNow().shape; }
    // The world-space axis-aligned bounds of that shape (a turned box answers the box around it).
    Bounds bounds() const;
    // Whether queries see this collider now.
    bool isQueryable() const { return isActiveAndEnabled(); }

    template <class V>
    void Reflect(V& v) {
        // A loader writes the fields straight, past the setters.
        ShapeChanged();
        v("offset", offset_);
        v("isTrigger", isTrigger_);
    }

protected:
    Collider2D();
    // The enable and disable steps tell the module which colliders to walk; queries still check
    // the flags themselves.
    void OnEnable() final;
    void OnDisable() final;

    // Where the collider sits in the world now: the offset point's world position, the unit axes
    // of its turn in the plane and the absolute world scale.
    struct Placement {
        Vector2 center;
        float z = 0.0f;
        Vector2 axisX{1.0f, 0.0f};
        Vector2 axisY{0.0f, 1.0f};
        Vector2 scale{1.0f, 1.0f};
    };
    Placement WorldPlacement() const;
    // The collider's shape at that placement.
    virtual Shape2D ShapeAt(const Placement& placement) const = 0;
    // Every change of the collider's own shape values (size, radius) calls this.
    void ShapeChanged();

private:
    friend class Physics2D;
    static constexpr uint32_t kNone = UINT32_MAX;

    // The world shape as last built, and its bounds.
    struct WorldShape {
        Shape2D shape;
        Aabb bounds;
        float z = 0.0f;
    };
    const WorldShape& shapeNow() const {
        if (shapeStale_) Rebuild();
        return shape_;
    }
    void Rebuild() const;
    // From then on the transform reports every change that could move the shape or change
    // whether queries see the collider.
    void Watch() const;
    // The transform, one above it or the object's layer or activity changed.
    void OnWatchedChange() override { ShapeChanged(); }

    Physics2D* world_ = nullptr;  // cleared by the module when it goes first
    uint32_t id_ = kNone;         // in the module's index
    uint32_t queued_ = kNone;     // place in the module's queue of colliders to file again
    bool live_ = false;           // between its enable step and its disable step
    Vector2 offset_;
    bool isTrigger_ = false;
    mutable bool shapeStale_ = true;
    mutable bool watching_ = false;  // the transform tells this collider of changes
    mutable WorldShape shape_;
};

}  // namespace engine
