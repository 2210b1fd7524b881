// The committed tables and fighter assets, loaded through the real loader, against the rules the
// code relies on without checking them itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/res/Resources.h"
#include "engine/testkit/Harness.h"
#include "game/data/CharacterInfo.h"
#include "game/data/CharacterPower.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/TableImporter.h"
#include "game/shell/RegisterGameTypes.h"

namespace game {
namespace {

// Rooted in the source tree given by the build, so the tests read the committed files whatever the
// working directory is.
const std::filesystem::path kAssets = std::filesystem::path(DUEL_SOURCE_DIR) / "assets";

// Loads the tables again before each test. The tests then read them through ConfigDataManager's
// static members, so a test must not change a record it looks at.
class TablesContent : public testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();  // the fighters' assets name skill and effect templates
        // The root has to be set before Init, which loads the tables from it. The log capture is
        // cleared in between, so that it holds the lines of this load and nothing earlier.
        engine::Resources::Current().SetRoot(kAssets);
        engine::Log::ClearCapture();
        ConfigDataManager::I()->Init({});
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // table pointers without checking them.
        ASSERT_TRUE(ConfigDataManager::I()->InitDone()) << "a table did not load";
    }

    // Null stands for an id the table does not have; the callers that take ids from other tables
    // test for it.
    static const ConfigFighterRecord* Fighter(int id) {
        return ConfigDataManager::configFighter->GetRecord(id);
    }

    // One name may refer to either list: skins are matched by NameSkin, hats by NameSkinMask. A
    // hat's template name, NameSkinPrefabMask, is a different field and does not count here.
    static bool HasSkinOrHat(const ConfigFighterRecord& fighter, const std::string& name) {
        const auto skin = std::find_if(fighter.skinItems.begin(), fighter.skinItems.end(),
                                       [&](const SkinItem& s) { return s.NameSkin == name; });
        const auto hat = std::find_if(fighter.skinMaskItems.begin(), fighter.skinMaskItems.end(),
                                      [&](const SkinMaskItem& h) { return h.NameSkinMask == name; });
        return skin != fighter.skinItems.end() || hat != fighter.skinMaskItems.end();
    }

    // A CHARACTER reward names a fighter of the table, and its skin name (when given) one of its
    // skins or hats; `where` says which row it is.
    static void ExpectGrantable(const RewardData& reward, const std::string& skin, const std::string& where) {
        // For a CHARACTER reward the amount is a fighter's id, not a quantity: an amount of 8
        // means fighter 8. Other types have nothing to look up.
        if (reward._Type != RewardType::CHARACTER) return;
        const ConfigFighterRecord* fighter = Fighter(reward.CurrentAmount());
        // A fatal assertion leaves this helper but not its caller, so one bad row is reported and
        // the remaining rows are still checked.
        ASSERT_NE(fighter, nullptr) << where << ": no fighter " << reward.CurrentAmount();
        if (!skin.empty()) {
            EXPECT_TRUE(HasSkinOrHat(*fighter, skin)) << where << ": no skin or hat " << skin;
        }
    }

    engine::testkit::Harness harness_;
};

TEST_F(TablesContent, EveryTableAndFighterAssetLoadsCleanly) {
    // These lines come from the load in SetUp. They are read before the asset loads below, which
    // could add lines of their own.
    for (const auto& line : engine::Log::Captured()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
        EXPECT_NE(line.level, engine::LogLevel::Warning) << line.message;
    }
    for (const auto& fighter : ConfigDataManager::configFighter->records) {
        // The first level-data entry is the file name shared by a fighter's two assets, one in
        // each folder.
        const std::string key = fighter.GetLevelData()[0];
        for (const std::string& path : {"CharacterInfo/" + key, "CharacterPower/" + key}) {
            // TryLoad returns the reason along with the null asset, so the failure message can say
            // why a path did not load.
            const auto loaded = engine::Resources::TryLoad(path);
            EXPECT_NE(loaded.asset, nullptr) << path << ": " << loaded.error;
        }
        EXPECT_FALSE(fighter.AnimatorController.empty()) << fighter.name;
        EXPECT_GT(fighter.ConfigHp, 0) << fighter.name;
        EXPECT_GT(fighter.ConfigDmg, 0) << fighter.name;
        const auto power = engine::Resources::Load<CharacterPower>("CharacterPower/" + key);
        ASSERT_NE(power, nullptr);
        // The fighter panel shows three energy segments, each one ultimate cost wide.
        EXPECT_EQ(power->MaxMP, 3 * power->UltimateMoveCost) << fighter.name;
        const auto info = engine::Resources::Load<CharacterInfo>("CharacterInfo/" + key);
        ASSERT_NE(info, nullptr);
        // A hit with a power record needs hit info under the same id. The reverse is not demanded:
        // info may describe hits that have no power record.
        for (const auto& hit : power->records) {
            EXPECT_NE(info->GetHitInfoData(hit.id), nullptr) << fighter.name << " hit " << ToString(hit.id);
        }
    }
}

