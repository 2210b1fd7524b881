/*
 * Loads the list of scene names, makes sure the two start-up scenes can be loaded, and turns all
 * the names into scene definitions. ReadSceneNames guarantees that both start-up indexes exist,
 * which LoadStartupBuildList relies on when it indexes the names unchecked.
 */
#include "app/StartupScenes.h"

#include <stdexcept>
#include <string>

#include "engine/res/BuildList.h"
#include "engine/res/ContentError.h"
#include "engine/res/Resources.h"
#include "engine/res/SceneFiles.h"

namespace duel {
namespace {

constexpr const char* kBuildListPath = "Scenes/BuildList";

std::vector<std::string> ReadSceneNames() {
    engine::LoadResult result = engine::Resources::TryLoad(kBuildListPath);
    if (!result.asset) throw std::runtime_error(result.error);
    // The cast gives null for an asset of another kind, which is reported as a content error and
    // not as a failed load.
    const auto list = std::dynamic_pointer_cast<engine::BuildList>(result.asset);
    if (!list) throw engine::ContentError(std::string(kBuildListPath) + ".json", "/type", "not a BuildList");
    // kGameScene is 1, so a list of one scene is refused and a list of two passes.
    if (list->scenes.size() <= static_cast<size_t>(kGameScene)) {
        throw engine::ContentError(std::string(kBuildListPath) + ".json", "/fields/scenes",
                                   "the start-up needs scene 0 (the filter) and scene 1 (the game)");
    }
    return list->scenes;
}

// The scene files are cached once read, so the loads that follow copy them without reading again.
void CheckSceneFile(const std::string& sceneName) {
    engine::LoadResult result = engine::Resources::TryLoad("Scenes/" + sceneName);
    if (!result.asset) throw std::runtime_error(result.error);
}

}  // namespace

std::vector<engine::SceneDefinition> LoadStartupBuildList() {
    const std::vector<std::string> names = ReadSceneNames();
    CheckSceneFile(names[kFilterScene]);
    CheckSceneFile(names[kGameScene]);
    return engine::SceneDefinitionsFromFiles(names);
}

}  // namespace duel
