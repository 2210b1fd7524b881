#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/RecordJson.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "framework/core/ISaveData.h"
#include "framework/core/SaveGameManager.h"

namespace brume {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::testkit::Harness;
using Events = std::vector<std::string>;

const std::string kMain(SaveGameManager::MANDATORY_SAVE_NAME);
const std::string kOptional(SaveGameManager::OPTIONAL_SAVE_NAME);

struct Wallet {
    int gold = 0;
    std::string note;
    ENGINE_REFLECT(gold, note)
};

// A record that keeps what the manager handed it.
class WalletRecord : public ISaveData {
public:
    explicit WalletRecord(std::string name, Events* events = nullptr)
        : name_(std::move(name)), events_(events) {}

    void Change(int gold, std::string note = "") {
        data = {gold, std::move(note)};
        changed_ = true;
    }

    std::string GetData() override { return engine::ToJson(data); }
    void SetData(const std::string& text) override {
        received = text;
        data = {};
        if (!text.empty()) engine::FromJson(text, data);
        if (events_) events_->push_back(name_ + " set");
    }
    void OnAllDataLoaded() override {
        if (events_) events_->push_back(name_ + " all loaded");
    }
    void RegisterSaveData() override { SaveGameManager::I()->RegisterMandatoryData(name_, this); }
    bool DataChanged() const override { return changed_; }
    void SetDataChanged(bool changed) override { changed_ = changed; }

    Wallet data;
    std::string received = "<never set>";

private:
    std::string name_;
    Events* events_;
    bool changed_ = false;
};

class SaveFileTest : public ::testing::Test {
protected:
    fs::path MainPath() const { return h.dataFolder() / kMain; }
    fs::path BackupPath() const { return h.dataFolder() / ("_" + kMain); }

    // Exclusive-or with the key, by hand; by default the key of the device the harness launched.
    std::string Scrambled(std::string plain, std::string key = "") {
        if (key.empty()) key = h.device().deviceUniqueIdentifier();
        for (std::size_t i = 0; i < plain.size(); ++i)
            plain[i] = static_cast<char>(plain[i] ^ key[i % key.size()]);
        return plain;
    }
    std::string PlainOf(const fs::path& path, const std::string& key = "") {
        return Scrambled(engine::Files::ReadAll(path).value_or(""), key);
    }

    // The gold the file at `path` holds for "wallet", -1 when it is not a save under that key.
    int GoldIn(const fs::path& path, const std::string& key = "") {
        SaveGameManager::LoadGameDictionary content;
        if (!engine::FromJson(PlainOf(path, key), content)) return -1;
        Wallet wallet;
        engine::FromJson(content.Get("wallet", "{}"), wallet);
        return wallet.gold;
    }

    // A second launch on the same device: fresh statics, the same folder.
    WalletRecord& Relaunch() {
        h.Relaunch();
        relaunched.emplace_back(std::make_unique<WalletRecord>("wallet"));
        relaunched.back()->RegisterSaveData();
        SaveGameManager::I()->Load(true, true, true);
        return *relaunched.back();
    }

    void SaveWithGold(int gold) {
        wallet.Change(gold);
        SaveGameManager::I()->Save(true, true, true);
    }

    Harness h;
    WalletRecord wallet{"wallet"};
    std::vector<std::unique_ptr<WalletRecord>> relaunched;
};

TEST_F(SaveFileTest, TheFileIsTheKeysAndValuesContainerScrambledWithTheDeviceIdentifier) {
    WalletRecord other("dailyreward");
    wallet.RegisterSaveData();
    other.RegisterSaveData();
    wallet.Change(120, "say \"hi\"");
    SaveGameManager::I()->Save(true, false, true);

    const std::string plain =
        R"({"_keys":["wallet","dailyreward"],"_values":["{\"gold\":120,\"note\":\"say \\\"hi\\\"\"}","{\"gold\":0,\"note\":\"\"}"]})";
    EXPECT_EQ(engine::Files::ReadAll(MainPath()), Scrambled(plain));
    EXPECT_FALSE(engine::Files::Exists(BackupPath()));
    EXPECT_FALSE(wallet.DataChanged());
}

