/*
 * Changes a fighter's saved level and its owned skins and hats. Skins and hats follow the same
 * rules on separate lists, through the shared helpers InRange, PadTo and SetFlag. A list has to be
 * padded before its items can be unlocked, because an index beyond its end is refused.
 */
#include "game/data/CharacterSaveInfo.h"

#include <algorithm>

namespace game {
namespace {

bool InRange(const std::vector<bool>& flags, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < flags.size();
}

// Only ever grows the list: one flag padded to length 3 gains two, while a shorter or negative
// length adds nothing. The size is widened to a signed type so that a negative length compares
// correctly.
void PadTo(std::vector<bool>& flags, std::int32_t length, bool status) {
    while (static_cast<std::int64_t>(flags.size()) < length) flags.push_back(status);
}

// Sets the flag at `index`; true when it was clear.
bool SetFlag(std::vector<bool>& flags, std::int32_t index) {
    // Indexes without a bounds check, so callers test InRange first. The old value is read before
    // it is overwritten.
    const bool wasClear = !flags[static_cast<std::size_t>(index)];
    flags[static_cast<std::size_t>(index)] = true;
    return wasClear;
}

}  // namespace

// The braces give statusSkin one clear flag; parentheses would take false as a size of 0 and leave
// it empty.
CharacterSaveInfo::CharacterSaveInfo(std::int32_t id, std::int32_t level, std::int32_t piece,
                                     std::int32_t skin)
    : _Id(id), _CurrentLevel(level), _CurrentPiece(piece), _CurrentSkin(skin), statusSkin{false} {}

void CharacterSaveInfo::LevelUp() { _CurrentLevel = std::min(_CurrentLevel + 1, kMaxLevel); }

void CharacterSaveInfo::AddStatusSkin(std::int32_t length, bool status) { PadTo(statusSkin, length, status); }

void CharacterSaveInfo::AddStatusSkinMask(std::int32_t length, bool status) {
    PadTo(statusSkinMask, length, status);
}

bool CharacterSaveInfo::IsUnlockSkin(std::int32_t index) const {
    return InRange(statusSkin, index) && statusSkin[static_cast<std::size_t>(index)];
}

bool CharacterSaveInfo::IsUnlockSkinMask(std::int32_t index) const {
    return InRange(statusSkinMask, index) && statusSkinMask[static_cast<std::size_t>(index)];
}

bool CharacterSaveInfo::UnlockSkin(std::int32_t index) {
    if (!InRange(statusSkin, index)) return false;
    // Equips even a skin already owned, so a false result means either that or a refused index.
    _CurrentSkin = index;
    return SetFlag(statusSkin, index);
}

bool CharacterSaveInfo::UnlockSkinMask(std::int32_t index) {
    if (!InRange(statusSkinMask, index)) return false;
    _CurrentSkinMask = index;
    return SetFlag(statusSkinMask, index);
}

}  // namespace game
