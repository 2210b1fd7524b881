#pragma once
// The root of the screens: an object with a Canvas, sized to the device screen, whose child "UI"
// holds one container per screen layer. Draw order would be sibling order; nothing is drawn.
//
//   Canvas* canvas = Canvas::Create();
//   SceneObject* popups = canvas->AddLayer("Popup");

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

class Canvas : public Component {
public:
    static constexpr const char* kLayerRootName = "UI";

    // A new root object named `name` carrying a Canvas and a stretched "UI" child.
    static Canvas* Create(std::string name = "Canvas");

    // The "UI" child, or null when the canvas has none (a template without one).
    SceneObject* layerRoot() const;
    // The container of that layer under "UI", or null.
    SceneObject* layer(std::string_view name) const;
    // The container of that layer, made (stretched, last among the layers) when it is missing;
    // null when there is no "UI" child to hold it.
    SceneObject* AddLayer(std::string_view name);
};

}  // namespace engine