TEST_F(SaveFileTest, ScrambleIsItsOwnInverseAndAnEmptyKeyChangesNothing) {
    const std::string original("\x00\x7f\xff plain text", 14);
    std::string bytes = original;
    SaveGameManager::SimpleEncrypt(bytes, "key");
    EXPECT_EQ(bytes[0], 'k');
    EXPECT_EQ(bytes[3], ' ' ^ 'k');  // the key repeats
    SaveGameManager::SimpleEncrypt(bytes, "key");
    EXPECT_EQ(bytes, original);

    SaveGameManager::SimpleEncrypt(bytes, "");
    EXPECT_EQ(bytes, original);
    EXPECT_TRUE(engine::Log::Contains(LogLevel::Error, "identifier is empty"));
}

TEST_F(SaveFileTest, NothingChangedMeansNothingWrittenAndNoBackupRotated) {
    wallet.RegisterSaveData();
    SaveGameManager::I()->Save(true, true, true);
    EXPECT_FALSE(engine::Files::Exists(MainPath()));

    SaveWithGold(5);
    const auto written = engine::Files::ReadAll(MainPath());
    SaveGameManager::I()->Save(true, true, true);
    EXPECT_EQ(engine::Files::ReadAll(MainPath()), written);
    EXPECT_FALSE(engine::Files::Exists(BackupPath()));
    // Nobody registered optional records, so that file is never written.
    EXPECT_FALSE(engine::Files::Exists(h.dataFolder() / kOptional));
}

TEST_F(SaveFileTest, EachSaveWithBackupKeepsThePreviousFileAndASaveWithoutLeavesTheBackup) {
    wallet.RegisterSaveData();
    SaveWithGold(1);
    SaveWithGold(2);
    EXPECT_EQ(GoldIn(MainPath()), 2);
    EXPECT_EQ(GoldIn(BackupPath()), 1);

    SaveWithGold(3);
    EXPECT_EQ(GoldIn(MainPath()), 3);
    EXPECT_EQ(GoldIn(BackupPath()), 2);

    wallet.Change(4);
    SaveGameManager::I()->Save(true, false, false);  // the pause save
    EXPECT_EQ(GoldIn(MainPath()), 4);
    EXPECT_EQ(GoldIn(BackupPath()), 2);
}

TEST_F(SaveFileTest, LoadHandsEveryRecordItsTextBeforeAnyHearsAllAreLoaded) {
    wallet.RegisterSaveData();
    WalletRecord ads("ads");
    ads.RegisterSaveData();
    wallet.Change(9);
    ads.Change(1);
    SaveGameManager::I()->Save(true, true, true);

    h.Relaunch();
    Events events;
    WalletRecord loadedWallet("wallet", &events), daily("dailyreward", &events), loadedAds("ads", &events);
    for (WalletRecord* r : {&loadedWallet, &daily, &loadedAds}) r->RegisterSaveData();
    WalletRecord optional("opt", &events);
    SaveGameManager::I()->RegisterOptionalData("opt", &optional);
    SaveGameManager::I()->Load(true, true, true);

    EXPECT_EQ(loadedWallet.data.gold, 9);
    EXPECT_EQ(daily.received, "");  // absent from the file: its defaults
    EXPECT_EQ(loadedAds.data.gold, 1);
    EXPECT_EQ(optional.received, "");
    EXPECT_EQ(events, (Events{"wallet set", "dailyreward set", "ads set", "opt set", "wallet all loaded",
                              "dailyreward all loaded", "ads all loaded", "opt all loaded"}));
}

TEST_F(SaveFileTest, ANameNoRecordClaimsIsIgnoredAndDroppedByTheNextSave) {
    WalletRecord retired("retired");
    retired.RegisterSaveData();
    wallet.RegisterSaveData();
    SaveWithGold(3);

    WalletRecord& loaded = Relaunch();
    EXPECT_EQ(loaded.data.gold, 3);
    loaded.Change(4);
    SaveGameManager::I()->Save(true, true, true);
    EXPECT_EQ(PlainOf(MainPath()).find("retired"), std::string::npos);
}

