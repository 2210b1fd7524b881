#pragma once

#include "engine/scene/SceneObject.h"

namespace brume {

class SceneObjectExtensions {
public:
    // Sets the layer of `obj` and of every object below it (pre-order).
    static void SetLayerRecursively(engine::SceneObject* obj, int layer);
};

}  // namespace brume
