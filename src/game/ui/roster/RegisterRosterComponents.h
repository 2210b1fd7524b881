#pragma once
// Makes the roster screens' components (the fighter picker, the offer popups of packs and of the
// advertisement removal) known to templates, scene files and Instantiate by name, and
// tells the framework's drag-to-turn areas where the main menu keeps its fighter previews. Call it
// once at start-up, before the first content is loaded; calling it again does nothing.

namespace game {

void RegisterRosterComponents();

}  // namespace game