TEST_F(SaveFileTest, AFileFromAnotherDeviceLoadsAsAFirstRunAndSurvivesOneSaveAsTheBackup) {
    const std::string firstDevice = h.device().deviceUniqueIdentifier();
    wallet.RegisterSaveData();
    SaveWithGold(50);

    // The same folder on another device.
    h.Relaunch();
    h.device().SetDeviceUniqueIdentifier("another-device");
    WalletRecord here("wallet");
    here.RegisterSaveData();
    SaveGameManager::I()->Load(true, true, true);
    EXPECT_EQ(here.received, "");
    EXPECT_EQ(here.data.gold, 0);

    here.Change(7);
    SaveGameManager::I()->Save(true, true, true);
    EXPECT_EQ(Relaunch().data.gold, 7);
    // This device had no backup of its own to lose, so the copied file became the backup.
    EXPECT_EQ(GoldIn(BackupPath(), firstDevice), 50);
    EXPECT_EQ(GoldIn(MainPath(), firstDevice), -1);
}

TEST_F(SaveFileTest, AMainFileThatDoesNotParseFallsBackToTheBackupAndNeverReplacesIt) {
    wallet.RegisterSaveData();
    SaveWithGold(10);
    SaveWithGold(11);  // main 11, backup 10
    const auto backupBytes = engine::Files::ReadAll(BackupPath());

    const struct {
        const char* what;
        std::string content;
    } damages[] = {{"garbage", "\x13\x37 not a save"}, {"empty, as a torn write leaves it", ""}};
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        ASSERT_TRUE(engine::Files::WriteAll(MainPath(), damage.content));
        WalletRecord& loaded = Relaunch();
        EXPECT_EQ(loaded.data.gold, 10);
        EXPECT_TRUE(engine::Log::Contains(LogLevel::Warning, "trying its backup"));

        loaded.Change(12);
        SaveGameManager::I()->Save(true, true, true);
        EXPECT_EQ(engine::Files::ReadAll(BackupPath()), backupBytes);
        EXPECT_EQ(GoldIn(MainPath()), 12);
    }
    // Once the main file is a good save again, rotation resumes.
    WalletRecord& loaded = Relaunch();
    loaded.Change(13);
    SaveGameManager::I()->Save(true, true, true);
    EXPECT_EQ(GoldIn(BackupPath()), 12);
}

TEST_F(SaveFileTest, AMissingMainFileLoadsTheBackup) {
    wallet.RegisterSaveData();
    SaveWithGold(20);
    SaveWithGold(21);
    ASSERT_TRUE(engine::Files::Delete(MainPath()));
    EXPECT_EQ(Relaunch().data.gold, 20);
}

TEST_F(SaveFileTest, AFailedWriteIsLoggedAndRetriedByTheNextSaveWithoutANewChange) {
    wallet.RegisterSaveData();
    WalletRecord other("other");
    other.RegisterSaveData();
    // A folder where the file should be makes the write fail.
    fs::create_directory(MainPath());
    SaveWithGold(30);
    EXPECT_TRUE(engine::Log::Contains(LogLevel::Error, "could not be written"));
    EXPECT_TRUE(wallet.DataChanged());
    EXPECT_TRUE(other.DataChanged());

    fs::remove(MainPath());
    SaveGameManager::I()->Save(true, true, true);
    EXPECT_EQ(GoldIn(MainPath()), 30);
    EXPECT_FALSE(wallet.DataChanged());
}

TEST_F(SaveFileTest, ASaveCutShortAtAnyStepLeavesTheOldOrTheNewSave) {
    wallet.RegisterSaveData();
    SaveWithGold(1);
    SaveWithGold(2);
    for (const char* step : {"scrambled", "backup kept", "written"}) {
        SCOPED_TRACE(step);
        SaveGameManager::SetStepObserver([step](std::string_view at) {
            if (at == step) throw std::runtime_error("power cut");
        });
        WalletRecord& current = relaunched.empty() ? wallet : *relaunched.back();
        const int before = current.data.gold;
        current.Change(before + 1);
        SaveGameManager::I()->Save(true, true, true);
        EXPECT_TRUE(engine::Log::Contains(LogLevel::Error, "power cut"));

        const int loaded = Relaunch().data.gold;
        EXPECT_TRUE(loaded == before || loaded == before + 1) << loaded;
    }
}

