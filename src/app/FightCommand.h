#pragma once
// `duel fight --p1 ID --p2 ID --arena N [--seed S] [--trace]`: boots the game as `duel` does, plays
// one fight (see HeadlessFight.h), leaves it, and ends with one line
//   fight: <p1 name> vs <p2 name> in arena N: p1|p2 wins by KO at frame F, hash H
// (F counted from the release of the fighters, H the 16-hex-digit digest of the whole fight).
// `--trace` adds, before it, one line per state change and per hit. Bad ids, an arena outside the
// table, or no knock-out in ten minutes of game time end with a one-line error and status 1.

#include <ostream>

#include "app/AppOptions.h"

namespace duel {

int RunFight(const FightOptions& options, std::ostream& out, std::ostream& err);

}  // namespace duel
