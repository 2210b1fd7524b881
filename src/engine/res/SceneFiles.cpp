/*
 * Makes scene definitions whose build step loads a scene file through Resources and copies its
 * objects. Failures are thrown, both from a build step and from reading the build list.
 */
#include "engine/res/SceneFiles.h"

#include <memory>
#include <stdexcept>

#include "engine/res/BuildList.h"
#include "engine/res/ContentError.h"
#include "engine/res/ResourcePath.h"
#include "engine/res/Resources.h"
#include "engine/res/SceneAsset.h"

namespace engine {
namespace {

constexpr const char* kSceneFolder = "Scenes/";

void BuildSceneFrom(const std::string& path) {
    LoadResult result = Resources::Current().TryLoadAsset(path);
    if (!result.asset) throw std::runtime_error(result.error);
    const auto scene = std::dynamic_pointer_cast<SceneAsset>(result.asset);
    // The load itself worked but gave another kind of asset, so the error points at the file's
    // "type".
    if (!scene) throw ContentError(path + ".json", "/type", "not a scene file");
    scene->Build();
}

}  // namespace

// Nothing is read here, so a missing or broken file shows only when the scene is loaded.
// "Menu/Main" gives the path "Scenes/Menu/Main" and the name "Main".
SceneDefinition SceneDefinitionFromFile(std::string sceneName) {
    std::string path = kSceneFolder + sceneName;
    // Copied out before path is moved into the lambda, as ResourceName returns a view into it.
    std::string name(ResourceName(path));
    return {std::move(name), [path = std::move(path)] { BuildSceneFrom(path); }};
}

std::vector<SceneDefinition> SceneDefinitionsFromFiles(const std::vector<std::string>& sceneNames) {
    std::vector<SceneDefinition> out;
    out.reserve(sceneNames.size());
    for (const std::string& name : sceneNames) out.push_back(SceneDefinitionFromFile(name));
    return out;
}

std::vector<SceneDefinition> SceneDefinitionsFromBuildList(std::string_view path) {
    LoadResult result = Resources::Current().TryLoadAsset(path);
    if (!result.asset) throw std::runtime_error(result.error);
    const auto list = std::dynamic_pointer_cast<BuildList>(result.asset);
    if (!list) throw ContentError(std::string(path) + ".json", "/type", "not a BuildList");
    return SceneDefinitionsFromFiles(list->scenes);
}

}  // namespace engine
