#pragma once
// Makes GlobalInfo known to templates, scene files and Instantiate by name, with the skill-button
// displays of the touch controls its object carries; the screens and managers it opens or starts
// are registered by their own subsystems. Call it once at start-up, before the first content is
// loaded; calling it again does nothing.

namespace game {

void RegisterGlobalInfoComponents();

}  // namespace game
