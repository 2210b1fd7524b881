// A few fixed fights against their recorded digests (tests/app/FightGolden.txt): the same fighters,
// arena, seed and clock give the same winner, knock-out frame and hash in every build. The chain
// recorded every 60 frames tells where a changed fight begins to differ.
//
// A change to the game that changes fights on purpose records the new digests with
//   DUEL_UPDATE_GOLDEN=1 build/ci/app_tests --gtest_filter='FightGoldenDeterminism.*'
// and says why in its commit.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/BootedFight.h"
#include "engine/io/Files.h"
#include "engine/rt/StateDigest.h"
#include "game/data/GameData.h"

namespace duel::testing {
namespace {

const std::filesystem::path kGolden = std::filesystem::path(DUEL_SOURCE_DIR) / "tests/app/FightGolden.txt";

const FightSetup kFights[] = {
    {1, 2, 0, 7},    // Kaito against Rina in the dojo
    {5, 9, 2, 3},    // Mara against Tova in the temple
    {12, 4, 4, 11},  // Nyx against Vex in the canyon
    {8, 8, 3, 5},    // Jin against himself on the rooftop
    // Each fighter against itself, so that each fighter's skills and ultimate are in a digest.
    {1, 1, 1, 1},
    {2, 2, 2, 2},
    {3, 3, 3, 3},
    {4, 4, 4, 4},
    {5, 5, 0, 5},
    {6, 6, 1, 6},
    {7, 7, 2, 7},
    {8, 8, 3, 8},
    {9, 9, 4, 9},
    {10, 10, 0, 10},
    {11, 11, 1, 11},
    {12, 12, 2, 12},
};

// One line per fight: the setup, the outcome, then the chain every 60 frames.
std::string Line(const FightSetup& setup, const FightResult& result) {
    std::ostringstream line;
    line << "fight " << setup.p1 << " " << setup.p2 << " " << setup.arena << " " << setup.seed << ": p"
         << result.winner << " at " << result.koFrame << " " << engine::StateDigest::ToHex(result.hash);
    for (const std::uint64_t checkpoint : result.checkpoints)
        line << " " << engine::StateDigest::ToHex(checkpoint);
    return line.str();
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Where two lines part: the outcome, or the first 60-frame window whose chain differs.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> a = Words(expected);
    const std::vector<std::string> b = Words(actual);
    constexpr size_t kOutcome = 9;  // "fight p1 p2 arena seed: pW at F hash"
    for (size_t i = kOutcome; i < std::max(a.size(), b.size()); ++i) {
        if (i < a.size() && i < b.size() && a[i] == b[i]) continue;
        const size_t window = i - kOutcome + 1;
        return "the chain differs first after frame " +
               std::to_string(window * HeadlessFight::kCheckpointEvery) + " of the load and fight";
    }
    return "the outcome differs, the chain does not";
}

TEST(FightGoldenDeterminism, FixedFightsKeepTheirRecordedDigests) {
    std::vector<std::string> lines;
    for (const FightSetup& setup : kFights) {
        BootedGame game(setup.seed);
        lines.push_back(Line(setup, game.Fight(setup)));
    }
    if (std::getenv("DUEL_UPDATE_GOLDEN") != nullptr) {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        ASSERT_TRUE(engine::Files::WriteAtomic(kGolden, text));
        GTEST_SKIP() << "recorded " << kGolden;
    }
    const std::optional<std::string> golden = engine::Files::ReadAll(kGolden);
    ASSERT_TRUE(golden) << kGolden;
    std::istringstream in(*golden);
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);) recorded.push_back(line);
    ASSERT_EQ(recorded.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string head = lines[i].substr(0, lines[i].find(':'));
        EXPECT_EQ(recorded[i], lines[i]) << head << ": " << FirstDifference(recorded[i], lines[i]);
    }
}

// In training health never runs out: the fight reaches its time limit and says so.
TEST(FightLimitTest, AFightWithoutAKnockOutEndsWithAnErrorAtItsTimeLimit) {
    BootedGame game(7);
    game::GameData::I()->SetCurrentGameMode(game::GameMode::TRAINING);
    FightSetup setup = kFights[0];
    setup.timeLimitFrames = 600;
    try {
        game.Fight(setup);
        ADD_FAILURE() << "the fight ended";
    } catch (const RunError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "no knock-out after 0.166667 minutes of game time (Kaito vs Rina in arena 0, seed 7)");
    }
}

}  // namespace
}  // namespace duel::testing
