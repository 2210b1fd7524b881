/*
 * Puts recording callbacks in the scene manager's two observer slots and restores the former ones
 * at the end.
 */
#include "engine/testkit/SceneRecorder.h"

#include <string_view>

#include "engine/scene/Scene.h"

namespace engine::testkit {
namespace {

std::string_view ModeName(LoadSceneMode mode) {
    return mode == LoadSceneMode::Single ? "Single" : "Additive";
}

}  // namespace

SceneRecorder::SceneRecorder(SceneManager& scenes)
    : scenes_(scenes), previousLoaded_(scenes.onSceneLoaded), previousUnloaded_(scenes.onSceneUnloaded) {
    // The callback holds this, so the recorder must stay at its address while installed. Recorders
    // stacked on one manager must go in reverse order, since each puts back what it found.
    scenes_.onSceneLoaded = [this](Scene& scene, LoadSceneMode mode) {
        if (previousLoaded_) previousLoaded_(scene, mode);
        events_.Record("loaded", scene.buildIndex(), scene.name(), ModeName(mode));
    };
    scenes_.onSceneUnloaded = [this](Scene& scene) {
        if (previousUnloaded_) previousUnloaded_(scene);
        events_.Record("unloaded", scene.buildIndex(), scene.name());
    };
}

SceneRecorder::~SceneRecorder() {
    scenes_.onSceneLoaded = std::move(previousLoaded_);
    scenes_.onSceneUnloaded = std::move(previousUnloaded_);
}

}  // namespace engine::testkit
