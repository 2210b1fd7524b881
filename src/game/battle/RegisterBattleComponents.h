#pragma once
// Makes the battle's components (the battle manager, the skill-button base) known to templates,
// scene files and Instantiate by name. Call it once at start-up, before the first content is
// loaded; calling it again does nothing.

namespace game {

void RegisterBattleComponents();

}  // namespace game
