#include "game/ui/events/TournamentDraw.h"

#include <algorithm>

#include "game/data/GlobalInfo.h"

namespace game::tournament {

std::optional<std::vector<std::int32_t>> Entrants(const std::vector<std::int32_t>& shuffled,
                                                  std::int32_t playerId, int position) {
    std::vector<std::int32_t> others;
    for (std::int32_t id : shuffled) {
        if (id != playerId) others.push_back(id);
    }
    if (others.size() < kEntrants - 1) return std::nullopt;
    std::vector<std::int32_t> entrants;
    for (int j = 0; j < static_cast<int>(shuffled.size()) && entrants.size() < kEntrants; ++j) {
        if (j == position) entrants.push_back(playerId);
        // The id at the player's place is entered after the player, not dropped: with exactly 7
        // others, dropping one would leave the bracket short.
        if (shuffled[static_cast<std::size_t>(j)] != playerId && entrants.size() < kEntrants)
            entrants.push_back(shuffled[static_cast<std::size_t>(j)]);
    }
    return entrants;
}

int DrawSkin(const ConfigFighterRecord& row, bool isEventNoel, const RangeSource& range) {
    const int n = static_cast<int>(row.skinItems.size());
    int s = range(1, n);
    if (s == 1) s = 2;
    if (s == n) {
        s = n - 1;
    } else if (GlobalInfo::GetIndexSkinUseMask(row.id, s)) {
        s -= 1;
    }
    if (GlobalInfo::GetIndexSkinUseNoel(row.id, s) && !isEventNoel) s -= 2;
    // A row of one or two skins, or a winter skin near the front, would land outside the row.
    return n == 0 ? 0 : std::clamp(s, 0, n - 1);
}

int DrawHat(const ConfigFighterRecord& row, const RangeSource& range) {
    const int m = static_cast<int>(row.skinMaskItems.size());
    const int h = range(1, m);
    return m <= 1 ? 0 : h;
}

bool FirstWins(std::int32_t firstStar, std::int32_t secondStar, const RangeSource& range) {
    if (firstStar != secondStar) return firstStar > secondStar;
    return range(0, 100) <= 50;
}

}  // namespace game::tournament
