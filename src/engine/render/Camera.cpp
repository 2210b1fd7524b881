/*
 * Looks up the main camera afresh on each call, giving null when none matches, and derives the
 * aspect ratio from the current runtime's device.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Runtime.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* camera : Runtime::Current().FindObjectsOfType<Camera>()) {
        if (camera->enabled() && camera->gameObject().CompareTag(kMainCameraTag)) return camera;
    }
    return nullptr;
}

float Camera::aspect() const {
    const Device& device = Runtime::Current().device();
    return static_cast<float>(device.screenWidth()) / static_cast<float>(device.screenHeight());
}

}  // namespace engine
