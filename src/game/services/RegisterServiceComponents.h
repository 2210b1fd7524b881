#pragma once
// Makes the game's service components (remote parameters, purchases, advertising) known to
// templates, scene files and Instantiate by name. Call it once at start-up, before the first
// content is loaded; calling it again does nothing.

namespace game {

void RegisterServiceComponents();

}  // namespace game
