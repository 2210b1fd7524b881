#pragma once
// Makes the shell's screens and popups (flash screen, message, help and settings popups, tester
// menu) and the top bar known to templates and Instantiate by name. Call it once at start-up,
// before the first screen is pushed; calling it again does nothing.

namespace game {

void RegisterShellScreens();

}  // namespace game
