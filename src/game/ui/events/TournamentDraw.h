#pragma once
// The tournament's random choices: who enters the bracket and where, a computer entrant's skin and
// hat, and the winner of a pair decided without a fight. Each takes the random source as a function
// of (a, b) giving an integer in [a, b) (a when b <= a), so a test can script the draws.
//
//   auto ids = tournament::Entrants(shuffled, playerId, position);   // 8 ids, or nothing
//   int skin = tournament::DrawSkin(row, isEventNoel, range);

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/ConfigFighterRecord.h"
#include "game/ui/roster/OpponentDraws.h"

namespace game::tournament {

using opponent::RangeSource;

constexpr int kEntrants = 8;

// The bracket's round-one ids in order: the computer fighters of `shuffled` in their order, with the
// player's id entered before the one at `position` (0 to 6), so the player sits at `position`, or
// one earlier when its own id came up before it, and never last. Nothing when `shuffled` holds
// fewer than 7 ids besides the player's.
std::optional<std::vector<std::int32_t>> Entrants(const std::vector<std::int32_t>& shuffled,
                                                  std::int32_t playerId, int position);

// A computer entrant's skin: never 1 and never the hat-wearing skin unless the corrections land
// there, a winter skin two earlier outside the winter theme, always one of the row's skins (0 for a
// row without any).
int DrawSkin(const ConfigFighterRecord& row, bool isEventNoel, const RangeSource& range);
// A computer entrant's hat: 1 to m - 1 for a row with m hats, 0 for a row with one hat or none.
int DrawHat(const ConfigFighterRecord& row, const RangeSource& range);

// Whether the first of a pair wins: the higher star rating, or on equal stars a draw in [0, 100)
// of at most 50.
bool FirstWins(std::int32_t firstStar, std::int32_t secondStar, const RangeSource& range);

}  // namespace game::tournament