TEST_F(TablesContent, CommittedAssetsAreWhatTheImporterMakesOfTheSheets) {
    // Runs the importer over the committed sheets and compares its text with the committed JSON
    // character for character, so a sheet edited without a new import fails here, and so does an
    // asset edited by hand.
    const auto assets = BuildTableAssets(FolderSheetSource(kAssets / "tables"));
    // Guards the loop below: a table dropped from the importer would otherwise just not be
    // compared. Adding a table means raising this number.
    ASSERT_EQ(assets.size(), 15u);
    for (const auto& asset : assets) {
        const auto committed = engine::Files::ReadAll(kAssets / "DataTable" / (asset.name + ".json"));
        ASSERT_TRUE(committed.has_value()) << asset.name;
        EXPECT_EQ(*committed, asset.text) << asset.name << ".json is stale: import the tables again";
    }
    // The loop showed that each built asset has its file; equal counts then show that the folder
    // holds no JSON left over from a table that is gone.
    EXPECT_EQ(engine::Files::ListBySuffix(kAssets / "DataTable", ".json").size(), assets.size());
}

TEST_F(TablesContent, RosterHasTheFightersTheGameStartsWithAndEnoughToDraw) {
    // Fighters 8 and 1 are looked up by fixed id, so renumbering the roster breaks a first run
    // even when the table itself is consistent.
    const ConfigFighterRecord* first = Fighter(8);
    ASSERT_NE(first, nullptr) << "fighter 8 is the player's on a first run";
    EXPECT_EQ(first->price_type, CurrencyType::GOLD);
    EXPECT_EQ(first->unlock_price, 0) << "fighter 8 must be free to be owned on a first run";
    EXPECT_NE(Fighter(1), nullptr) << "fighter 1 is the first opponent";
    EXPECT_GE(ConfigDataManager::configFighter->records.size(), 12u);
    // The tournament draws seven offered fighters besides the player's.
    EXPECT_GE(ConfigDataManager::availableFighters.size(), 8u);

    std::set<int> ids;
    const auto& hatNames = ConfigDataManager::I()->mListNameObjSkinMask;
    for (const auto& fighter : ConfigDataManager::configFighter->records) {
        // insert reports false for an id already in the set. A repeated id would make a lookup by
        // id ambiguous.
        EXPECT_TRUE(ids.insert(fighter.id).second) << "fighter id " << fighter.id << " repeats";
        EXPECT_GE(fighter.skinItems.size(), 3u) << fighter.name;
        EXPECT_GE(fighter.skinMaskItems.size(), 2u) << fighter.name;
        EXPECT_TRUE(HasSkinOrHat(fighter, "SkinMask")) << fighter.name << " has no hat-wearing skin";
        for (const auto& hat : fighter.skinMaskItems) {
            // Here the template name is what counts: it must be among the names the manager
            // gathered in mListNameObjSkinMask.
            EXPECT_NE(std::find(hatNames.begin(), hatNames.end(), hat.NameSkinPrefabMask), hatNames.end())
                << fighter.name << ": hat template " << hat.NameSkinPrefabMask << " is not cached";
        }
        // Upgrade rows are keyed by fighter id. The three lists have the same length, so one
        // upgrade index from 0 to 7 is valid in all of them.
        const auto* upgrade = ConfigDataManager::configValueUpgradeLevel->GetRecord(fighter.id);
        ASSERT_NE(upgrade, nullptr) << fighter.name;
        EXPECT_EQ(upgrade->UpgradeValueHP.size(), 8u) << fighter.name;
        EXPECT_EQ(upgrade->UpgradeValueDMG.size(), 8u) << fighter.name;
        EXPECT_EQ(upgrade->Rewards.size(), 8u) << fighter.name;
    }
}

