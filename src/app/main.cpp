// duel: boots the game as a phone would and runs it headless. Only wiring lives here.

#include <iostream>
#include <variant>

#include "app/AppOptions.h"
#include "app/DuelRun.h"
#include "app/FightCommand.h"

// Each command's own result becomes the exit code; an exception that gets this far is printed and
// gives 1.
int main(int argc, char** argv) {
    try {
        const duel::ParsedOptions parsed = duel::ParseOptions(argc, argv);
        // Text with exit code 0 goes to standard output, and with another code to standard error.
        if (const auto* exit = std::get_if<duel::OptionsExit>(&parsed)) {
            (exit->code == 0 ? std::cout : std::cerr) << exit->text << "\n";
            return exit->code;
        }
        if (const auto* import = std::get_if<duel::ImportTablesOptions>(&parsed)) {
            return duel::RunImportTables(*import, std::cout, std::cerr);
        }
        if (const auto* generate = std::get_if<duel::GenerateContentOptions>(&parsed)) {
            return duel::RunGenerateContent(*generate, std::cout, std::cerr);
        }
        if (const auto* fight = std::get_if<duel::FightOptions>(&parsed)) {
            return duel::RunFight(*fight, std::cout, std::cerr);
        }
        // std::get throws if the variant holds something else, so a new alternative in
        // ParsedOptions needs its own branch above.
        return duel::RunDuel(std::get<duel::AppOptions>(parsed), std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "duel: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "duel: an unknown error stopped the run\n";
    }
    // Reached only after one of the handlers above, since every path through the try block
    // returns.
    return 1;
}
