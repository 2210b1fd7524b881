/*
 * Pins down what a Device reports by default, what its setters change and which input it turns
 * away. Each test builds its own Device, changes it through settings or setters, and reads the
 * result back through the getters. State shared between tests is the captured log, so the test
 * that looks for a warning clears it first. The static_asserts fail the build, not a test run,
 * when a listed enum value moves.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/device/Device.h"
#include "engine/device/DeviceIdentifier.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

// The generated form is exactly 32 lowercase hexadecimal digits, so an upper-case digit or a dash
// fails. The length check also keeps out the empty string, in which find_first_not_of would find
// nothing wrong.
bool IsGeneratedIdentifier(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Saved data and the game's region rules compare these integers, so they must never move.
static_assert(static_cast<int>(SystemLanguage::Chinese) == 6);
static_assert(static_cast<int>(SystemLanguage::English) == 10);
static_assert(static_cast<int>(SystemLanguage::ChineseSimplified) == 40);
static_assert(static_cast<int>(SystemLanguage::ChineseTraditional) == 41);
static_assert(static_cast<int>(SystemLanguage::Unknown) == 42);
static_assert(static_cast<int>(NetworkReachability::ReachableViaLocalAreaNetwork) == 2);

TEST(Device, DefaultDeviceHasItsOwnIdentifierAndAFullHdScreen) {
    const Device first;
    const Device second;
    EXPECT_TRUE(IsGeneratedIdentifier(first.deviceUniqueIdentifier()));
    EXPECT_NE(first.deviceUniqueIdentifier(), second.deviceUniqueIdentifier());
    EXPECT_EQ(first.screenWidth(), 1920);
    EXPECT_EQ(first.screenHeight(), 1080);
    EXPECT_FALSE(first.persistentDataPath().empty());
}

TEST(Device, ASeededIdentifierHasTheGeneratedFormAndFollowsTheSeedAlone) {
    const std::string seven = DeviceIdentifierFromSeed(7);
    EXPECT_TRUE(IsGeneratedIdentifier(seven)) << seven;
    EXPECT_EQ(DeviceIdentifierFromSeed(7), seven);
    // Seeds 6 and 8 are the neighbours of 7, while 0 and ~0 are the two ends of the 64-bit range;
    // none may lose the form or collide with seed 7.
    for (std::uint64_t other : {0ULL, 6ULL, 8ULL, ~0ULL}) {
        SCOPED_TRACE(other);
        EXPECT_TRUE(IsGeneratedIdentifier(DeviceIdentifierFromSeed(other)));
        EXPECT_NE(DeviceIdentifierFromSeed(other), seven);
    }
}

TEST(Device, AnInjectedIdentifierIsKept) {
    DeviceSettings settings;
    settings.deviceUniqueIdentifier = "test-device";
    Device device(settings);
    EXPECT_EQ(device.deviceUniqueIdentifier(), "test-device");
    device.SetDeviceUniqueIdentifier("other-device");
    EXPECT_EQ(device.deviceUniqueIdentifier(), "other-device");
}

TEST(Device, AnEmptyIdentifierNeverSurvivesAndIsReported) {
    // DeviceSettings{} carries an empty identifier, so all three routes hand the Device an empty
    // one, and it has to put a generated one in its place.
    const struct {
        const char* how;
        void (*apply)(Device&);
    } cases[] = {
        {"set directly", [](Device& d) { d.SetDeviceUniqueIdentifier(""); }},
        {"set with the settings", [](Device& d) { d.SetSettings(DeviceSettings{}); }},
        {"given to the constructor", [](Device& d) { d = Device(DeviceSettings{}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Log::ClearCapture();
        // Starting from "before" shows that the empty value leads to a new identifier, not to
        // keeping the old one: "before" would fail the 32-digit check.
        Device device(DeviceSettings{.deviceUniqueIdentifier = "before"});
        c.apply(device);
        EXPECT_TRUE(IsGeneratedIdentifier(device.deviceUniqueIdentifier()));
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "empty device identifier"));
    }
}

TEST(Device, EveryValueCanBeOverridden) {
    Device device;
    device.SetSystemLanguage(SystemLanguage::ChineseTraditional);
    device.SetRegion(std::nullopt);
    device.SetInternetReachability(NetworkReachability::NotReachable);
    device.SetPersistentDataPath("/tmp/somewhere");
    device.SetVersion("2.3.4");
    device.SetAppId("org.test.app");
    device.SetScreenSize(1280, 720);

    EXPECT_EQ(static_cast<int>(device.systemLanguage()), 41);
    EXPECT_FALSE(device.region().has_value());
    EXPECT_EQ(device.internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(device.persistentDataPath(), "/tmp/somewhere");
    EXPECT_EQ(device.version(), "2.3.4");
    EXPECT_EQ(device.appId(), "org.test.app");
    EXPECT_EQ(device.screenWidth(), 1280);
    EXPECT_EQ(device.screenHeight(), 720);
}

TEST(Device, AScreenSizeThatIsNotPositiveIsRefused) {
    Device device;
    // Each call pairs one good side with one bad side. The call is refused as a whole, so the
    // valid 1280 of the second call must not reach the width.
    device.SetScreenSize(0, 720);
    device.SetScreenSize(1280, -1);
    EXPECT_EQ(device.screenWidth(), 1920);
    EXPECT_EQ(device.screenHeight(), 1080);
}

TEST(Device, OpensOnlyWebAndStoreAddresses) {
    const struct {
        const char* url;
        bool accepted;
    } cases[] = {
        {"https://example.com/page", true},
        {"HTTP://example.com", true},
        {"market://details?id=org.test.app", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://x", false},
        {"example.com", false},
        {"", false},
    };
    Device device;
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(device.OpenURL(c.url), c.accepted);
        if (c.accepted) expected.emplace_back(c.url);
    }
    EXPECT_EQ(device.openedUrls(), expected);
}

}  // namespace
}  // namespace engine
