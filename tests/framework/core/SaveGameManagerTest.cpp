/*
 * Checks how game records travel to a scrambled save file and back, with a backup file beside it.
 * Records register under a name; a save gathers their texts into one JSON container with a digest,
 * combines the bytes with the device identifier and writes the main file, moving the previous save
 * to the backup when rotation applies. A load reverses this, turns to the backup when the main
 * file is missing, unreadable or damaged, and hands each registered record its text. Relaunching
 * the harness over the same folder plays the part of closing and reopening the game, so records
 * must register again before each load.
 */
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <random>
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
#include "framework/core/SaveContainer.h"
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
    // Several records can share one event list, which makes the order of calls across records
    // visible.
    explicit WalletRecord(std::string name, Events* events = nullptr)
        : name_(std::move(name)), events_(events) {}

    // Raises the flag that makes a save write anything; assigning data directly would leave the
    // record looking unchanged.
    void Change(int gold, std::string note = "") {
        data = {gold, std::move(note)};
        changed_ = true;
    }

    std::string GetData() override { return engine::ToJson(data); }
    void SetData(const std::string& text) override {
        received = text;
        // Resetting first means that empty text gives the defaults, and that no value from before
        // the load lingers.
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
    // The starting text tells a record that was never called from one that was handed empty text,
    // which is what a record absent from the file receives.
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
        // The identifier is read at the time of the call, so once a test changes it the default
        // key follows the new device.
        if (key.empty()) key = h.device().deviceUniqueIdentifier();
        // The key repeats over the text: with a 3-byte key, byte 4 meets key[1]. Applying the same
        // key twice restores the input, so this one helper both scrambles and unscrambles.
        for (std::size_t i = 0; i < plain.size(); ++i)
            plain[i] = static_cast<char>(plain[i] ^ key[i % key.size()]);
        return plain;
    }
    std::string PlainOf(const fs::path& path, const std::string& key = "") {
        // A file that cannot be read counts as empty text here, so a check on it fails by
        // comparison and does not throw.
        return Scrambled(engine::Files::ReadAll(path).value_or(""), key);
    }

    // The gold the file at `path` holds for "wallet", -1 when it is not a save under that key.
    int GoldIn(const fs::path& path, const std::string& key = "") {
        SaveGameManager::LoadGameDictionary content;
        if (!engine::FromJson(PlainOf(path, key), content)) return -1;
        Wallet wallet;
        // A container that parses but has no wallet gives 0, the default gold, so -1 is kept for
        // content that does not parse as a container.
        engine::FromJson(content.Get("wallet", "{}"), wallet);
        return wallet.gold;
    }

    // A second launch on the same device: fresh statics, the same folder.
    WalletRecord& Relaunch() {
        h.Relaunch();
        // The new launch has forgotten the earlier records, so a new one is registered before the
        // load; otherwise nothing would receive the wallet's text.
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
    // Held by pointer, so the records the manager and the tests refer to stay in place when the
    // vector grows.
    std::vector<std::unique_ptr<WalletRecord>> relaunched;
};

TEST_F(SaveFileTest, TheFileIsTheKeysAndValuesContainerScrambledWithTheDeviceIdentifier) {
    WalletRecord other("dailyreward");
    wallet.RegisterSaveData();
    other.RegisterSaveData();
    // Only the wallet changes, yet the expected text also holds the other record with its
    // defaults: one change writes the whole set.
    wallet.Change(120, "say \"hi\"");
    SaveGameManager::I()->Save(true, false, true);

    // Each record is JSON inside a JSON string, so quotes are escaped once per level: a quote in
    // the note becomes \" in the record's text and \\\" in the container.
    const std::string lists =
        R"({"_keys":["wallet","dailyreward"],"_values":["{\"gold\":120,\"note\":\"say \\\"hi\\\"\"}","{\"gold\":0,\"note\":\"\"}"])";
    // The two lists, then the digest of the records: 16 hexadecimal digits.
    const std::string plain = PlainOf(MainPath());
    const std::string digestMember = R"(,"_digest":")";
    // The 16 is for the digest digits and the 2 for the closing quote and brace.
    ASSERT_EQ(plain.size(), lists.size() + digestMember.size() + 16 + 2) << plain;
    EXPECT_EQ(plain.substr(0, lists.size() + digestMember.size()), lists + digestMember);
    // The last 18 characters are the 16 digits and those two closing ones, so the first character
    // that is no digit sits at index 16.
    EXPECT_EQ(plain.substr(plain.size() - 18).find_first_not_of("0123456789abcdef"), 16u);
    EXPECT_TRUE(plain.ends_with("\"}"));
    EXPECT_FALSE(engine::Files::Exists(BackupPath()));
    EXPECT_FALSE(wallet.DataChanged());
}

