#pragma once
// An upright capsule of `size` (local units) centred on the offset: a rectangle `size.x` wide with
// half circles on top and bottom, `size.y` tall in all. When the width is not below the height the
// capsule is a circle of that width.

#include "engine/physics/Collider2D.h"

namespace engine {

class CapsuleCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) {
        size_ = size;
        ShapeChanged();
    }

    template <class V>
    void Reflect(V& v) {
        Collider2D::Reflect(v);
        v("size", size_);
    }

protected:
    Shape2D ShapeAt(const Placement& placement) const override;

private:
    Vector2 size_{0.5f, 1.0f};
};

}  // namespace engine
