/*
 * Keeps a scene's root objects under one group object and copies them on demand.
 */
#include "engine/res/SceneAsset.h"

#include "engine/res/TreeCopier.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SceneAsset::SceneAsset(SceneObject& group) : group_(&group) {}

SceneAsset::~SceneAsset() {
    // The asset may outlive the engine context, and then there is no tree left to destroy.
    if (Runtime::TryCurrent() && group_) SceneObject::Destroy(group_.get());
}

std::vector<SceneObject*> SceneAsset::roots() const {
    std::vector<SceneObject*> out;
    if (const SceneObject* group = group_.get()) {
        for (int i = 0; i < group->childCount(); ++i) out.push_back(group->GetChild(i));
    }
    return out;
}

std::vector<SceneObject*> SceneAsset::Build() const {
    const std::vector<SceneObject*> sources = roots();
    TreeCopier copier;
    // One copier takes all roots in a single call, so references from one root to another are
    // mapped to the copies. The null parent makes them roots.
    return copier.Copy({sources.begin(), sources.end()}, nullptr,
                       {.cloneSuffix = false, .placement = Placement::KeepLocal});
}

}  // namespace engine
