// In the booted game's fights, each of the table's fighters on the player's side fires its normal
// special and the special hurts the opponent: a drop of the opponent's health while the player is in
// the special, or while what it fired is still landing (the player not yet in another attack). The
// scripted side picks its moves by the fight's seed and fires some specials from afar, so a fighter
// may take a few seeds to land one; none of its fights logs an error. One case per fighter.

#include <gtest/gtest.h>

#include "app/BootedFight.h"
#include "engine/io/Log.h"
#include "game/battle/StateID.h"
#include "game/data/ConfigDataManager.h"

namespace duel::testing {
namespace {

constexpr int kFighters = 12;
constexpr int kLandingFrames = 90;  // the special's projectiles may still be flying after it ends
constexpr std::uint64_t kSeeds = 8;

bool Attacking(game::StateID state) {
    using game::StateID;
    return state == StateID::AtkComboStateID || state == StateID::SuperSkillStateID ||
           state == StateID::CounterStateID || state == StateID::UltimateSkillStateID;
}

struct SpecialsSeen {
    int fired = 0;   // times the player entered its normal special
    int damage = 0;  // the opponent's health lost to them
};

SpecialsSeen Fight(BootedGame& game, const FightSetup& setup) {
    HeadlessFight fight(game.boot().runtime(), setup);
    fight.Load();
    SpecialsSeen seen;
    int sinceSpecial = kLandingFrames + 1;
    int hp = fight.opponent()->HP();
    game::StateID last = game::StateID::NullStateID;
    fight.Run([&](int) {
        const game::StateID state = fight.player()->stateID();
        if (state == game::StateID::NormalSkillStateID) {
            if (last != state) ++seen.fired;
            sinceSpecial = 0;
        } else if (Attacking(state)) {
            sinceSpecial = kLandingFrames + 1;
        } else {
            ++sinceSpecial;
        }
        const int now = fight.opponent()->HP();
        if (now < hp && sinceSpecial <= kLandingFrames) seen.damage += hp - now;
        hp = now;
        last = state;
    });
    fight.Unload();
    return seen;
}

class FightSpecialsContent : public ::testing::TestWithParam<int> {};

TEST_P(FightSpecialsContent, TheNormalSpecialFiresAndDealsDamageInAFight) {
    const int player = GetParam();
    const int opponent = player == 1 ? 2 : 1;
    SpecialsSeen total;
    for (std::uint64_t seed = 1; seed <= kSeeds && total.damage == 0; ++seed) {
        SCOPED_TRACE(seed);
        BootedGame game(seed);
        const std::int64_t errors = engine::Log::ErrorCount();
        SpecialsSeen seen;
        ASSERT_NO_THROW(seen = Fight(game, {player, opponent, 0, seed}));
        EXPECT_EQ(engine::Log::ErrorCount(), errors);
        total.fired += seen.fired;
        total.damage += seen.damage;
    }
    EXPECT_GT(total.fired, 0);
    EXPECT_GT(total.damage, 0);
}

INSTANTIATE_TEST_SUITE_P(EachPlayerFighter, FightSpecialsContent, ::testing::Range(1, kFighters + 1));

}  // namespace
}  // namespace duel::testing
