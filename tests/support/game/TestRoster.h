#pragma once
// Puts a fighter table of the test's own rows in place of the repository's, as the table loader
// would: keyed by id, with the fighters on sale (every price but none and random advertisements)
// listed as available. For the game's tests only: header-only, since the shared test library does
// not link the game.

#include <memory>
#include <utility>
#include <vector>

#include "game/data/ConfigDataManager.h"
#include "game/data/ConfigFighter.h"

namespace testsupport {

inline void InstallRoster(std::vector<game::ConfigFighterRecord> rows) {
    auto table = std::make_shared<game::ConfigFighter>();
    table->primaryKeyName = "id";
    table->records = std::move(rows);
    game::ConfigDataManager::availableFighters.clear();
    for (const game::ConfigFighterRecord& row : table->records) {
        if (row.price_type != game::CurrencyType::Invalid &&
            row.price_type != game::CurrencyType::RANDOM_ADS) {
            game::ConfigDataManager::availableFighters.push_back(row.id);
        }
    }
    game::ConfigDataManager::configFighter = std::move(table);
}

}  // namespace testsupport
