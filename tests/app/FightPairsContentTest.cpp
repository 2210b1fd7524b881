// Every pair of the table's fighters, the player's side scripted against the computer opponent, in
// one arena with one seed: each fight ends in a knock-out and logs no error. One case per player's
// fighter, so that the cases run side by side.

#include <gtest/gtest.h>

#include "app/BootedFight.h"
#include "engine/io/Log.h"
#include "game/data/ConfigDataManager.h"

namespace duel::testing {
namespace {

constexpr int kFighters = 12;
constexpr int kArena = 0;
constexpr std::uint64_t kSeed = 1;

class FightPairsContent : public ::testing::TestWithParam<int> {};

TEST_P(FightPairsContent, EveryOpponentIsKnockedOutOrKnocksOutWithoutALoggedError) {
    const int player = GetParam();
    BootedGame game(kSeed);
    ASSERT_EQ(game::ConfigDataManager::configFighter->rowCount(), kFighters);
    for (const game::ConfigFighterRecord& row : game::ConfigDataManager::configFighter->records) {
        SCOPED_TRACE(row.name);
        const std::int64_t errors = engine::Log::ErrorCount();
        FightResult result;
        ASSERT_NO_THROW(result = game.Fight({player, row.id, kArena, kSeed}));
        EXPECT_TRUE(result.winner == 1 || result.winner == 2);
        EXPECT_GT(result.koFrame, 0);
        EXPECT_EQ(engine::Log::ErrorCount(), errors);
    }
}

INSTANTIATE_TEST_SUITE_P(EachPlayerFighter, FightPairsContent, ::testing::Range(1, kFighters + 1));

}  // namespace
}  // namespace duel::testing
