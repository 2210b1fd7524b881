#pragma once
// The main job: builds the engine context, boots the start-up scenes and runs the frames.

#include <ostream>

#include "app/AppOptions.h"

namespace duel {

// Prints one line per scene change and a summary to `out`, a one-line error to `err` when the
// run cannot go on; returns the exit code (0, or 1 for an error).
int RunDuel(const AppOptions& options, std::ostream& out, std::ostream& err);

}  // namespace duel
