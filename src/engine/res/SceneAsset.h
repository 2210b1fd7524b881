#pragma once
// A loaded scene file: the scene's root objects, held inactive and out of sight like a template's
// tree. Building the scene copies them into the scene being loaded, keeping their names; references
// between them (a manager's reference to the menu camera) point at the new objects.

#include <vector>

#include "engine/res/Asset.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;

class SceneAsset : public Asset {
public:
    // `group` holds the scene's root objects as its children.
    explicit SceneAsset(SceneObject& group);
    ~SceneAsset() override;
    SceneAsset(const SceneAsset&) = delete;
    SceneAsset& operator=(const SceneAsset&) = delete;

    std::vector<SceneObject*> roots() const;
    // Copies every root into the scene new objects go to (the scene being built during a load);
    // creation and enable steps follow the scene manager's rules (all at once after the build).
    std::vector<SceneObject*> Build() const;

private:
    Ref<SceneObject> group_;
};

}  // namespace engine
