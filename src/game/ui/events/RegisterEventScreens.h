#pragma once
// Makes the live events' screens (the reward popup, the premium battle-pass offer) known to
// templates and Instantiate by name. Call it once at start-up, before the first content is loaded;
// calling it again does nothing.

namespace game {

void RegisterEventScreens();

}  // namespace game
