#pragma once
// A circle of `radius` (local units) centred on the offset; it grows with the larger of the two
// world scale components.

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }

    template <class V>
    void Reflect(V& v) {
        Collider2D::Reflect(v);
        v("radius", radius_);
    }

protected:
    Shape2D ShapeAt(const Placement& placement) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
