#pragma once
// The skin entry a battle screen shows for a fighter: the row's entry at the skin index, or its
// first entry, with a warning, when the index is outside the row's list (a stale save, or an
// opponent's skin index from a changed table).

#include <string_view>

#include "game/data/ConfigFighterRecord.h"

namespace game {

// Null only when the row lists no skin at all. `screen` names the caller in the warning.
const SkinItem* SkinEntryOrFirst(const ConfigFighterRecord& row, int indexSkin, std::string_view screen);

}  // namespace game