TEST_F(TablesContent, GrantedFightersExistWithTheSkinsTheyComeWith) {
    // Story rewards and packs hand a fighter out with its skin 1.
    for (const auto& row : ConfigDataManager::configRewardFighter->records) {
        // A row with id 0 names no fighter and is passed over here, though the story-order check
        // below still includes it.
        if (row.id == 0) continue;
        const ConfigFighterRecord* fighter = Fighter(row.id);
        ASSERT_NE(fighter, nullptr) << "reward fighter " << row.id;
        // Two skins at least, so that index 1 exists.
        EXPECT_GE(fighter->skinItems.size(), 2u) << row.name;
        // The name is stored in both tables, so renaming a fighter means changing both.
        EXPECT_EQ(fighter->name, row.name);
        EXPECT_TRUE(row.NameSkin.empty() || HasSkinOrHat(*fighter, row.NameSkin)) << row.name;
    }
    int previousLevel = -1;
    for (const auto& row : ConfigDataManager::configRewardFighter->records) {
        // Strictly rising: starting from -1, levels 0, 3, 5 pass, while 0, 3, 3 fail. The first
        // row may therefore sit at level 0.
        EXPECT_GT(row.LevelStory, previousLevel) << "reward fighters must be in story order";
        previousLevel = row.LevelStory;
    }
    for (int id : ConfigDataManager::availableFighters) EXPECT_GE(Fighter(id)->skinItems.size(), 2u) << id;

    // A calendar day has three reward slots, each with its own skin name; slots of other types
    // pass straight through ExpectGrantable.
    for (const auto& day : ConfigDataManager::configDailyReward->records) {
        const std::string where = "calendar day " + std::to_string(day.id);
        ExpectGrantable(day.RewardOne, day.NameSkinOne, where);
        ExpectGrantable(day.RewardTwo, day.NameSkinTwo, where);
        ExpectGrantable(day.RewardSpecial, day.NameSkinSpecial, where);
    }
    for (const auto& square : ConfigDataManager::configDiceEvent->records) {
        ExpectGrantable(square.Reward, square.NameSkin, "dice square " + std::to_string(square.id));
    }
    for (const auto& lap : ConfigDataManager::configProgressDiceEvent->records) {
        ExpectGrantable(lap.Reward, lap.NameSkin, "lap reward " + std::to_string(lap.id));
    }
    // The tracks are listed by address so that the loop does not copy them.
    for (const auto* track : {&ConfigDataManager::configBattlePass->ConfigNormal,
                              &ConfigDataManager::configBattlePass->ConfigSpecial}) {
        for (const auto& row : *track)
            ExpectGrantable(row.reward, row.NameSkin, "pass level " + std::to_string(row.level));
    }
    for (const auto& prize : ConfigDataManager::configRandomFree->records) {
        if (prize.Reward_Type == RewardType::CHARACTER) {
            // A random prize keeps the fighter's id in its row id, not in a reward amount, so a
            // RewardData is built from it to fit the shared check.
            ExpectGrantable(RewardData(RewardType::CHARACTER, prize.id), prize.NameSkin, "random prize");
        }
    }
}

