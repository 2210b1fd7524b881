#pragma once
// The command line of `duel`.

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include "app/GenerateContentCommand.h"
#include "app/ImportTablesCommand.h"

namespace duel {

struct AppOptions {
    std::filesystem::path dataDir = ".duel";  // the profile and device files; created when missing
    std::uint64_t seed = 1;                   // fixes every random draw of the run
    int frames = 120;                         // frames of 1/60 s to run once the main menu is open
};

// The command line asked to stop at once: for help (code 0, text for stdout) or because it was
// wrong (code 2, a one-line error for stderr).
struct OptionsExit {
    int code = 0;
    std::string text;
};

// A run of the game, the table import, the content generation, or an early exit.
using ParsedOptions = std::variant<AppOptions, ImportTablesOptions, GenerateContentOptions, OptionsExit>;

ParsedOptions ParseOptions(int argc, const char* const* argv);

}  // namespace duel
