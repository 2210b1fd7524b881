#pragma once
// Fights in a booted game, in-process: a fresh data folder, a fixed seed and UTC instant, the boot
// to the main menu, then any number of fights, each loaded, fought to its knock-out and left.
//
//   BootedGame game(7);
//   const FightResult result = game.Fight({.p1 = 1, .p2 = 2, .arena = 0, .seed = 7});

#include <cstdint>

#include "app/AppOptions.h"
#include "app/GameBoot.h"
#include "app/HeadlessFight.h"
#include "engine/rt/DateTime.h"
#include "engine/testkit/TempFolder.h"

namespace duel::testing {

class BootedGame {
public:
    explicit BootedGame(std::uint64_t seed) : boot_(Options(folder_, seed)) { boot_.BootToMainMenu(); }

    FightResult Fight(const FightSetup& setup) {
        HeadlessFight fight(boot_.runtime(), setup);
        fight.Load();
        const FightResult result = fight.Run();
        fight.Unload();
        return result;
    }

    GameBoot& boot() { return boot_; }

private:
    static AppOptions Options(const engine::testkit::TempFolder& folder, std::uint64_t seed) {
        AppOptions options;
        options.dataDir = folder.path() / ".duel";
        options.seed = seed;
        options.now = engine::DateTime::ParseIso8601("2024-03-01T12:00:00Z");
        return options;
    }

    engine::testkit::TempFolder folder_{"duel-fight-"};  // outlives the game that writes into it
    GameBoot boot_;
};

}  // namespace duel::testing
