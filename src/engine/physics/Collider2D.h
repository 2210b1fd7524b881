#pragma once
// The base of the 2D colliders: a flat shape on its object, in the object's layer, seen by the
// queries of Physics2D. A collider is listed with the physics module from the moment it is made
// (so one added at run time is seen by the very next query) until it is gone; whether a query sees
// it is decided at the query: only an enabled collider on an active object that is not waiting for
// destruction counts. Triggers count like any other collider.
//
// The module walks only the colliders that can be seen (those between their enable and disable
// steps, and any that queries would see now), so the inactive trees of loaded templates and pooled
// objects cost nothing per query.
//
// Shapes follow the transform as it is at the query: the offset is a point in the object's own
// space, the shape turns with the world rotation about z and grows with the absolute world scale.

#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Component.h"

namespace engine {

class Physics2D;
class SceneObject;

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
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
    // The collider's own shape values (size, or radius and 0): a change of them rebuilds the shape.
    virtual Vector2 shapeParameters() const = 0;

private:
    friend class Physics2D;

    // The world shape as last built, and what it was built from: the objects from the collider's
    // up to the root with their transforms' stamps, the offset and the shape values. Queries test a collider
    // many times per frame while it moves at most once, so the shape is rebuilt only when one of
    // those changed.
    struct CachedShape {
        static constexpr int kChain = 8;  // deeper trees are rebuilt at every read
        const SceneObject* chain[kChain] = {};
        uint64_t stamps[kChain] = {};
        int depth = 0;  // 0: nothing cached
        Vector2 offset;
        Vector2 parameters;
        Shape2D shape;
        Aabb bounds;
        float z = 0.0f;
    };
    const CachedShape& shapeNow() const;
    bool CacheHolds(Vector2 parameters) const;
    void Rebuild(Vector2 parameters) const;

    Physics2D* world_ = nullptr;  // cleared by the module when it goes first
    bool live_ = false;           // between its enable step and its disable step
    Vector2 offset_;
    bool isTrigger_ = false;
    mutable CachedShape cache_;
};

}  // namespace engine