TEST_F(SaveFileTest, TemporariesLeftByACrashAreNeverReadAndAreCleanedAtLoad) {
    wallet.RegisterSaveData();
    SaveWithGold(40);
    const fs::path torn = h.dataFolder() / (kMain + ".tmp.4242.0");
    const fs::path tornLink = h.dataFolder() / ("_" + kMain + ".tmp");
    ASSERT_TRUE(engine::Files::WriteAll(torn, "half a sa"));
    ASSERT_TRUE(engine::Files::WriteAll(tornLink, "half"));

    EXPECT_EQ(Relaunch().data.gold, 40);
    EXPECT_FALSE(fs::exists(torn));
    EXPECT_FALSE(fs::exists(tornLink));
}

TEST_F(SaveFileTest, ARecordDestroyedWithItsSceneIsSkipped) {
    class ComponentRecord : public engine::Behaviour, public WalletRecord {
    public:
        ComponentRecord() : WalletRecord("component") {}
    };
    auto* record = engine::SceneObject::Create("Holder")->AddComponent<ComponentRecord>();
    record->RegisterSaveData();
    wallet.RegisterSaveData();
    record->Change(1);
    engine::SceneObject::Destroy(&record->gameObject());
    h.Tick();

    SaveWithGold(2);
    SaveGameManager::I()->Load(true, false, true);
    EXPECT_EQ(GoldIn(MainPath()), 2);
    EXPECT_EQ(PlainOf(MainPath()).find("component"), std::string::npos);
}

TEST_F(SaveFileTest, DeleteSaveRemovesTheFileAndItsBackupAndDeleteAllForgetsTheRecords) {
    wallet.RegisterSaveData();
    SaveWithGold(1);
    SaveWithGold(2);
    EXPECT_TRUE(SaveGameManager::I()->DeleteSave(kMain));
    EXPECT_FALSE(engine::Files::Exists(MainPath()));
    EXPECT_FALSE(engine::Files::Exists(BackupPath()));
    EXPECT_TRUE(SaveGameManager::I()->DeleteSave(kMain));  // nothing left to delete is no failure

    SaveWithGold(3);
    SaveGameManager::I()->DeleteAll();
    EXPECT_FALSE(engine::Files::Exists(MainPath()));
    EXPECT_TRUE(SaveGameManager::I()->mandatoryRecords().empty());
    wallet.Change(4);
    SaveGameManager::I()->Save(true, true, true);
    EXPECT_FALSE(engine::Files::Exists(MainPath()));
}

TEST_F(SaveFileTest, LoadFromFileReadsTheMainFileElseTheBackup) {
    wallet.RegisterSaveData();
    SaveWithGold(1);
    SaveWithGold(2);
    std::string bytes;
    ASSERT_TRUE(SaveGameManager::I()->LoadFromFile(kMain, bytes));
    EXPECT_EQ(bytes, PlainOf(MainPath()));
    engine::Files::Delete(MainPath());
    ASSERT_TRUE(SaveGameManager::I()->LoadFromFile(kMain, bytes));
    EXPECT_EQ(bytes, PlainOf(BackupPath()));
    engine::Files::Delete(BackupPath());
    EXPECT_FALSE(SaveGameManager::I()->LoadFromFile(kMain, bytes));
}

TEST_F(SaveFileTest, Base64FormsRoundTripAndRefuseTextThatIsNotBase64) {
    const std::string text = "{\"gold\":120} é";
    const std::string encoded = SaveGameManager::StringToEncryptBase64(text);
    EXPECT_EQ(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(SaveGameManager::EncryptBase64ToString(encoded), text);
    EXPECT_EQ(SaveGameManager::EncryptBase64ToString("not base64!"), "");
    EXPECT_TRUE(engine::Log::Contains(LogLevel::Error, "not Base64"));
}

}  // namespace
}  // namespace brume
