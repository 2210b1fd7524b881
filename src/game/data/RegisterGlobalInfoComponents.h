#pragma once
// Makes GlobalInfo and the screens and managers it opens or starts (the reward popup, the offer
// popups, the result popups, the battle manager, the skill-button base) known to templates, scene
// files and Instantiate by name. Call it once at start-up, before the first content is loaded;
// calling it again does nothing.

namespace game {

void RegisterGlobalInfoComponents();

}  // namespace game
