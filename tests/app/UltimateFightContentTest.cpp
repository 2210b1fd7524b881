// Every fighter's ultimate, in a real fight: a mirror match of each fighter, the player's side
// scripted against the computer opponent, in which an ultimate runs to its skill's end message and
// nothing logs an error.

#include <gtest/gtest.h>

#include <string>

#include "app/BootedFight.h"
#include "engine/io/Log.h"
#include "engine/media/AudioRecorder.h"
#include "engine/time/Time.h"
#include "game/battle/BaseCharacter.h"

namespace duel::testing {
namespace {

constexpr int kFighters = 12;

// The ultimate state hears its skill's end message with this sound; the records of this frame only.
int EndMessagesThisFrame() {
    const auto& records = engine::AudioRecorder::Current().records();
    const std::int64_t frame = engine::Time::frameCount();
    int count = 0;
    for (auto r = records.rbegin(); r != records.rend() && r->frame == frame; ++r)
        count += r->event == engine::AudioEvent::Play && r->clip.ends_with("fx_reload_ultimate") ? 1 : 0;
    return count;
}

class UltimateFightContent : public ::testing::TestWithParam<int> {};

// Two mirror fights of the fighter (the opponent may cut an ultimate short, and a knock-out ends
// one without its message): an ultimate reaches its end message in one of them at least.
TEST_P(UltimateFightContent, AnUltimateReachesItsEndMessageInAMirrorFight) {
    const int fighter = GetParam();
    int ended = 0;
    for (const int seed : {fighter, fighter + kFighters}) {
        BootedGame game(static_cast<std::uint64_t>(seed));
        const std::int64_t errors = engine::Log::ErrorCount();
        HeadlessFight fight(game.boot().runtime(),
                            {fighter, fighter, seed % 5, static_cast<std::uint64_t>(seed)});
        fight.Load();
        const FightResult result = fight.Run([&](int) { ended += EndMessagesThisFrame(); });
        fight.Unload();
        EXPECT_TRUE(result.winner == 1 || result.winner == 2);
        EXPECT_EQ(engine::Log::ErrorCount(), errors);
    }
    EXPECT_GT(ended, 0);
}

INSTANTIATE_TEST_SUITE_P(EachFighter, UltimateFightContent, ::testing::Range(1, kFighters + 1));

}  // namespace
}  // namespace duel::testing
