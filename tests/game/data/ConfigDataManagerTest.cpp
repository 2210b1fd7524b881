/*
 * Checks the start-up loading of the configuration tables against tables held only in memory. The
 * fixture registers a good set first; a test then either runs Init on it or replaces one entry
 * before doing so. What happened is read back from the manager's static table pointers, the
 * captured log and the record of load requests kept by the resources. Init has to come after the
 * registration, because it does its loading within the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/res/Resources.h"
#include "engine/testkit/Harness.h"
#include "game/data/CharacterPower.h"
#include "game/data/ConfigDataManager.h"

namespace game {
namespace {

// The position in this list is the step number used by Put and ExpectStartUpStopsAt, so moving an
// entry means changing the numbers passed to them as well.
const std::vector<std::string> kLoadOrder = {
    "DataTable/ConfigMap",
    "DataTable/ConfigFighter",
    "DataTable/ConfigAI",
    "DataTable/ConfigDailyReward",
    "DataTable/ConfigDiceEvent",
    "DataTable/ConfigProgressDiceEvent",
    "DataTable/ConfigValueUpgradeLevel",
    "DataTable/ConfigRewardFighter",
    "DataTable/ConfigLevelNPC",
    "DataTable/ConfigShopGold",
    "DataTable/ConfigLevelMapNPC",
    "DataTable/ConfigDailyTask",
    "DataTable/ConfigBattlePass",
    "DataTable/ConfigBooster",
    "DataTable/ConfigRandomFree",
};

// The fifteen tables in memory, so every test decides which one is missing or wrong.
class ConfigDataManagerTest : public testing::Test {
protected:
    // The root has to be set before the first asset is added or requested. Each table gets a key
    // name and, apart from the fighters, no rows, which is enough for a load to succeed.
    void SetUp() override {
        // Nothing from the committed content: only what the test registers exists.
        resources().SetRoot(harness_.dataFolder());
        auto fighters = std::make_shared<ConfigFighter>();
        fighters->primaryKeyName = "id";
        // One fighter per currency, with ids from 1 in this order. Invalid is id 2 and RANDOM_ADS
        // is id 4, the two that are absent from the expected availableFighters.
        const CurrencyType prices[] = {
            CurrencyType::GOLD,    CurrencyType::Invalid,    CurrencyType::ADS,    CurrencyType::RANDOM_ADS,
            CurrencyType::DIAMOND, CurrencyType::REAL_MONEY, CurrencyType::CASINO, CurrencyType::STORY};
        for (int i = 0; i < 8; ++i) {
            ConfigFighterRecord row;
            row.id = i + 1;
            row.level_data = "f" + std::to_string(i + 1);
            row.price_type = prices[i];
            fighters->records.push_back(row);
        }
        // Only f1 gets a power asset, so the health of 1000 expected in the first row can come
        // from nowhere but this lookup.
        auto power = std::make_shared<CharacterPower>();
        power->MaxHP = 1000;
        resources().AddAsset("CharacterPower/f1", power);
        Put<ConfigMap>(0);
        resources().AddAsset(kLoadOrder[1], fighters);
        Put<ConfigAI>(2);
        Put<ConfigDailyReward>(3);
        Put<ConfigDiceEvent>(4);
        Put<ConfigProgressDiceEvent>(5);
        Put<ConfigValueUpgradeLevel>(6);
        Put<ConfigRewardFighter>(7);
        Put<ConfigLevelNPC>(8);
        Put<ConfigShopGold>(9);
        Put<ConfigLevelMapNPC>(10);
        Put<ConfigDailyTask>(11);
        Put<ConfigBattlePass>(12);
        Put<ConfigBooster>(13);
        Put<ConfigRandomFree>(14);
    }

    // The table type is not checked against the path here: a type that doesn't belong to the step
    // is stored all the same, which one test uses on purpose.
    template <class Table>
    void Put(size_t step) {
        auto table = std::make_shared<Table>();
        table->primaryKeyName = "id";
        resources().AddAsset(kLoadOrder[step], table);
    }

    static engine::Resources& resources() { return engine::Resources::Current(); }

    // The table paths requested, in order of first request.
    static std::vector<std::string> TableRequests() {
        std::vector<std::string> paths;
        // Loading the fighters also asks for character assets, so paths outside DataTable/ are
        // dropped before the order is compared.
        for (const auto& [path, count] : resources().loadRequests()) {
            if (path.rfind("DataTable/", 0) == 0) paths.push_back(path);
        }
        return paths;
    }

    // With the table of `step` spoilt by `spoil`: start-up never finishes, the failure is logged by
    // the table's name, earlier tables are kept, the failed one was asked for once, later ones never.
    template <class Spoil>
    void ExpectStartUpStopsAt(size_t step, Spoil spoil) {
        // The spoiling runs after SetUp, so it acts on a complete set. The step must be at least
        // 1, since configMap, the table of step 0, is expected to be loaded.
        spoil();
        engine::Log::ClearCapture();
        bool called = false;
        ConfigDataManager::I()->Init([&called] { called = true; });
        // Ten frames leave room for a late continuation or a repeated load to show up in the
        // checks below.
        harness_.RunFrames(10);

        EXPECT_FALSE(called);
        EXPECT_FALSE(ConfigDataManager::I()->InitDone());
        EXPECT_TRUE(
            engine::Log::Contains(engine::LogLevel::Error, "table " + kLoadOrder[step] + " did not load"));
        EXPECT_NE(ConfigDataManager::configMap, nullptr);
        EXPECT_EQ(resources().loadCount(kLoadOrder[step]), 1);
        // The failed table is itself requested, hence the + 1: for step 11 the list holds the
        // first twelve paths.
        EXPECT_EQ(TableRequests(),
                  std::vector<std::string>(kLoadOrder.begin(), kLoadOrder.begin() + step + 1));
    }

    engine::testkit::Harness harness_;
};

TEST_F(ConfigDataManagerTest, LoadsInOrderAndRunsTheContinuationInsideInit) {
    int calls = 0;
    ConfigDataManager* manager = ConfigDataManager::I();
    manager->Init([&calls] { ++calls; });
    // No frame has run yet, so a count of 1 proves that the call came from within Init; the frames
    // run at the end prove that it isn't called again.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(manager->InitDone());
    EXPECT_EQ(TableRequests(), kLoadOrder);
    EXPECT_NE(ConfigDataManager::configRandomFree, nullptr);
    // The fighter table's derivations ran with it.
    EXPECT_EQ(ConfigDataManager::configFighter->records[0].ConfigHp, 1000);
    EXPECT_EQ(ConfigDataManager::availableFighters, (std::vector<int>{1, 3, 5, 6, 7, 8}));
    EXPECT_EQ(manager->mListNameObjSkinMask.size(), 6u);

    harness_.RunFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(ConfigDataManagerTest, ASecondInitRunsTheContinuationAtOnceWithoutReloading) {
    // An empty continuation is accepted, and the tables still load.
    ConfigDataManager::I()->Init({});
    int calls = 0;
    ConfigDataManager::I()->Init([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    for (const auto& path : kLoadOrder) EXPECT_EQ(resources().loadCount(path), 1) << path;
}

TEST_F(ConfigDataManagerTest, AMissingTableStopsStartUpAndIsLoggedByName) {
    ExpectStartUpStopsAt(11, [] { resources().AddText(kLoadOrder[11], "not json"); });
}

TEST_F(ConfigDataManagerTest, ATableOfAnotherKindCountsAsMissing) {
    // A ConfigMap sits under the path of ConfigAI: the asset exists, but its type is not the one
    // asked for.
    ExpectStartUpStopsAt(2, [this] { Put<ConfigMap>(2); });
}

}  // namespace
}  // namespace game