TEST_F(SaveFileTest, ScrambleIsItsOwnInverseAndAnEmptyKeyChangesNothing) {
    // The length is passed because the text starts with a zero byte, which would otherwise end it
    // at once: 3 raw bytes and 11 characters make 14.
    const std::string original("\x00\x7f\xff plain text", 14);
    std::string bytes = original;
    SaveGameManager::SimpleEncrypt(bytes, "key");
    // Exclusive-or of a zero byte with the key gives the key byte itself.
    EXPECT_EQ(bytes[0], 'k');
    EXPECT_EQ(bytes[3], ' ' ^ 'k');  // the key repeats
    SaveGameManager::SimpleEncrypt(bytes, "key");
    EXPECT_EQ(bytes, original);

    // With no key the bytes pass through as they are, and the error log is the sign that nothing
    // was scrambled.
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
    // The save before this one cleared the changed flag, so this call writes nothing. Rotating
    // here would spend the backup on a second copy of the same state.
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

    // Rotation keeps one generation: main 2 moves to the backup, 3 becomes the main file, and the
    // old backup 1 is gone.
    SaveWithGold(3);
    EXPECT_EQ(GoldIn(MainPath()), 3);
    EXPECT_EQ(GoldIn(BackupPath()), 2);

    wallet.Change(4);
    SaveGameManager::I()->Save(true, false, false);  // the pause save
    EXPECT_EQ(GoldIn(MainPath()), 4);
    // The 3 was overwritten without ever reaching the backup, which still holds 2.
    EXPECT_EQ(GoldIn(BackupPath()), 2);
}

TEST_F(SaveFileTest, LoadHandsEveryRecordItsTextBeforeAnyHearsAllAreLoaded) {
    wallet.RegisterSaveData();
    WalletRecord ads("ads");
    ads.RegisterSaveData();
    wallet.Change(9);
    ads.Change(1);
    SaveGameManager::I()->Save(true, true, true);

    // The launch is renewed so that the new records below, and not the two that were saved,
    // receive the file's content.
    h.Relaunch();
    Events events;
    WalletRecord loadedWallet("wallet", &events), daily("dailyreward", &events), loadedAds("ads", &events);
    // Registers a record between the two saved ones, so ads is second in the file but third here:
    // texts are matched by name and not by position.
    for (WalletRecord* r : {&loadedWallet, &daily, &loadedAds}) r->RegisterSaveData();
    WalletRecord optional("opt", &events);
    SaveGameManager::I()->RegisterOptionalData("opt", &optional);
    SaveGameManager::I()->Load(true, true, true);

    EXPECT_EQ(loadedWallet.data.gold, 9);
    EXPECT_EQ(daily.received, "");  // absent from the file: its defaults
    EXPECT_EQ(loadedAds.data.gold, 1);
    EXPECT_EQ(optional.received, "");
    // The load makes two passes, so a record can rely on the others having their data by the time
    // it hears that all are loaded. Mandatory records come first in order of registration, then
    // the optional one.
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
    // Without a change the save would write nothing, and the retired name would stay in the file.
    loaded.Change(4);
    SaveGameManager::I()->Save(true, true, true);
    EXPECT_EQ(PlainOf(MainPath()).find("retired"), std::string::npos);
}

