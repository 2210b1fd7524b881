#pragma once
// Makes the battle's screens (the pre-battle screen, the battle screen with its panels and banners, the
// tutorial, the pause, win and lose popups) known to templates and Instantiate by name. Call it once at
// start-up, before the first content is loaded; calling it again does nothing.

namespace game {

void RegisterBattleScreens();

}  // namespace game
