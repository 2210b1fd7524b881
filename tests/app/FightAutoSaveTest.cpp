// The periodic 5-second save keeps running through a fight and writes only when a record changed.

#include <gtest/gtest.h>

#include <string_view>

#include "app/BootedFight.h"
#include "framework/core/SaveGameManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"

namespace duel::testing {
namespace {

TEST(FightAutoSaveTest, TheSaveDuringAFightWritesOnlyAfterARecordChanged) {
    BootedGame game(1);
    int writes = 0;
    brume::SaveGameManager::SetStepObserver([&](std::string_view step) {
        if (step == "written") ++writes;
    });
    game::GameData::I()->AddMatchCount();  // not the first match: a fight long enough for three saves
    // The player's ultimates would count today's ultimate task, a change of its own.
    game::GlobalInfo::ConfigTask.clear();
    HeadlessFight fight(game.boot().runtime(), {5, 6, 0, 1});  // a fight that lasts over 30 s
    fight.Load();
    fight.Start();
    // The pre-battle screen's match count goes out with the first periodic save.
    for (int frame = 0; frame < 330; ++frame) ASSERT_TRUE(fight.Step());
    writes = 0;
    // Eleven seconds: two periodic saves with nothing changed.
    for (int frame = 0; frame < 660; ++frame) ASSERT_TRUE(fight.Step());
    EXPECT_EQ(writes, 0);
    // A change to the profile is written by the next periodic save, once.
    game::GameData::I()->SetVibrationStatus(!game::GameData::I()->GetVibrationStatus());
    for (int frame = 0; frame < 600 && fight.Step(); ++frame) {
    }
    EXPECT_EQ(writes, 1);
}

}  // namespace
}  // namespace duel::testing
