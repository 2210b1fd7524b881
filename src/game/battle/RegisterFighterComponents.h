#pragma once
// Makes the fighters' components known to templates and Instantiate by name: the two fighters,
// their mover, the opponent's AI, the marker arrow, the hurt box and the bases of skills and
// effects that fighter assets name. Call it once before the first fighter template is loaded;
// calling it again does nothing.

namespace game {

void RegisterFighterComponents();

}  // namespace game
