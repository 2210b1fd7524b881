#pragma once
// Makes the start-up's components (the start-up filter of the first scene and the game manager of
// the game scene) known to templates, scene files and Instantiate by name. Call it once at
// start-up, before the first scene is loaded; calling it again does nothing.

namespace game {

void RegisterStartupComponents();

}  // namespace game
