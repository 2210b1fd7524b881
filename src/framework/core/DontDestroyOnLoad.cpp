/*
 * Marks the object first, then passes only this component to Destroy.
 */
#include "framework/core/DontDestroyOnLoad.h"

#include "engine/scene/SceneObject.h"

namespace brume {

void DontDestroyOnLoad::Awake() {
    engine::SceneObject::DontDestroyOnLoad(&gameObject());
    engine::SceneObject::Destroy(this);
}

}  // namespace brume
