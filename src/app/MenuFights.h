#pragma once
// `duel --fights N`: from the main menu, N fights through the game's own screens. Each taps Fight
// on the opponent shown (and Fight on the booster popup), plays the fight with the player driven
// through the touch controls (in the tutorial, each control it teaches), takes the plain choice of
// every popup that follows (claim, no thanks, continue), sits out the interstitials and is back on
// the main menu; then it prints one line:
//
//   fight: 1/3 Kaito vs Rin in arena 0: p1 wins by KO at frame 1901, matches 1, story 0 -> 1,
//   gold 0 -> 20, hash 3b77f3585dc0fa9d
//
// Between the first two fights it tours the main menu: each entry button pressed once (a hidden one
// through its handler), the plain choice taken on what opens, and back to the menu.
//
// No knock-out within 10 minutes of game time, or no main menu 60 s after it, is a RunError
// naming the top screen; so is an entry that opens nothing or does not lead back.

#include <ostream>

#include "engine/scene/Runtime.h"

namespace duel {

void PlayMenuFights(engine::Runtime& runtime, int fights, std::ostream& out);

}  // namespace duel
