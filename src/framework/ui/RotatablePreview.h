#pragma once
// What a drag-to-turn area turns: a component that shows a model object (the main menu's fighter
// previews). The game's preview component implements it, so the framework's widget can turn the
// model without knowing the game's types.

namespace engine {
class SceneObject;
}

namespace brume {

class RotatablePreview {
public:
    // The model object shown now, or null while there is none.
    virtual engine::SceneObject* previewModel() const = 0;

protected:
    ~RotatablePreview() = default;
};

}  // namespace brume
