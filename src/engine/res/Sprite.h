#pragma once
// A sprite: nothing is drawn, so it is its size in pixels, its pivot and its pixels per unit, which
// the sizing helpers (set native size, fit to bounds) read.

#include "engine/math/Vector.h"
#include "engine/res/Asset.h"
#include "engine/rt/Reflect.h"

namespace engine {

class Sprite : public Asset {
public:
    Vector2 size;               // pixels
    Vector2 pivot{0.5f, 0.5f};  // normalised: (0, 0) bottom left, (1, 1) top right
    float pixelsPerUnit = 100.0f;

    ENGINE_REFLECT(size, pivot, pixelsPerUnit)

    // The bounds in world units around the pivot: their size, and their centre relative to it.
    Vector2 boundsSize() const;
    Vector2 boundsCenter() const;
};

}  // namespace engine
