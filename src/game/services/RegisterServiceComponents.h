#pragma once
// Makes the game's service components (remote parameters, purchases, advertising, analytics) known
// to templates, scene files and Instantiate by name, and gives the analytics hub the game's rule
// reader. Call it once at start-up, before the first content is loaded; calling it again does
// nothing.

namespace game {

void RegisterServiceComponents();

}  // namespace game
