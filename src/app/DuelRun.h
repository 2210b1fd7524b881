#pragma once
// The main job: builds the engine context, boots the game from the start-up filter to the main menu
// as a phone would, runs the frames asked for, and leaves as the application going to the
// background does (which saves).

#include <ostream>

#include "app/AppOptions.h"

namespace duel {

// Prints one line per scene change and per screen pushed or popped and a summary to `out`, a
// one-line error to `err` when the run cannot go on (the start-up filter stopped the start, or the
// main menu never opened); returns the exit code (0, or 1 for an error).
int RunDuel(const AppOptions& options, std::ostream& out, std::ostream& err);

}  // namespace duel
