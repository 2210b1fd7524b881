#pragma once
// The command line of `duel`.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "app/GenerateContentCommand.h"
#include "app/ImportTablesCommand.h"
#include "engine/rt/DateTime.h"

namespace duel {

struct AppOptions {
    static constexpr std::uint64_t kDefaultSeed = 1;

    std::filesystem::path dataDir = ".duel";  // the profile and device files; created when missing
    // Fixes every random draw of the run and, given, the device identifier of the first run in a
    // data folder; without it the draws use kDefaultSeed and a first run's identifier is random.
    std::optional<std::uint64_t> seed;
    // The UTC instant the run starts at, on a clock that then follows the frames; without it the
    // system clock is used, as on a phone.
    std::optional<engine::DateTime> now;
    int frames = 120;  // frames of 1/60 s to run once the main menu is open
    int fights = 0;    // fights played from the main menu, in place of the frames

    std::uint64_t randomSeed() const { return seed.value_or(kDefaultSeed); }
};

// One fight of `duel fight`: the run's data folder, seed and clock, the two fighters and the arena.
struct FightOptions {
    AppOptions run;
    int p1 = 0;  // fighter ids of the player's and the opponent's side
    int p2 = 0;
    int arena = 0;
    bool trace = false;  // a line per state change and hit
};

// The command line asked to stop at once: for help (code 0, text for stdout) or because it was
// wrong (code 2, a one-line error for stderr).
struct OptionsExit {
    int code = 0;
    std::string text;
};

// A run of the game, the table import, the content generation, a fight, or an early exit.
using ParsedOptions =
    std::variant<AppOptions, ImportTablesOptions, GenerateContentOptions, FightOptions, OptionsExit>;

ParsedOptions ParseOptions(int argc, const char* const* argv);

}  // namespace duel
