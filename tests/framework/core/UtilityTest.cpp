/*
 * Checks the general utilities, the tester check, the framework configuration, the JSON and text
 * encoding helpers and some platform records. Device facts such as the version, identifier and
 * reachability are set on the harness, and Relaunch stands for the next start of the program,
 * which is how the tests tell a value cached for the run from one read afresh. Content is written
 * into a temporary resource root and loaded through engine::Resources, so loading takes the
 * regular path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/device/NetworkReachability.h"
#include "engine/io/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/testkit/TempFolder.h"
#include "engine/time/FrameClock.h"
#include "framework/core/AndroidVersion.h"
#include "framework/core/Encoding.h"
#include "framework/core/FrameworkGlobalConfig.h"
#include "framework/core/JsonHelper.h"
#include "framework/core/LoamJsonHelper.h"
#include "framework/core/PlatformString.h"
#include "framework/core/RegisterCoreTypes.h"
#include "framework/core/Utility.h"
#include "framework/core/iOSATTConfig.h"

namespace brume {
namespace {

using engine::Vector3;
using engine::testkit::Harness;

// The name lies between the last slash before the question mark and the question mark itself. A
// text without a slash has no path part and gives an empty name, as does a path that ends in a
// slash.
TEST(UtilityTest, GetUrlFilenameIsTheLastPathPartWithoutTheQuery) {
    const struct {
        const char* url;
        const char* name;
    } cases[] = {
        {"a/b/c.mp4?x=1", "c.mp4"},
        {"https://cdn.example.com/promo/game.png", "game.png"},
        {"https://cdn.example.com/v?id=a/b", "v"},  // the query's slash does not count
        {"c.mp4", ""},
        {"", ""},
        {"a/b/", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::GetUrlFilename(c.url), c.name) << c.url;
}

TEST(UtilityTest, ResizeArrayKeepsTheFirstValuesAndFillsWithTheDefault) {
    const std::vector<int> three{4, 5, 6};
    // The result is a new vector and the source keeps its values, so the same three can serve for
    // growing, shrinking and emptying.
    EXPECT_EQ(Utility::ResizeArray(three, 5, -1), (std::vector<int>{4, 5, 6, -1, -1}));
    EXPECT_EQ(Utility::ResizeArray(three, 2, -1), (std::vector<int>{4, 5}));
    EXPECT_EQ(Utility::ResizeArray(three, 0, -1), (std::vector<int>{}));
    EXPECT_EQ(Utility::ResizeArray(std::vector<float>{}, 2, 0.5f), (std::vector<float>{0.5f, 0.5f}));
}

TEST(UtilityTest, SavePathAndIdentifierComeFromTheDeviceAndAreCachedForTheRun) {
    Harness h;
    EXPECT_EQ(Utility::GetSavePath(), h.dataFolder().string() + "/");
    const std::string id = h.device().deviceUniqueIdentifier();
    EXPECT_EQ(Utility::GetUDID(), id);
    // The identifier has been read once by now, so the change stays unnoticed until a relaunch
    // drops the cached value.
    h.device().SetDeviceUniqueIdentifier("changed-later");
    EXPECT_EQ(Utility::GetUDID(), id);
    h.Relaunch();
    EXPECT_EQ(Utility::GetUDID(), "changed-later");
}

TEST(UtilityTest, DelayHasInternetAsksThePlatformAtMostOnceInThreeSeconds) {
    Harness h;
    h.device().SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(Utility::HasInternet());
    EXPECT_FALSE(Utility::DelayHasInternet());  // the first call always asks

    // The platform's answer changes here. HasInternet sees it at once, while DelayHasInternet goes
    // on giving its stored answer.
    h.device().SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(Utility::HasInternet());
    h.RunFrames(120);  // 2 s of physics time
    EXPECT_FALSE(Utility::DelayHasInternet());
    // Brings the total to 180 frames, 3 s, which is already enough for the platform to be asked
    // again.
    h.RunFrames(60);
    EXPECT_TRUE(Utility::DelayHasInternet());
}

TEST(UtilityTest, AnglesAreSignedByTheirSideTests) {
    EXPECT_FLOAT_EQ(Utility::AngleInDeg({1, 0, 0}, {1, 0, 0}), 0.0f);
    // Opposite vectors: the side test dot(b, up x a) is zero, which counts as positive.
    EXPECT_FLOAT_EQ(Utility::AngleInDeg({1, 0, 0}, {-1, 0, 0}), 180.0f);
    // up x (1,0,0) = (0,0,-1): b towards -z is the positive side.
    EXPECT_NEAR(Utility::AngleInDeg({1, 0, 0}, {0, 0, -1}), 90.0f, 1e-4f);
    EXPECT_NEAR(Utility::AngleInDeg({1, 0, 0}, {0, 0, 1}), -90.0f, 1e-4f);
    // A zero vector has no direction, and the result must be 0 and not NaN.
    EXPECT_FLOAT_EQ(Utility::AngleInDeg({0, 0, 0}, {1, 0, 0}), 0.0f);

    // x cross y points along +z, so the angle is positive about +z and changes its sign when the
    // axis is turned round.
    EXPECT_NEAR(Utility::SignedAngleBetween({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(Utility::SignedAngleBetween({1, 0, 0}, {0, 1, 0}, {0, 0, -1}), -90.0f, 1e-4f);
}

TEST(UtilityTest, NormalizeFloatRoundsHalvesToEven) {
    EXPECT_FLOAT_EQ(Utility::NormalizeFloat(2.5f, 0), 2.0f);
    EXPECT_FLOAT_EQ(Utility::NormalizeFloat(3.5f, 0), 4.0f);
    // Two decimals: 123.45 is rounded to 123 and scaled back to 1.23.
    EXPECT_FLOAT_EQ(Utility::NormalizeFloat(1.2345f, 2), 1.23f);
    // The factor is not clamped to 1: 2 + (4 - 2) * 1.5 = 5.
    EXPECT_FLOAT_EQ(Utility::Lerp(2.0f, 4.0f, 1.5f), 5.0f);
}

// The last part weighs 1, the one before it 10, then 100, so the same part weighs differently in
// "1.0" and "1.0.0". Parts above 9 carry over: "1.12.3" gives 100 + 120 + 3 = 223, the same number
// as "2.2.3" would. The numbers therefore compare reliably just for versions with equally many
// single-digit parts.
TEST(UtilityTest, VersionNumberWeighsThePartsFromTheLast) {
    const struct {
        const char* version;
        int number;
    } cases[] = {{"1.2.3", 123}, {"1.0", 10}, {"2", 2}, {"1.12.3", 223}, {"1.0.0-beta", 100}};
    for (const auto& c : cases) {
        // A fresh harness for each case, so nothing kept for one run can carry over to the next
        // version.
        Harness h;
        h.device().SetVersion(c.version);
        EXPECT_EQ(Utility::GetVersionNumber(), c.number) << c.version;
    }
}

TEST(UtilityTest, IsPrefabTellsTemplatesFromSceneObjects) {
    Harness h;
    engine::testkit::TempFolder root;
    auto& resources = h.runtime().Module<engine::Resources>();
    resources.SetRoot(root.path());
    // The smallest content that loads as a template; its root is compared with an object created
    // directly in the scene.
    resources.AddText("Things/Box", R"({"type": "Template"})");
    const auto box = engine::Resources::Load<engine::Template>("Things/Box");
    EXPECT_TRUE(Utility::IsPrefab(box->root()));
    EXPECT_FALSE(Utility::IsPrefab(engine::SceneObject::Create("Live")));
}

class TesterCheckTest : public ::testing::Test {
protected:
    TesterCheckTest() {
        // Replaces the lookup of the machine's own address, so the result does not depend on where
        // the tests run. It reads address at the moment of the call, which lets a test change it
        // later, and lookups shows whether the check asked at all.
        Utility::SetLocalIPAddressLookup([this] {
            ++lookups;
            return address;
        });
    }

    Harness h;
    FrameworkGlobalConfig config;
    std::string address = "192.168.1.40";
    int lookups = 0;
};

TEST_F(TesterCheckTest, IsOffByDefaultWhateverTheAddresses) {
    // This prefix matches the address, so the negative result comes from the tester mode being
    // off; the address is not even looked up.
    config._TesterLocalAddress = {"192.168.1."};
    config.CheckTester();
    EXPECT_FALSE(FrameworkGlobalConfig::IsTester);
    EXPECT_EQ(lookups, 0);
}

TEST_F(TesterCheckTest, WithTesterModeOnTheAddressDecidesOncePerRun) {
    config._TesterModeEnabled = true;
    config._TesterLocalAddress = {"10.0.", "192.168.1.4"};
    config.CheckTester();
    EXPECT_TRUE(FrameworkGlobalConfig::IsTester);
    EXPECT_TRUE(FrameworkGlobalConfig::_IsTesterChecked);
    address = "172.16.0.1";
    // The new address would no longer match, but the first answer stands for the run and no second
    // lookup takes place.
    config.CheckTester();
    EXPECT_EQ(lookups, 1);

    h.Relaunch();
    // The lookup is set again after the relaunch. With the new address no entry matches, which
    // shows that the earlier positive answer was forgotten.
    Utility::SetLocalIPAddressLookup([this] { return address; });
    config.CheckTester();
    EXPECT_FALSE(FrameworkGlobalConfig::IsTester);
}

TEST_F(TesterCheckTest, AnEmptyListOrAnEmptyEntryMakesNoTester) {
    config._TesterModeEnabled = true;
    // With the mode on and no entries, the address is still looked up once and the check counts as
    // done.
    config.CheckTester();
    EXPECT_FALSE(FrameworkGlobalConfig::IsTester);
    EXPECT_TRUE(FrameworkGlobalConfig::_IsTesterChecked);
    EXPECT_EQ(lookups, 1);

    h.Relaunch();
    Utility::SetLocalIPAddressLookup([this] { return address; });
    // An empty text is a prefix of any address, so without special treatment this entry would make
    // everyone a tester.
    config._TesterLocalAddress = {""};
    config.CheckTester();
    EXPECT_FALSE(FrameworkGlobalConfig::IsTester);
}

TEST(FrameworkGlobalConfigTest, ReadsFromContentAndAnswersTheFirstMatchingAppId) {
    // The content names its class as text, so the types are registered before anything is loaded.
    RegisterCoreTypes();
    Harness h;
    engine::testkit::TempFolder root;
    auto& resources = h.runtime().Module<engine::Resources>();
    resources.SetRoot(root.path());
    resources.AddText("Config/Framework", R"({"type": "FrameworkGlobalConfig", "fields": {
        "_iOSAppIds": [{"packageId": "a", "appId": 1}, {"packageId": "b", "appId": 2}, {"packageId": "b", "appId": 3}],
        "_TesterLocalAddress": ["10.1."], "androidAttributionStore": "store",
        "iosATT": {"consentFlowEnabled": true}}})");
    const auto config = engine::Resources::Load<FrameworkGlobalConfig>("Config/Framework");
    ASSERT_NE(config, nullptr);
    // Package "b" is listed twice, with 2 and 3; the first entry wins. An unknown package gives 0.
    EXPECT_EQ(config->GetiOSAppId("b"), 2);
    EXPECT_EQ(config->GetiOSAppId("c"), 0);
    EXPECT_EQ(config->_TesterLocalAddress, std::vector<std::string>{"10.1."});
    // This field and the wait time below are absent from the content and keep their defaults, even
    // though the iosATT record around the wait time is given in part.
    EXPECT_FALSE(config->_TesterModeEnabled);
    EXPECT_EQ(config->iosATT.AttributionWaitTime, 180);
    EXPECT_EQ(config->IAPConfig(), nullptr);
    EXPECT_EQ(FrameworkGlobalConfig().GetiOSAppId("a"), 0);
}

struct Promo {
    std::string name;
    int weight = 0;
    // Lists the fields that the JSON reader and writer handle; a field left out here would be
    // neither read nor written.
    ENGINE_REFLECT(name, weight)
};

TEST(JsonHelperTest, ReadsArraysOfRecordsAndTheItemsForm) {
    // The second record has no weight and keeps its default 0, which the written form below spells
    // out.
    const auto promos = JsonHelper::getJsonArray<Promo>(R"([{"name":"a","weight":2},{"name":"b"}])");
    ASSERT_EQ(promos.size(), 2u);
    EXPECT_EQ(promos[0].weight, 2);
    EXPECT_EQ(promos[1].name, "b");
    EXPECT_TRUE(JsonHelper::getJsonArray<Promo>(R"({"name":"a"})").empty());
    // Begins like an array but is not one well-formed JSON text, so the result is an empty list.
    // The object in the line before is well formed but no array, with the same outcome.
    EXPECT_TRUE(JsonHelper::getJsonArray<Promo>("[1], \"array\": [2").empty());

    const std::string items = loam::JsonHelper::ToJson(promos);
    // Compared as exact text, so the field order, the missing spaces and the written zero are all
    // part of the expected format.
    EXPECT_EQ(items, R"({"Items":[{"name":"a","weight":2},{"name":"b","weight":0}]})");
    EXPECT_EQ(loam::JsonHelper::FromJson<Promo>(items).size(), 2u);
    // The Items form requires the enclosing object, so a bare array yields nothing.
    EXPECT_TRUE(loam::JsonHelper::FromJson<Promo>("[]").empty());
}

TEST(EncodingTest, TwoByteCodeUnitsRoundTrip) {
    // Each character takes two bytes, the low one first. The explicit length 4 is needed because
    // the literal contains zero bytes that would otherwise end it.
    EXPECT_EQ(Encoding::GetBytes("Ab"), std::string("A\0b\0", 4));
    for (const std::string text : {"", "plain", "é and 允许", "emoji \xF0\x9F\x8E\xAE"}) {
        EXPECT_EQ(Encoding::GetString(Encoding::GetBytes(text)), text);
    }
    EXPECT_EQ(Encoding::GetBytes("\xF0\x9F\x8E\xAE").size(), 4u);  // a surrogate pair
    // A single byte is left over after "A", half a code unit. It becomes the replacement character
    // U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(Encoding::GetString(std::string("A\0B", 3)), "A\xEF\xBF\xBD");
}

TEST(PlatformClassesTest, FixedTextsAndRecords) {
    Harness h;
    const auto& prompts = iOSATTConfig::ATTUsageDescription();
    EXPECT_EQ(prompts.Get("en"), "Pressing \"Allow\" uses device info for more relevant ad content");
    EXPECT_EQ(prompts.Get("zh-Hans"), "按“允许”使用设备信息获取更相关的广告内容");
    EXPECT_FALSE(iOSATTConfig::IsOSReady());
    EXPECT_TRUE(iOSATTConfig::isChecked);

    PlatformString id;
    engine::FromJson(R"({"win32":"w","android":"com.pack.gold","ios":"i"})", id);
    // Of the three texts the android one is answered here, and it survives copying the record.
    EXPECT_EQ(PlatformString(id).getString(), "com.pack.gold");

    // The search includes the line break, so a version number cannot pass merely as the beginning
    // of a longer one.
    EXPECT_NE(
        AndroidVersion::ALL_VERSION().find("SDK_INT: " + std::to_string(AndroidVersion::SDK_INT()) + "\n"),
        std::string::npos);
}

}  // namespace
}  // namespace brume
