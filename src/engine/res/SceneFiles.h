#pragma once
// Scenes of the build list from scene files (assets/Scenes/<name>.json, see docs/ASSETS.md):
//
//   rt.scenes().SetBuildList(SceneDefinitionsFromBuildList());   // assets/Scenes/BuildList.json
//
// Each definition loads its file when the scene is loaded (once; later loads copy the cached
// scene) and creates the scene's objects in it. A broken scene file makes that load fail with the
// error text (file and place inside it); the operation is then done with its failed flag.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneManager.h"

namespace engine {

// The scene of `Scenes/<sceneName>.json`, named after its file.
SceneDefinition SceneDefinitionFromFile(std::string sceneName);
// One definition per scene name, in the given (build) order.
std::vector<SceneDefinition> SceneDefinitionsFromFiles(const std::vector<std::string>& sceneNames);
// The scenes a BuildList asset lists, in its order. Throws ContentError when the list is missing or
// broken: without it the game cannot start.
std::vector<SceneDefinition> SceneDefinitionsFromBuildList(std::string_view path = "Scenes/BuildList");

}  // namespace engine