TEST_F(SaveFileTest, AFileFromAnotherDeviceLoadsAsAFirstRunAndSurvivesOneSaveAsTheBackup) {
    // Kept from before the switch, since the first device's file can be read back only with its
    // own key.
    const std::string firstDevice = h.device().deviceUniqueIdentifier();
    wallet.RegisterSaveData();
    SaveWithGold(50);

    // The same folder on another device.
    h.Relaunch();
    // The identifier is the key, so from here on the existing file no longer decodes. It has to
    // change before the load.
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
    // The main file is now scrambled with the new device's identifier, so the old key finds no
    // container in it.
    EXPECT_EQ(GoldIn(MainPath(), firstDevice), -1);
}

// Main file 11 gold over backup 10, with a second record beside the wallet.
class DamagedSaveTest : public SaveFileTest {
protected:
    void SetUp() override {
        wallet.RegisterSaveData();
        other.RegisterSaveData();
        // The order of the two saves matters: the second rotates 10 into the backup and leaves 11
        // as the main file.
        SaveWithGold(10);
        SaveWithGold(11);
        mainBytes = engine::Files::ReadAll(MainPath()).value();
        backupBytes = engine::Files::ReadAll(BackupPath()).value();
    }

    // The container of the wallet's text beside the other record's.
    static std::string Container(std::string walletText) {
        // Built with the game's own encoder, so the container around a bad record is well formed
        // and the record's text is what the load has to refuse.
        SaveRecordTexts records;
        records.Set("wallet", std::move(walletText));
        records.Set("other", R"({"gold":0,"note":""})");
        return EncodeSaveContainer(records);
    }

    // Puts the bytes in the main file's place, launches again and saves a change: the backup must
    // be what loaded, and must still be there, untouched, after the save.
    void ExpectTheBackupLoadsAndSurvives(const std::string& bytes) {
        ASSERT_TRUE(engine::Files::WriteAll(MainPath(), bytes));
        WalletRecord& loaded = Relaunch();
        EXPECT_EQ(loaded.data.gold, 10);
        loaded.Change(12);
        SaveGameManager::I()->Save(true, true, true);
        // Rotating a damaged main file would overwrite the one good save. An untouched backup also
        // lets this helper run again and again from the same starting point.
        EXPECT_EQ(engine::Files::ReadAll(BackupPath()), backupBytes);
        EXPECT_EQ(GoldIn(MainPath()), 12);
    }

    WalletRecord other{"other"};
    std::string mainBytes;
    std::string backupBytes;
};

