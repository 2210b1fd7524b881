/*
 * Tests how a device's settings are read from a JSON file, and written when the file is missing or
 * has no identifier. LoadOrCreate returns an empty optional on success and an error text
 * otherwise. Most tests write a file into a temporary folder, load it into a fresh Device and
 * compare the values; a second Device that loads the same file shows what was saved. The last two
 * tests cover broken text and impossible paths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/device/Device.h"
#include "engine/device/DeviceSettingsFile.h"
#include "engine/io/Log.h"
#include "engine/testkit/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class DeviceSettingsFileTest : public testing::Test {
protected:
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // anything loads it. Writing again replaces the old text.
    void WriteFile(const std::string& text) const { std::ofstream(file_) << text; }
    // Returns the file byte for byte, so a comparison also notices changed spacing.
    std::string ReadFile() const {
        std::ifstream in(file_);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The order of these three matters: members are initialised as declared, and each path is
    // built from the one before.
    testkit::TempFolder temp_{"device-settings-"};
    const fs::path folder_ = temp_.path();
    const fs::path file_ = folder_ / std::string(kDeviceSettingsFileName);
};

TEST_F(DeviceSettingsFileTest, AMissingFileIsCreatedAndTheNextRunReadsTheSameDevice) {
    // The data folder does not exist yet, so saving has to create it too.
    const fs::path nested = folder_ / "data" / std::string(kDeviceSettingsFileName);
    Device first;
    // The values are set by hand so that the second device, which starts from defaults, can match
    // only by reading them from the file.
    first.SetSystemLanguage(SystemLanguage::ChineseSimplified);
    // An absent region has to survive the round trip as well, and not come back as some default.
    first.SetRegion(std::nullopt);
    first.SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    first.SetVersion("3.1");
    first.SetAppId("org.test.app");
    first.SetScreenSize(800, 600);
    ASSERT_EQ(first.LoadOrCreate(nested), std::nullopt);
    ASSERT_TRUE(fs::is_regular_file(nested));

    Device second;
    ASSERT_EQ(second.LoadOrCreate(nested), std::nullopt);
    EXPECT_EQ(second.settings(), first.settings());
}

TEST_F(DeviceSettingsFileTest, KeysInTheFileReplaceValuesAndMissingKeysKeepThem) {
    WriteFile(R"({"language": 6, "region": "CN", "screenWidth": 640, "deviceUniqueIdentifier": "abc"})");
    Device device;
    // Set before loading, since the file has no version: the value in memory must stay. The height
    // of 1080 checked below is the default, kept in the same way although the file does set the
    // width.
    device.SetVersion("9.9");
    ASSERT_EQ(device.LoadOrCreate(file_), std::nullopt);
    EXPECT_EQ(device.systemLanguage(), SystemLanguage::Chinese);
    EXPECT_EQ(device.region(), "CN");
    EXPECT_EQ(device.screenWidth(), 640);
    EXPECT_EQ(device.screenHeight(), 1080);
    EXPECT_EQ(device.version(), "9.9");
    EXPECT_EQ(device.deviceUniqueIdentifier(), "abc");
}

TEST_F(DeviceSettingsFileTest, TheSimulatedServicesAreSetInTheFileAndWrittenBackWhole) {
    // Each nested object leaves out some keys, because the rule that missing keys keep their value
    // has to hold inside objects as well as at the top level.
    WriteFile(R"({"remoteConfigUrl": "http://127.0.0.1:8080/config", "remoteConfigTimeout": 2.5,
                 "ads": {"fill": "noFill", "rewardTiming": "afterHide", "display": "silent", "revenue": 0.02,
                         "clicked": true}, "video": {"lengthSeconds": 1.5}, "deviceUniqueIdentifier": "abc",
                 "store": {"outcome": "failure", "message": "Card declined", "frames": 4}})");
    Device device;
    ASSERT_EQ(device.LoadOrCreate(file_), std::nullopt);
    const DeviceSettings& read = device.settings();
    EXPECT_EQ(read.remoteConfigUrl, "http://127.0.0.1:8080/config");
    EXPECT_EQ(read.remoteConfigTimeout, 2.5);
    EXPECT_EQ(read.ads.fill, AdUnitScript::Fill::NoFill);
    EXPECT_EQ(read.ads.rewardTiming, AdUnitScript::RewardTiming::AfterHide);
    EXPECT_EQ(read.ads.shownFrames, 30) << "a key missing inside the object keeps its value";
    EXPECT_EQ(read.ads.display, AdUnitScript::Display::Silent);
    EXPECT_EQ(read.ads.revenue, 0.02);
    EXPECT_TRUE(read.ads.clicked);
    EXPECT_EQ(read.video.lengthSeconds, 1.5);
    // The file gives just the video's length, so this is the default.
    EXPECT_EQ(read.video.prepareFrames, 2);
    EXPECT_EQ(read.store.outcome, PurchaseScript::Outcome::Failure);
    EXPECT_EQ(read.store.message, "Card declined");
    EXPECT_EQ(read.store.frames, 4);

    // Starts from defaults, so a key that the writer forgets or the reader does not take back
    // shows up as a difference, unless its value is the default anyway.
    DeviceSettings again;
    ASSERT_EQ(ReadDeviceSettings(DeviceSettingsToJson(read), "device.json", again), std::nullopt);
    EXPECT_EQ(again, read);
}

TEST_F(DeviceSettingsFileTest, ANullRegionMeansTheRegionIsUnavailable) {
    WriteFile(R"({"region": null, "deviceUniqueIdentifier": "abc"})");
    Device device;
    ASSERT_EQ(device.LoadOrCreate(file_), std::nullopt);
    // An explicit null differs from a missing key: it clears the region, where a missing key would
    // leave the one already set.
    EXPECT_FALSE(device.region().has_value());
}

TEST_F(DeviceSettingsFileTest, AFileWithoutAnIdentifierKeepsTheOneItIsGiven) {
    for (const char* text : {R"({"version": "2.0"})", R"({"deviceUniqueIdentifier": ""})"}) {
        SCOPED_TRACE(text);
        // Replaces the file from the pass before, which by then has an identifier in it.
        WriteFile(text);
        Device first;
        ASSERT_EQ(first.LoadOrCreate(file_), std::nullopt);
        // The device makes up an identifier when the file has none; without this check two empty
        // ones would count as equal below.
        ASSERT_FALSE(first.deviceUniqueIdentifier().empty());

        // Shares nothing with the first device but the file, so equal identifiers mean that the
        // first load wrote its own back.
        Device second;
        ASSERT_EQ(second.LoadOrCreate(file_), std::nullopt);
        EXPECT_EQ(second.deviceUniqueIdentifier(), first.deviceUniqueIdentifier());
    }
}

TEST_F(DeviceSettingsFileTest, ABrokenFileIsAnErrorThatNamesTheProblemAndChangesNothing) {
    // Each text breaks one rule, and the error is the JSON pointer and the problem. Some sit at a
    // border: 10.0 is refused for a language because it is not written as an integer, and
    // 4294967296 is 2 to the power of 32, which would turn into 0 if cut down to 32 bits. Unknown
    // keys are errors, so that a misspelt screenHeigth is not silently ignored.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"{\"language\": 6,", "not valid JSON"},
        {"", "not valid JSON"},
        {"[10]", "expected a JSON object"},
        {R"({"language": "English"})", "/language: expected an integer"},
        {R"({"language": 99})", "/language: unknown value 99"},
        {R"({"language": 10.0})", "/language: expected an integer"},
        {R"({"region": "USA"})", "/region: expected a two-letter"},
        {R"({"region": "1A"})", "/region: expected a two-letter"},
        {R"({"region": 5})", "/region: expected a two-letter"},
        {R"({"reachability": 3})", "/reachability: unknown value 3"},
        {R"({"deviceUniqueIdentifier": 42})", "/deviceUniqueIdentifier: expected a text"},
        {R"({"version": null})", "/version: expected a text"},
        {R"({"screenWidth": 0})", "/screenWidth: expected a positive integer"},
        {R"({"screenHeight": 4294967296})", "/screenHeight: expected a positive integer"},
        {R"({"screenHeigth": 720})", "/screenHeigth: unknown key"},
        {R"({"remoteConfigUrl": "file:///etc/passwd"})",
         "/remoteConfigUrl: expected an http or https address"},
        {R"({"remoteConfigTimeout": 0})", "/remoteConfigTimeout: expected a number of seconds"},
        {R"({"remoteConfigTimeout": "10"})", "/remoteConfigTimeout: expected a number of seconds"},
        {R"({"ads": "filled"})", "/ads: expected an object"},
        {R"({"ads": {"fill": "maybe"}})", R"(/ads/fill: expected one of "filled", "noFill", "silent")"},
        {R"({"ads": {"shownFrames": -3}})", "/ads/shownFrames: expected a positive integer"},
        {R"({"ads": {"reward": "granted", "rewardAfter": 1}})", "/ads/rewardAfter: unknown key"},
        {R"({"ads": {"revenue": -1}})", "/ads/revenue: expected a revenue of 0 or more, or null for none"},
        {R"({"video": {"prepareFrames": 0}})", "/video/prepareFrames: expected a positive integer"},
        {R"({"store": {"outcome": "refund"}})",
         R"(/store/outcome: expected one of "success", "cancel", "failure", "pending")"},
        {R"({"store": {"frames": 0}})", "/store/frames: expected a positive integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        WriteFile(c.text);
        Device device;
        // Taken before the load, so the comparison below also catches settings applied halfway: in
        // the case with reward and rewardAfter, a valid key stands before the bad one.
        const DeviceSettings before = device.settings();
        const auto error = device.LoadOrCreate(file_);
        ASSERT_TRUE(error.has_value());
        // The message must name the file as well as the place in it, so that a person knows which
        // file to open.
        EXPECT_NE(error->find(file_.string()), std::string::npos) << *error;
        EXPECT_NE(error->find(c.error), std::string::npos) << *error;
        EXPECT_EQ(device.settings(), before);
        // A load that works may write to the file, for example to add an identifier; one that
        // fails must leave every byte as it was.
        EXPECT_EQ(ReadFile(), c.text) << "a broken file must be left for a person to fix";
    }
}

TEST_F(DeviceSettingsFileTest, AnUnwritableOrUnreadablePlaceIsAnError) {
    // The content is valid, so the errors below come from the paths and not from the text.
    WriteFile("{}");
    Device device;
    // A regular file stands where the folder would have to be.
    EXPECT_TRUE(device.LoadOrCreate(file_ / std::string(kDeviceSettingsFileName)).has_value());
    // A folder stands where the file should be.
    EXPECT_TRUE(device.LoadOrCreate(folder_).has_value());
}

}  // namespace
}  // namespace engine
