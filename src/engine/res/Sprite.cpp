/*
 * Converts pixel sizes to world units; a pixelsPerUnit of zero or less gives empty bounds.
 */
#include "engine/res/Sprite.h"

namespace engine {

Vector2 Sprite::boundsSize() const { return pixelsPerUnit > 0.0f ? size / pixelsPerUnit : Vector2::zero(); }

Vector2 Sprite::boundsCenter() const {
    const Vector2 extent = boundsSize();
    // Extent (2, 1) with pivot (0, 0) gives the centre (1, 0.5).
    return {(0.5f - pivot.x) * extent.x, (0.5f - pivot.y) * extent.y};
}

}  // namespace engine