TEST_F(DamagedSaveTest, ADamagedMainFileLoadsTheBackupAndNeverReplacesIt) {
    const std::string plain = PlainOf(MainPath());
    std::string changed = plain;
    // The first "11" in the text is the wallet's gold. The result is still valid JSON with a
    // believable value, so the digest is what gives it away.
    changed.replace(changed.find("11"), 2, "12");
    // The fixed seed makes the noise the same in each run.
    std::mt19937 random(7);
    std::string noise(300, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    // A parser that recursed once per bracket without a limit would run out of stack on this.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');

    const struct {
        const char* what;
        std::string plain;
    } damages[] = {
        {"nested 100,000 levels", deep},
        {"a record nested 100,000 levels", Container(deep)},
        {"an empty object", "{}"},
        {"names that are not a list", R"({"_keys":"wallet","_values":["{}"]})"},
        {"texts that are not texts", R"({"_keys":["wallet"],"_values":[{"gold":3}]})"},
        {"lists of different lengths", R"({"_keys":["wallet","other"],"_values":["{}"]})"},
        {"a member of its own", R"({"_keys":[],"_values":[],"_extra":1})"},
        {"a record that is not JSON", Container(R"({"gold":)")},
        {"a record of another kind", Container("[1,2]")},
        {"a record that is a text", Container(R"("gold")")},
        {"a text changed under its digest", changed},
        {"truncated", plain.substr(0, plain.size() / 2)},
        {"random bytes", noise},
        {"empty, as a torn write leaves it", ""},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Clears earlier messages, so the warning expected below has to come from this case.
        engine::Log::ClearCapture();
        ExpectTheBackupLoadsAndSurvives(Scrambled(damage.plain));
        EXPECT_TRUE(engine::Log::Contains(LogLevel::Warning, "trying its backup"));
    }
    // Once the main file is a good save again, rotation resumes.
    WalletRecord& loaded = Relaunch();
    // The last damage case ended with a good save of 12, so this save of 13 may rotate it: the
    // backup moves from 10 to 12.
    loaded.Change(13);
    SaveGameManager::I()->Save(true, true, true);
    EXPECT_EQ(GoldIn(BackupPath()), 12);
}

// The digest makes every single flipped bit damage, even where the text stays a valid record.
TEST_F(DamagedSaveTest, EveryFlippedBitOfTheMainFileLoadsTheBackup) {
    for (std::size_t bit = 0; bit < mainBytes.size() * 8; ++bit) {
        SCOPED_TRACE("bit " + std::to_string(bit));
        std::string flipped = mainBytes;
        // Bits count from the lowest of each byte: bit 13 is byte 1, mask 1 << 5. Since scrambling
        // is an exclusive-or, the same single bit flips in the plain text.
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
        ExpectTheBackupLoadsAndSurvives(flipped);
        // A failed assertion inside the helper leaves only the helper, so the loop has to look for
        // it. Stopping here avoids repeating one failure for thousands of bits.
        if (HasFailure()) break;
    }
}

// A file written before the digest existed is still a save.
TEST_F(DamagedSaveTest, AContainerWithoutADigestStillLoads) {
    // The value 33 differs from the 10 in the backup, so reading it back shows that the main file
    // was accepted. The missing second record does not make the container invalid.
    ASSERT_TRUE(engine::Files::WriteAll(
        MainPath(), Scrambled(R"({"_keys":["wallet"],"_values":["{\"gold\":33,\"note\":\"\"}"]})")));
    EXPECT_EQ(Relaunch().data.gold, 33);
}

TEST_F(SaveFileTest, AMissingMainFileLoadsTheBackup) {
    wallet.RegisterSaveData();
    SaveWithGold(20);
    SaveWithGold(21);
    // The newest state, 21, goes with the main file, so the best that can be loaded is the
    // previous 20.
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
    EXPECT_TRUE(engine::Log::Contains(LogLevel::Error, MainPath().string() + ": Is a directory"));
    EXPECT_TRUE(wallet.DataChanged());
    // Nothing changed this record, so its flag was raised by the failed save: the file is written
    // as a whole, and the whole set is due again.
    EXPECT_TRUE(other.DataChanged());
    const auto failure = SaveGameManager::I()->LastSaveFailure(kMain);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->path, MainPath().string());
    EXPECT_EQ(failure->reason, "Is a directory");

    fs::remove(MainPath());
    // No new change is made here; the flags left by the failure are what make this save write. Its
    // success clears them along with the recorded failure.
    SaveGameManager::I()->Save(true, true, true);
    EXPECT_EQ(GoldIn(MainPath()), 30);
    EXPECT_FALSE(wallet.DataChanged());
    EXPECT_FALSE(SaveGameManager::I()->LastSaveFailure(kMain).has_value());
}

// Makes a file unreadable for this thread for as long as it lives: no read permission, and, when
// the test runs as root, without the capabilities that let root read it anyway (capabilities
// belong to a thread, so the rest of the process keeps them).
class UnreadableFile {
public:
    explicit UnreadableFile(fs::path path) : path_(std::move(path)) {
        fs::permissions(path_, fs::perms::none);
        // For an ordinary user the permission bits are enough, so the capabilities are left alone.
        if (::geteuid() != 0) return;
        capget(&header_, saved_);
        // Version 3 of the interface splits the sets over two 32-bit structs. Both capabilities
        // cleared here have numbers below 32, so only the first struct changes.
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        // Only the effective set is lowered. The permitted set stays, which is what lets the
        // destructor raise the capabilities again.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        // Stays false if the call fails, so the destructor restores only what was really taken
        // away.
        lowered_ = capset(&header_, reduced) == 0;
    }
    // Puts the capabilities back before the permissions. The overload with an error code is used
    // because an exception leaving a destructor would end the program.
    ~UnreadableFile() {
        if (lowered_) capset(&header_, saved_);
        std::error_code error;
        fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write, error);
    }
    // A copy would restore the capabilities and permissions a second time, perhaps while the first
    // object is still meant to hold them back.
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

private:
    // Goes straight to the system call, so the test needs no capability library.
    static int capget(__user_cap_header_struct* header, __user_cap_data_struct* data) {
        return static_cast<int>(::syscall(SYS_capget, header, data));
    }
    static int capset(__user_cap_header_struct* header, const __user_cap_data_struct* data) {
        return static_cast<int>(::syscall(SYS_capset, header, data));
    }

    fs::path path_;
    // The 0 in place of a process number means the calling thread.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
    bool lowered_ = false;
};

