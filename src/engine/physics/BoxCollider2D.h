#pragma once
// A rectangle of `size` (local units) centred on the offset.

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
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
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
