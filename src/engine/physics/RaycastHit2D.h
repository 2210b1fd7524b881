#pragma once
// One answer of a ray or box cast. The collider and transform are plain pointers that stay valid
// until the next destruction pass; a result kept across frames should keep a Ref instead.

#include "engine/math/Vector.h"

namespace engine {

class Collider2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // null: nothing was hit
    Transform* transform = nullptr;  // the hit collider's transform
    Vector2 point;                   // where the cast met the collider
    float distance = 0.0f;           // along the ray; 0 for box casts and rays starting inside

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
