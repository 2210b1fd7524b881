/*
 * Builds a screen root and its layer containers, and finds them by child name on each call instead
 * of keeping pointers. The device size is read once, at creation.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas* Canvas::Create(std::string name) {
    SceneObject* root = SceneObject::Create(std::move(name));
    const Device& device = Runtime::Current().device();
    auto* rect = root->AddComponent<RectTransform>();
    rect->SetSizeDelta({static_cast<float>(device.screenWidth()), static_cast<float>(device.screenHeight())});
    Canvas* canvas = root->AddComponent<Canvas>();
    // The root gets its size first, because stretching computes the child's local position from
    // the parent's rectangle.
    StretchedChild(*root, kLayerRootName);
    return canvas;
}

SceneObject* Canvas::layerRoot() const { return gameObject().FindChild(kLayerRootName); }

SceneObject* Canvas::layer(std::string_view name) const {
    SceneObject* root = layerRoot();
    return root ? root->FindChild(name) : nullptr;
}

SceneObject* Canvas::AddLayer(std::string_view name) {
    SceneObject* root = layerRoot();
    if (!root) return nullptr;
    // A second request for "Popup" returns the same container untouched; StretchedChild would
    // reset its anchors and size.
    if (SceneObject* existing = root->FindChild(name)) return existing;
    return &StretchedChild(*root, name);
}

}  // namespace engine
