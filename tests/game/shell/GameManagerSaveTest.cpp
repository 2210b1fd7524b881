// The game manager keeps the player's state saved: every 5 seconds with the backup kept, and at
// once, without touching the backup, when the application is paused. The save file holds the five
// records in the order start-up registers them.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DeviceSettingsFile.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "framework/core/SaveGameManager.h"
#include "framework/services/ads/AdsManager.h"
#include "game/data/GameData.h"
#include "game/services/GameAds.h"
#include "game/shell/GameManagerTestWorld.h"

namespace game {
namespace {

using testing_boot::GameWorld;

constexpr double kFrame = 1.0 / 60.0;

// The scaled times (since the game manager started) at which the save file was written.
class WriteLog {
public:
    explicit WriteLog(GameWorld& world) : world_(world) { Attach(); }
    void Attach() {
        brume::SaveGameManager::SetStepObserver([this](std::string_view step) {
            if (step == "written") writes.push_back(world_.Since());
        });
    }
    std::vector<double> writes;

private:
    GameWorld& world_;
};

std::string FileText(const std::filesystem::path& file) { return engine::Files::ReadAll(file).value_or(""); }

// The container of a save file, unscrambled with the identifier.
std::optional<engine::Json> Decode(const std::filesystem::path& file, const std::string& identifier) {
    std::string bytes = FileText(file);
    brume::SaveGameManager::SimpleEncrypt(bytes, identifier);
    return engine::ParseJson(bytes);
}

TEST(GameManagerSaveTest, TheStateIsSavedEveryFiveSecondsOnlyWhenARecordChangedKeepingTheBackup) {
    GameWorld world;
    WriteLog log(world);
    world.LoadGameScene();

    // The records were marked changed by their load, so the first periodic save writes them.
    world.RunUntilSince(5.0 - 2 * kFrame);
    EXPECT_TRUE(log.writes.empty());
    world.RunUntilSince(5.0 + 2 * kFrame);
    ASSERT_EQ(log.writes.size(), 1u);
    EXPECT_NEAR(log.writes[0], 5.0, 1.5 * kFrame);
    EXPECT_FALSE(std::filesystem::exists(world.BackupFile())) << "there was no earlier file to keep";
    const std::string first = FileText(world.SaveFile());

    // The main menu opens at 7 seconds and fills the new profile's story ladder: written at 10.
    world.RunUntilSince(10.0 + 2 * kFrame);
    ASSERT_EQ(log.writes.size(), 2u);
    const std::string second = FileText(world.SaveFile());

    // Nothing changed: the save at 15 seconds writes nothing.
    world.RunUntilSince(15.0 + 2 * kFrame);
    EXPECT_EQ(log.writes.size(), 2u);

    // A change is written at the next tick, and the previous file becomes the backup.
    GameData::I()->AddSoftCurrency(250, "test");
    world.RunUntilSince(20.0 + 2 * kFrame);
    ASSERT_EQ(log.writes.size(), 3u);
    EXPECT_NEAR(log.writes[2], 20.0, 1.5 * kFrame);
    EXPECT_EQ(FileText(world.BackupFile()), second);
    EXPECT_NE(FileText(world.SaveFile()), second);
    EXPECT_NE(second, first);
}

TEST(GameManagerSaveTest, APauseSavesAtOnceWithoutRotatingTheBackupAndAResumeDoesNothing) {
    GameWorld world;
    WriteLog log(world);
    world.LoadGameScene();
    world.RunUntilSince(5.0 + 2 * kFrame);
    GameData::I()->AddSoftCurrency(10, "test");
    world.RunUntilSince(10.0 + 2 * kFrame);
    ASSERT_EQ(log.writes.size(), 2u);
    const std::string backup = FileText(world.BackupFile());
    const std::string beforePause = FileText(world.SaveFile());

    world.RunSeconds(1.0);
    GameData::I()->AddSoftCurrency(5, "test");
    world.harness().Pause(true);
    EXPECT_EQ(log.writes.size(), 3u);
    EXPECT_NE(FileText(world.SaveFile()), beforePause);
    EXPECT_EQ(FileText(world.BackupFile()), backup);

    world.harness().Pause(false);
    world.harness().Pause(true);  // nothing changed since the last save
    EXPECT_EQ(log.writes.size(), 3u);
}

TEST(GameManagerSaveTest, TimeStandsStillForTheAutoSaveWhileTheTimeScaleIsZero) {
    GameWorld world;
    WriteLog log(world);
    world.LoadGameScene();
    world.runtime().time().SetTimeScale(0.0f);
    world.RunSeconds(20.0);
    EXPECT_TRUE(log.writes.empty());
    world.runtime().time().SetTimeScale(1.0f);
    world.RunSeconds(5.1);
    EXPECT_EQ(log.writes.size(), 1u);
}

TEST(GameManagerSaveTest, ASecondLaunchOverTheSameFolderContinuesTheFirst) {
    GameWorld world;
    world.LoadGameScene();
    GameData::I()->AddSoftCurrency(777, "test");
    const std::int32_t gold = GameData::I()->GetSoftCurrency();
    world.harness().Pause(true);

    world.RelaunchGameScene();
    EXPECT_EQ(GameData::I()->GetSoftCurrency(), gold);
}

TEST(GameManagerSaveTest, AdvertisementsRemovedThroughTheServiceStayRemovedInTheNextLaunch) {
    GameWorld world;
    world.LoadGameScene();
    ASSERT_EQ(brume::AdsManager::I(), GameAds::I()) << "the service's accessor finds the game's component";
    brume::AdsManager::I()->PurchaseRemoveAds();
    world.harness().Pause(true);

    world.RelaunchGameScene();
    EXPECT_TRUE(GameAds::I()->IsAdsRemoved());
    EXPECT_TRUE(GameAds::I()->saveData()->RemoveAds);
}

// The boot as the main job runs it: device.json in the data folder, the filter scene, the main
// menu, then the application leaving. The file opens with the identifier device.json names.
TEST(GameManagerSaveFileIntegration, TheSaveFileHoldsTheFiveRecordsInStartUpOrder) {
    GameWorld world;
    const std::filesystem::path deviceFile = world.harness().dataFolder() / engine::kDeviceSettingsFileName;
    ASSERT_FALSE(world.harness().device().LoadOrCreate(deviceFile).has_value());
    world.LoadFilterScene();
    world.RunUntilSince(7.5);
    ASSERT_TRUE(world.MainMenuShown());
    world.harness().Pause(true);

    const std::optional<engine::Json> device = engine::ParseJson(FileText(deviceFile));
    ASSERT_TRUE(device && device->is_object());
    const std::string identifier = engine::GetText(*device, "deviceUniqueIdentifier");
    ASSERT_FALSE(identifier.empty());

    const std::optional<engine::Json> container = Decode(world.SaveFile(), identifier);
    ASSERT_TRUE(container && container->is_object())
        << "the file does not open with device.json's identifier";
    const std::vector<std::string> keys = container->at("_keys").get<std::vector<std::string>>();
    EXPECT_EQ(keys,
              (std::vector<std::string>{"remote_config", "gameiap", "SaveGameData", "dailyreward", "ads"}));
    const engine::Json& values = container->at("_values");
    ASSERT_EQ(values.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        ASSERT_TRUE(values[i].is_string());
        const std::optional<engine::Json> record = engine::ParseJson(values[i].get<std::string>());
        EXPECT_TRUE(record && record->is_object());
    }
    // The remote record always loads with the pack status "Off".
    EXPECT_EQ(engine::ParseJson(values[0].get<std::string>())->at("StatusShowIAP_Ads"), "Off");

    // Another identifier does not open it.
    const std::optional<engine::Json> foreign = Decode(world.SaveFile(), identifier + "x");
    EXPECT_FALSE(foreign && foreign->is_object() && foreign->contains("_keys"));
}

}  // namespace
}  // namespace game
