/*
 * Declares the options and subcommands to CLI11, parses the command line once and returns the one
 * alternative of ParsedOptions that matches, so the caller branches on the type and does any
 * printing or exiting itself. CLI11 is bound to local variables and writes into them during the
 * parse; paths, seed and clock reach the returned struct only afterwards. The validators see the
 * raw text before it is converted, and a text they refuse ends as an OptionsExit with a one-line
 * message.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace duel {
namespace {

constexpr int kBadCommandLine = 2;

// CLI11 messages may span lines; a command-line error is always reported on one.
std::string OneLine(std::string text) {
    // Newlines are replaced before the trim, so that one at the end becomes a space the loop can
    // strip: "a", newline, "b", newline ends as "a b".
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// A validator for a whole number in [0, max] written in plain digits. CLI11's own conversion would
// take "-1" as a huge unsigned value and clamp an overflow to the maximum, so a typo would run
// silently with another seed; this refuses both.
template <class T>
std::function<std::string(const std::string&)> WholeNumber() {
    // CLI11 takes the returned string as the verdict: empty accepts the text, anything else is the
    // complaint to report.
    return [](const std::string& text) -> std::string {
        T value{};
        const char* end = text.data() + text.size();
        // all_of holds for an empty range, hence the separate test for empty text. For a signed T
        // from_chars would read "-5", so the digit test is what keeps --frames and --fights from
        // going below 0.
        const bool digitsOnly = !text.empty() && std::all_of(text.begin(), text.end(),
                                                             [](char c) { return c >= '0' && c <= '9'; });
        // Parsed only to test the range: for a 32-bit int 2147483647 passes, while 2147483648
        // gives result_out_of_range. The value is then dropped, and CLI11 converts the text again
        // for the bound variable.
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (digitsOnly && ec == std::errc() && ptr == end) return {};
        return "expected a whole number from 0 to " + std::to_string(std::numeric_limits<T>::max()) +
               ", got \"" + text + "\"";
    };
}

// A validator for a UTC instant in ISO 8601 ("2024-03-01T12:00:00Z"; an offset is converted to UTC).
std::string IsoInstant(const std::string& text) {
    if (engine::DateTime::ParseIso8601(text)) return {};
    return "expected a UTC instant in ISO 8601 such as 2024-03-01T12:00:00Z, got \"" + text + "\"";
}

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv) {
    AppOptions options;
    // capture_default_str copies the bound variable's present value into the help, so the default
    // must be in the string before the option is added. The path strings of the subcommands follow
    // the same order.
    std::string dataDir = options.dataDir.string();
    CLI::App cli{"duel: the headless game, booted as a phone would boot it", "duel"};
    cli.add_option("--data-dir", dataDir, "Folder of the saved profile (created when missing)")
        ->capture_default_str()
        ->type_name("PATH")
        ->check([](const std::string& value) { return value.empty() ? "must not be empty" : ""; });
    std::uint64_t seed = AppOptions::kDefaultSeed;
    // The option is kept because the value alone cannot tell "--seed 1" from no seed given; its
    // count can.
    CLI::Option* seedOption =
        cli.add_option("--seed", seed, "Seed of every random draw and of a first run's device identifier")
            ->capture_default_str()
            ->type_name("UINT64")
            ->check(WholeNumber<std::uint64_t>());
    std::string now;
    CLI::Option* nowOption =
        cli.add_option("--now", now,
                       "UTC instant the run starts at, the clock then following the frames (default: the "
                       "system clock)")
            ->type_name("ISO8601")
            ->check(IsoInstant);
    cli.add_option("--frames", options.frames, "Frames of 1/60 s to run once the main menu is open")
        ->capture_default_str()
        ->type_name("COUNT")
        ->check(WholeNumber<int>());
    cli.add_option("--fights", options.fights, "Fights to play from the main menu through its screens")
        ->type_name("COUNT")
        ->check(WholeNumber<int>());
    ImportTablesOptions import = DefaultImportTablesOptions();
    std::string from = import.from.string();
    std::string sheets;
    std::string outFolder = import.out.string();
    CLI::App* importCommand =
        cli.add_subcommand("import-tables", "Turn the table sheets into assets/DataTable");
    importCommand->add_option("--from", from, "Folder of <sheet>.csv files")
        ->capture_default_str()
        ->type_name("PATH");
    importCommand
        ->add_option("--sheets", sheets,
                     "Settings file of an online spreadsheet (service, documentKey, sheets)")
        ->type_name("FILE");
    importCommand->add_option("--out", outFolder, "Folder of the table assets")
        ->capture_default_str()
        ->type_name("PATH");
    GenerateContentOptions generate = DefaultGenerateContentOptions();
    std::string generateFrom = generate.assets.string();
    std::string generateOut = generate.out.string();
    CLI::App* generateCommand = cli.add_subcommand(
        "generate-content",
        "Build the fighters' templates, models and assets and the arena scenes from their sheets");
    generateCommand
        ->add_option("--assets", generateFrom, "Assets folder holding sheets/ and the fighter table")
        ->capture_default_str()
        ->type_name("PATH");
    generateCommand->add_option("--out", generateOut, "Assets folder to write into")
        ->capture_default_str()
        ->type_name("PATH");
    FightOptions fight;
    CLI::App* fightCommand = cli.add_subcommand(
        "fight",
        "Play one fight: the player's side scripted, the opponent the game's own; prints its digest");
    // The run's own options (--data-dir, --seed, --now) may follow the subcommand too.
    fightCommand->fallthrough();
    // A required option of a subcommand is demanded only when that subcommand is named, so a plain
    // run parses without the fighters and the arena.
    fightCommand->add_option("--p1", fight.p1, "Fighter id of the player's side")
        ->required()
        ->type_name("ID");
    fightCommand->add_option("--p2", fight.p2, "Fighter id of the opponent")->required()->type_name("ID");
    fightCommand->add_option("--arena", fight.arena, "Row of the arena table")->required()->type_name("N");
    fightCommand->add_flag("--trace", fight.trace, "A line per state change and hit");
    // CallForHelp derives from ParseError, so its handler has to come first; the other way round,
    // asking for help would end with code 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::string help = cli.help();
        while (!help.empty() && help.back() == '\n') help.pop_back();
        return OptionsExit{0, help};
    } catch (const CLI::ParseError& e) {
        return OptionsExit{kBadCommandLine, "duel: " + OneLine(e.what())};
    }
    // The import and the content generation carry none of the run's options, so they return before
    // those are gathered.
    if (importCommand->parsed()) {
        import.from = from;
        import.sheets = sheets;
        import.out = outFolder;
        return import;
    }
    if (generateCommand->parsed()) {
        generate.assets = generateFrom;
        generate.out = generateOut;
        return generate;
    }
    options.dataDir = dataDir;
    // Without --seed the field stays empty although the local holds 1: randomSeed() still gives 1,
    // but the absence is what leaves a first run's device identifier random.
    if (seedOption->count() > 0) options.seed = seed;
    // IsoInstant has already accepted this text, so the second parse yields a value.
    if (nowOption->count() > 0) options.now = engine::DateTime::ParseIso8601(now);
    if (fightCommand->parsed()) {
        // Copied last, once data folder, seed and clock are in place; an earlier copy would carry
        // the defaults into the fight.
        fight.run = options;
        return fight;
    }
    return options;
}

}  // namespace duel
