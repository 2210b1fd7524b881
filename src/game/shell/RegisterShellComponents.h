#pragma once
// Makes the shell's components (the audio manager and the fighters' sound handle) known to
// templates, scene files and Instantiate by name. Call it once at start-up, before the first
// content is loaded; calling it again does nothing.

namespace game {

void RegisterShellComponents();

}  // namespace game
