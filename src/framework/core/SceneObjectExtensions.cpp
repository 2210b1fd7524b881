/*
 * A parent gets its layer before its children do, and a null object ends the call with nothing
 * changed.
 */
#include "framework/core/SceneObjectExtensions.h"

namespace brume {

void SceneObjectExtensions::SetLayerRecursively(engine::SceneObject* obj, int layer) {
    if (obj == nullptr) return;
    obj->SetLayer(layer);
    for (int i = 0; i < obj->childCount(); ++i) SetLayerRecursively(obj->GetChild(i), layer);
}

}  // namespace brume
