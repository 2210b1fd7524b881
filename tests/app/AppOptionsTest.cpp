/*
 * Checks how command-line words become options. The tests pass their words through Parse and look
 * at which alternative the returned variant holds: AppOptions for a plain run, FightOptions for a
 * fight, OptionsExit for an error with its code and text.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/AppOptions.h"

namespace duel {
namespace {

// The pointers in argv reach into words, so the program name goes in first: a later insert could
// move the strings. The words end with the call, so the result must own its text.
ParsedOptions Parse(std::vector<std::string> words) {
    words.insert(words.begin(), "duel");
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(AppOptionsTest, WithoutSeedOrInstantTheRunUsesTheDefaultSeedAndTheSystemClock) {
    const auto parsed = Parse({});
    const auto* options = std::get_if<AppOptions>(&parsed);
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->seed.has_value());
    EXPECT_EQ(options->randomSeed(), AppOptions::kDefaultSeed);
    EXPECT_FALSE(options->now.has_value());
}

TEST(AppOptionsTest, SeedAndInstantAreKeptAsGiven) {
    const auto parsed = Parse({"--seed", "1", "--now", "2024-03-01T12:00:00+02:00"});
    const auto* options = std::get_if<AppOptions>(&parsed);
    ASSERT_NE(options, nullptr);
    // Given, even with the default's value: it also fixes the first run's device identifier.
    EXPECT_EQ(options->seed, 1u);
    ASSERT_TRUE(options->now.has_value());
    // 12:00 at two hours ahead of UTC is 10:00 UTC; the offset itself does not show in the printed
    // form.
    EXPECT_EQ(options->now->ToIso8601(), "2024-03-01T10:00:00.0000000Z");
}

TEST(AppOptionsTest, AnInstantThatIsNotISO8601IsAOneLineError) {
    // An empty text, a word, month 13, hour 25 and a bare run of digits must all fail.
    for (const char* bad : {"", "yesterday", "2024-13-01T00:00:00Z", "2024-03-01T25:00:00Z", "1709294400"}) {
        SCOPED_TRACE(bad);
        const auto parsed = Parse({"--now", bad});
        const auto* exit = std::get_if<OptionsExit>(&parsed);
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->code, 2);
        EXPECT_NE(exit->text.find("--now"), std::string::npos) << exit->text;
        EXPECT_EQ(exit->text.find('\n'), std::string::npos) << exit->text;
    }
}

TEST(AppOptionsTest, AFightTakesItsFightersArenaAndTheRunsOptionsOnEitherSide) {
    const auto parsed = Parse(
        {"--data-dir", "d", "fight", "--p1", "3", "--p2", "-1", "--arena", "2", "--seed", "9", "--trace"});
    const auto* fight = std::get_if<FightOptions>(&parsed);
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->p1, 3);
    EXPECT_EQ(fight->p2, -1);  // the table says whether it is a fighter
    EXPECT_EQ(fight->arena, 2);
    EXPECT_TRUE(fight->trace);
    EXPECT_EQ(fight->run.seed, 9u);
    EXPECT_EQ(fight->run.dataDir, "d");

    // The first lacks --arena; the second names a fighter that is not a number.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"fight", "--p1", "3", "--p2", "4"},
          std::vector<std::string>{"fight", "--p1", "x", "--p2", "4", "--arena", "0"}}) {
        const auto failed = Parse(bad);
        const auto* exit = std::get_if<OptionsExit>(&failed);
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->code, 2);
        EXPECT_EQ(exit->text.find('\n'), std::string::npos) << exit->text;
    }
}

}  // namespace
}  // namespace duel