TEST_F(SaveFileTest, AnUnreadableMainFileLoadsTheBackupAndIsMovedAsideBeforeTheNextSave) {
    wallet.RegisterSaveData();
    SaveWithGold(60);
    SaveWithGold(61);  // main 61, backup 60
    const auto mainBytes = engine::Files::ReadAll(MainPath());
    {
        UnreadableFile unreadable(MainPath());
        // Checks the setup itself: if the file could still be read, the rest would pass or fail
        // for the wrong reason.
        ASSERT_FALSE(engine::Files::ReadAll(MainPath()).has_value()) << "the file is still readable";
        EXPECT_EQ(Relaunch().data.gold, 60);
        EXPECT_TRUE(engine::Log::Contains(LogLevel::Error, "could not be read (Permission denied)"));
        // Loading leaves the unreadable file where it is; the move waits until a save needs its
        // place.
        EXPECT_TRUE(engine::Files::Exists(MainPath()));

        relaunched.back()->Change(62);
        SaveGameManager::I()->Save(true, true, true);
    }
    const fs::path aside = h.dataFolder() / (kMain + ".unreadable");
    EXPECT_TRUE(engine::Log::Contains(LogLevel::Error, "it was moved to " + aside.string()));
    EXPECT_EQ(engine::Files::ReadAll(aside), mainBytes);
    EXPECT_EQ(GoldIn(MainPath()), 62);
    // The 61 went aside and not into the backup, so the 60 that was loaded is still there.
    EXPECT_EQ(GoldIn(BackupPath()), 60);

    // A second unreadable file never takes the first one's place.
    {
        UnreadableFile unreadable(MainPath());
        // The main file, now holding 62, is the unreadable one this time. It has to get a numbered
        // name, because the first free choice is taken by the file with 61.
        Relaunch().Change(63);
        SaveGameManager::I()->Save(true, true, true);
    }
    EXPECT_EQ(engine::Files::ReadAll(aside), mainBytes);
    EXPECT_EQ(GoldIn(h.dataFolder() / (kMain + ".unreadable.2")), 62);
}

TEST_F(SaveFileTest, ASaveCutShortAtAnyStepLeavesTheOldOrTheNewSave) {
    wallet.RegisterSaveData();
    SaveWithGold(1);
    SaveWithGold(2);
    for (const char* step : {"scrambled", "backup kept", "written"}) {
        SCOPED_TRACE(step);
        // An exception thrown at the chosen step imitates the process dying there: what follows
        // that step in the save does not happen.
        SaveGameManager::SetStepObserver([step](std::string_view at) {
            if (at == step) throw std::runtime_error("power cut");
        });
        // After a relaunch only the newest record is registered, so the change has to go to that
        // one; on the first pass it is the fixture's own wallet.
        WalletRecord& current = relaunched.empty() ? wallet : *relaunched.back();
        const int before = current.data.gold;
        current.Change(before + 1);
        SaveGameManager::I()->Save(true, true, true);
        EXPECT_TRUE(engine::Log::Contains(LogLevel::Error, "power cut"));

        const int loaded = Relaunch().data.gold;
        // On the first pass before is 2, so 2 or 3 is accepted. A 1 would mean falling back to the
        // older backup, and 0 would mean the save was lost.
        EXPECT_TRUE(loaded == before || loaded == before + 1) << loaded;
    }
}

