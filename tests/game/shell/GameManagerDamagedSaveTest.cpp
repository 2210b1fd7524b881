// The game's own records over a damaged or oversized save file: every launch goes through the real
// start-up load, and every check ends with the save that follows it.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "framework/core/SaveContainer.h"
#include "framework/core/SaveGameManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/shell/GameManagerTestWorld.h"
#include "support/AllocationMeter.h"

namespace game {
namespace {

using testing_boot::GameWorld;

class DamagedSaveWorld : public ::testing::Test {
protected:
    // A first launch that leaves a main file with 700 more gold than its backup.
    void SetUp() override {
        world.LoadGameScene();
        GameData::I()->AddSoftCurrency(300, "test");
        Save();
        backupGold = GameData::I()->GetSoftCurrency();
        GameData::I()->AddSoftCurrency(700, "test");
        Save();
        mainBytes = engine::Files::ReadAll(world.SaveFile()).value();
        backupBytes = engine::Files::ReadAll(world.BackupFile()).value();
    }

    static void Save() { brume::SaveGameManager::I()->Save(true, true, true); }

    std::string Scrambled(std::string bytes) {
        brume::SaveGameManager::SimpleEncrypt(bytes, world.harness().device().deviceUniqueIdentifier());
        return bytes;
    }
    std::string MainPlain() { return Scrambled(mainBytes); }
    brume::SaveRecordTexts MainRecords() { return brume::DecodeSaveContainer(MainPlain()).value(); }
    // The main file's container with one record's text replaced.
    std::string WithRecord(const std::string& name, std::string text) {
        brume::SaveRecordTexts records = MainRecords();
        records.Set(name, std::move(text));
        return brume::EncodeSaveContainer(records);
    }

    // Launches over `bytes` in the main file's place: the backup's profile must load, and the save
    // that follows must leave the backup as it was.
    void ExpectTheBackupLoadsAndSurvives(const std::string& bytes) {
        ASSERT_TRUE(engine::Files::WriteAll(world.SaveFile(), bytes));
        world.RelaunchGameScene();
        EXPECT_EQ(GameData::I()->GetSoftCurrency(), backupGold);
        GameData::I()->AddSoftCurrency(1, "test");
        Save();
        EXPECT_EQ(engine::Files::ReadAll(world.BackupFile()), backupBytes);
    }

    GameWorld world;
    std::int32_t backupGold = 0;
    std::string mainBytes;
    std::string backupBytes;
};

TEST_F(DamagedSaveWorld, ADamagedMainFileLoadsTheBackupAndTheNextSaveKeepsIt) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string plain = MainPlain();
    std::mt19937 random(13);
    std::string noise(2000, '\0');
    for (char& c : noise) c = static_cast<char>(random());

    const struct {
        const char* what;
        std::string plain;
    } damages[] = {
        {"nested 100,000 levels", deep},
        {"the profile nested 100,000 levels", WithRecord(GameData::kSaveKey, deep)},
        {"an empty object", "{}"},
        {"lists of another kind", R"({"_keys":{"a":1},"_values":"SaveGameData"})"},
        {"the profile is not JSON", WithRecord(GameData::kSaveKey, R"({"SoftCurrency":)")},
        {"the daily state is a list", WithRecord("dailyreward", "[1,2,3]")},
        {"the advertising state is a number", WithRecord("ads", "42")},
        {"truncated", plain.substr(0, plain.size() - 40)},
        {"random bytes", noise},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        ExpectTheBackupLoadsAndSurvives(Scrambled(damage.plain));
    }
}

TEST_F(DamagedSaveWorld, FlippedBitsAnywhereInTheFileLoadTheBackup) {
    // Positions spread over the whole file (each costs a launch); every position of a small save is
    // covered by the save-game manager's own test.
    std::mt19937 random(29);
    std::uniform_int_distribution<std::size_t> position(0, mainBytes.size() * 8 - 1);
    for (int i = 0; i < 24; ++i) {
        const std::size_t bit = position(random);
        SCOPED_TRACE("bit " + std::to_string(bit));
        std::string flipped = mainBytes;
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
        ExpectTheBackupLoadsAndSurvives(flipped);
        if (HasFailure()) break;
    }
}

// A profile whose fighter list holds a million entries (2 MB on disk): the list is cut to the
// fighter table at load, with one warning, and the next save writes it back at that size.
TEST_F(DamagedSaveWorld, AMillionFightersLoadCutToTheTableInBoundedMemory) {
    engine::Json profile = *engine::ParseJson(MainRecords().Get(GameData::kSaveKey));
    profile["CharacterProgress"] = engine::Json(std::vector<int>(1000000, 0));
    const std::string container = WithRecord(GameData::kSaveKey, engine::DumpJson(profile));
    ASSERT_GT(container.size(), 2000000u);
    ASSERT_TRUE(engine::Files::WriteAll(world.SaveFile(), Scrambled(container)));

    std::size_t peak = 0;
    {
        support::AllocationMeter meter;
        world.RelaunchGameScene();
        peak = meter.peakBytes();
        ASSERT_GT(meter.allocations(), 0u) << "the meter saw nothing";
    }
    // Before, the load held 1.8 GB; now the parsed tree of the 2 MB text is most of the 65 MB it
    // takes.
    EXPECT_LT(peak, 128u << 20);

    // The entries the table allows, and the free fighters the load grants besides.
    const std::size_t fighters = ConfigDataManager::configFighter->records.size();
    EXPECT_LT(GameData::I()->saveData().CharacterProgress.size(), 2 * fighters);
    std::vector<std::string> warnings;
    for (const auto& line : engine::Log::Captured()) {
        if (line.level == engine::LogLevel::Warning &&
            line.message.find("CharacterProgress") != std::string::npos)
            warnings.push_back(line.message);
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("SaveGameData: 'CharacterProgress' holds 1000000 items, more than the " +
                                    std::to_string(fighters) + " it may keep",
                                0),
              0u)
        << warnings[0];

    Save();
    EXPECT_LT(engine::Files::ReadAll(world.SaveFile())->size(), 64u << 10);
}

}  // namespace
}  // namespace game
