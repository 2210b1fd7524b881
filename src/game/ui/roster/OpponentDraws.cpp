/*
 * Picks the opponent's fighter, skin, hat and level from config rows, with the random source
 * passed in. Each draw handles an empty list itself, and corrections to a drawn index follow the
 * draw.
 */
#include "game/ui/roster/OpponentDraws.h"

#include <algorithm>

#include "engine/scene/Runtime.h"
#include "game/data/GlobalInfo.h"

namespace game::opponent {

RangeSource RuntimeRange() {
    return [](int a, int b) { return engine::Runtime::Current().random().Range(a, b); };
}

int DrawSkin(const ConfigFighterRecord& row, bool isEventNoel, const RangeSource& range) {
    const int n = static_cast<int>(row.skinItems.size());
    if (n == 0) return 0;
    int s = range(1, n);
    // With a half-open source this happens only for a single skin: range(1, 1) gives 1, folded to
    // 0.
    if (s == n) {
        s = n - 1;
    } else if (GlobalInfo::GetIndexSkinUseMask(row.id, s)) {
        s -= 1;
    }
    int t = s;
    // Outside the winter event a winter skin steps back two places: s = 5 gives 3, while s = 3
    // gives 1, which the next line turns into 2.
    if (GlobalInfo::GetIndexSkinUseNoel(row.id, s) && !isEventNoel) t = s - 2;
    if (t == 1) t = 2;
    // Two skins make t 2, past the list; a winter correction can make it negative. Both are the
    // default look wherever the index is used.
    return t >= 0 && t < n ? t : 0;
}

int DrawHat(const ConfigFighterRecord& row, const RangeSource& range) {
    const int m = static_cast<int>(row.skinMaskItems.size());
    if (m == 0) return 0;
    const int h = range(1, m);
    // Three hats give 1 or 2, never 0; one hat draws 1 and folds to 0.
    return h == m ? m - 1 : h;
}

int DrawLevel(const std::vector<ConfigLevelNPCRecord>& rows, int progress, int current,
              const RangeSource& range) {
    if (rows.empty()) return current;
    for (const ConfigLevelNPCRecord& row : rows) {
        // The first row that reaches the progress wins, so the table must be in ascending LevelMap
        // order.
        if (row.LevelMap < progress) continue;
        const int level = range(row.MinRandomLevel, row.MaxRandomLevel + 1);
        // For a row of 3 to 5 the draw gives 3, 4 or 5, and 5 becomes 4, so 4 is twice as likely
        // as 3.
        return level == row.MaxRandomLevel ? row.MaxRandomLevel - 1 : level;
    }
    return range(rows.back().MinRandomLevel, rows.back().MaxRandomLevel);
}

std::vector<std::int32_t> Candidates(const std::vector<ConfigFighterRecord>& rows,
                                     const std::function<bool(std::int32_t)>& isUnlocked) {
    std::vector<std::int32_t> ids;
    for (const ConfigFighterRecord& row : rows) {
        if (row.id == 0) continue;
        const bool notForSale = row.price_type == CurrencyType::Invalid ||
                                row.price_type == CurrencyType::STORY ||
                                row.price_type == CurrencyType::RANDOM_ADS;
        if (notForSale && !isUnlocked(row.id)) continue;
        ids.push_back(row.id);
    }
    return ids;
}

std::int32_t DrawOther(const std::vector<std::int32_t>& candidates, std::int32_t previous,
                       const RangeSource& range) {
    std::vector<std::int32_t> others;
    for (std::int32_t id : candidates) {
        if (id != previous) others.push_back(id);
    }
    if (others.empty()) return previous;
    // The clamp keeps the index valid even if a scripted source returns the upper bound or a
    // negative number.
    return others[static_cast<size_t>(
        std::clamp(range(0, static_cast<int>(others.size())), 0, static_cast<int>(others.size()) - 1))];
}

}  // namespace game::opponent