TEST_F(SaveFileTest, TemporariesLeftByACrashAreNeverReadAndAreCleanedAtLoad) {
    wallet.RegisterSaveData();
    SaveWithGold(40);
    // Two kinds of leftover are planted: a numbered temporary of the main file and a plain one of
    // the backup.
    const fs::path torn = h.dataFolder() / (kMain + ".tmp.4242.0");
    const fs::path tornLink = h.dataFolder() / ("_" + kMain + ".tmp");
    ASSERT_TRUE(engine::Files::WriteAll(torn, "half a sa"));
    ASSERT_TRUE(engine::Files::WriteAll(tornLink, "half"));

    EXPECT_EQ(Relaunch().data.gold, 40);
    EXPECT_FALSE(fs::exists(torn));
    EXPECT_FALSE(fs::exists(tornLink));
}

TEST_F(SaveFileTest, ARecordDestroyedWithItsSceneIsSkipped) {
    // Being a component as well ties the record's life to its scene object, so it can vanish while
    // it is still registered with the manager.
    class ComponentRecord : public engine::Behaviour, public WalletRecord {
    public:
        ComponentRecord() : WalletRecord("component") {}
    };
    auto* record = engine::SceneObject::Create("Holder")->AddComponent<ComponentRecord>();
    record->RegisterSaveData();
    wallet.RegisterSaveData();
    record->Change(1);
    engine::SceneObject::Destroy(&record->gameObject());
    // The destruction takes effect with the tick, so the save below meets a record that is really
    // gone.
    h.Tick();

    SaveWithGold(2);
    // The load goes over the registered records too, so it also has to pass over the destroyed
    // one.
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

    // Deleting the files leaves the registration in place, so the wallet can be saved again
    // straight away.
    SaveWithGold(3);
    SaveGameManager::I()->DeleteAll();
    EXPECT_FALSE(engine::Files::Exists(MainPath()));
    EXPECT_TRUE(SaveGameManager::I()->mandatoryRecords().empty());
    // After DeleteAll the manager no longer knows the wallet, so its change reaches no file until
    // it registers again.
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
    // The text comes back already unscrambled, and nothing is handed to the records.
    EXPECT_EQ(bytes, PlainOf(MainPath()));
    engine::Files::Delete(MainPath());
    ASSERT_TRUE(SaveGameManager::I()->LoadFromFile(kMain, bytes));
    EXPECT_EQ(bytes, PlainOf(BackupPath()));
    engine::Files::Delete(BackupPath());
    // With both files gone there is nothing to fall back on, and the result says so.
    EXPECT_FALSE(SaveGameManager::I()->LoadFromFile(kMain, bytes));
}

TEST_F(SaveFileTest, Base64FormsRoundTripAndRefuseTextThatIsNotBase64) {
    // The accented letter takes more than one byte in UTF-8, so the round trip also covers bytes
    // outside ASCII.
    const std::string text = "{\"gold\":120} é";
    const std::string encoded = SaveGameManager::StringToEncryptBase64(text);
    // Whatever the scrambling makes of the bytes, the result may hold only Base64 characters and
    // so can be stored as plain text.
    EXPECT_EQ(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(SaveGameManager::EncryptBase64ToString(encoded), text);
    // The spaces and the exclamation mark lie outside that alphabet; the answer is empty text plus
    // a logged error, not a partly decoded string.
    EXPECT_EQ(SaveGameManager::EncryptBase64ToString("not base64!"), "");
    EXPECT_TRUE(engine::Log::Contains(LogLevel::Error, "not Base64"));
}

}  // namespace
}  // namespace brume
