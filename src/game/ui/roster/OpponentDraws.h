#pragma once
// The random draws of the main menu's opponent: its fighter, skin, hat and power level. Each takes
// the random source as a function of (a, b) giving an integer in [a, b) (a when b <= a), so a
// test can script the draws; the game passes the runtime's own random source.

#include <cstdint>
#include <functional>
#include <vector>

#include "game/data/ConfigFighterRecord.h"
#include "game/data/ConfigLevelNPC.h"

namespace game::opponent {

using RangeSource = std::function<int(int, int)>;

// The runtime's random source as a RangeSource.
RangeSource RuntimeRange();

// The skin index of the opponent; never 1, 0 only from the corrections. A row without skins, or a
// draw that ends outside the row's skins, gives 0, the default look.
int DrawSkin(const ConfigFighterRecord& row, bool isEventNoel, const RangeSource& range);
// The hat index; 0 for a row with one hat or none.
int DrawHat(const ConfigFighterRecord& row, const RangeSource& range);
// The power level for story progress `progress`, or `current` with an empty table. The first row
// reaching the progress draws in [min, max] with max folded onto max - 1; past the table the last
// row draws in [min, max).
int DrawLevel(const std::vector<ConfigLevelNPCRecord>& rows, int progress, int current,
              const RangeSource& range);
// The fighters a random opponent may be: every row but id 0, and but a locked fighter whose price
// is none, story or random advertisements; in table order.
std::vector<std::int32_t> Candidates(const std::vector<ConfigFighterRecord>& rows,
                                     const std::function<bool(std::int32_t)>& isUnlocked);
// A candidate other than `previous`, drawn uniformly; `previous` when no other candidate exists.
std::int32_t DrawOther(const std::vector<std::int32_t>& candidates, std::int32_t previous,
                       const RangeSource& range);

}  // namespace game::opponent
