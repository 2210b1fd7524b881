#pragma once
// Makes every component and asset kind of the framework and the game known by name, so that the
// scenes, templates and tables of assets/ load. The app, the benchmarks and the tests that boot the
// whole game call it once before the first scene loads; calling it again does nothing. The engine
// registers its own types when its context starts.

namespace game {

void RegisterGameTypes();

}  // namespace game
