#pragma once
// The build list of the start-up, from the scene files: Scenes/BuildList.json names the scenes in
// build order; scene 0 holds the start-up filter, which loads scene 1, the game scene.

#include <vector>

#include "engine/scene/SceneManager.h"

namespace duel {

inline constexpr int kFilterScene = 0;
inline constexpr int kGameScene = 1;

// Reads the build list and the two start-up scenes right away, so that a missing or broken file
// stops the run before its first frame; throws std::runtime_error (a ContentError for a broken
// file) with the file and what was wrong. Needs the engine context and the game's types registered.
std::vector<engine::SceneDefinition> LoadStartupBuildList();

}  // namespace duel