TEST_F(TablesContent, RowsReadByPositionHoldTheirPositionAsId) {
    const auto& boosters = ConfigDataManager::configBooster->records;
    // With three rows in type order, a booster's type value is also its row index: 0, 1, 2.
    // Swapping two rows in the sheet would hand out the wrong booster without any load error.
    ASSERT_EQ(boosters.size(), 3u);
    for (size_t i = 0; i < boosters.size(); ++i) {
        // The cast makes a negative value huge, so -1 can never pass for a row index.
        EXPECT_EQ(static_cast<size_t>(boosters[i].boosterType), i) << "booster rows must be in type order";
    }
    const auto& laps = ConfigDataManager::configProgressDiceEvent->records;
    for (size_t i = 0; i < laps.size(); ++i)
        EXPECT_EQ(static_cast<size_t>(laps[i].id), i) << "lap reward " << i;

    const auto* pass = ConfigDataManager::configBattlePass.get();
    for (const auto* track : {&pass->ConfigNormal, &pass->ConfigSpecial}) {
        // An empty track would pass the loop below without checking anything, so it is refused
        // first.
        ASSERT_FALSE(track->empty());
        for (size_t i = 0; i < track->size(); ++i)
            EXPECT_EQ(static_cast<size_t>((*track)[i].id), i) << "pass row " << i;
    }

    const auto* tasks = ConfigDataManager::configDailyTask.get();
    std::set<std::string> names;
    // Tasks refer to fighters by name rather than by id, so the names are collected for the check
    // on KillHeroes tasks.
    for (const auto& fighter : ConfigDataManager::configFighter->records) names.insert(fighter.name);
    for (const auto* day :
         {&tasks->ConfigTask_01, &tasks->ConfigTask_02, &tasks->ConfigTask_03, &tasks->ConfigTask_04,
          &tasks->ConfigTask_05, &tasks->ConfigTask_06, &tasks->ConfigTask_07}) {
        // Each of the seven day lists numbers its tasks from 0 on its own; ids are not unique
        // across days.
        ASSERT_FALSE(day->empty());
        for (size_t i = 0; i < day->size(); ++i) {
            const auto& task = (*day)[i];
            EXPECT_EQ(static_cast<size_t>(task.id), i) << task.strContent;
            EXPECT_GT(task.level, 0) << task.strContent;
            EXPECT_FALSE(task.listReward.empty()) << task.strContent;
            // Only this kind of task is held to a fighter's name. A misspelt one would name an
            // opponent that does not exist, and the task could not be completed.
            if (task.Task == TaskType::KillHeroes) {
                EXPECT_TRUE(names.contains(task.NameFighter)) << task.strContent;
            }
        }
    }
}

TEST_F(TablesContent, MetaGameTablesCoverWhatTheScreensShow) {
    // The winter theme draws an arena among 0 to 3.
    EXPECT_GE(ConfigDataManager::configMap->records.size(), 4u);
    EXPECT_NE(ConfigDataManager::configAI->GetRecord(0), nullptr) << "every fight uses the AI row keyed 0";
    EXPECT_EQ(ConfigDataManager::configDailyReward->records.size(), 35u);
    int milestones = 0;
    for (const auto& day : ConfigDataManager::configDailyReward->records) {
        // A day without a special reward must say None outright: a default RewardData is GOLD with
        // amount 0, which would count as a milestone here.
        if (day.RewardSpecial._Type != RewardType::None) ++milestones;
    }
    EXPECT_GE(milestones, 1);
    const auto* dice = ConfigDataManager::configDiceEvent.get();
    // Both sides must be positive for the board to have any squares.
    EXPECT_GT(dice->SizeBoard.x, 0);
    EXPECT_GT(dice->SizeBoard.y, 0);
    EXPECT_FALSE(dice->records.empty());
    EXPECT_FALSE(ConfigDataManager::configProgressDiceEvent->records.empty());
    EXPECT_FALSE(ConfigDataManager::configLevelNPC->records.empty());
    EXPECT_FALSE(ConfigDataManager::configLevelMapNPC->records.empty());
    EXPECT_FALSE(ConfigDataManager::configShopGold->records.empty());
    float chances = 0.0f;
    for (const auto& prize : ConfigDataManager::configRandomFree->records) chances += prize.Percent;
    // Percent is a fraction of 1, not of 100. The tolerance allows for float rounding: ten prizes
    // of 0.1 add up to slightly more than 1.
    EXPECT_NEAR(chances, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace game
