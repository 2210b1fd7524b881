/*
 * Boots a small two-scene world to see whether BrPlayerFilter lets the game scene load or stops
 * the start. A test sets the device state and the web answers first, then Launch() queues scene 0
 * with the filter's fields filled in, and running frames lets the filter decide. Most tests script
 * the web with a fake and count frames; the last group sends real HTTP requests to a local server
 * and waits on the wall clock. A failed lookup of any tested kind lets the game start.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/CurlWebBackend.h"
#include "engine/device/FakeWebBackend.h"
#include "engine/device/Web.h"
#include "engine/io/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "game/shell/BrPlayerFilter.h"
#include "support/LocalHttpServer.h"

namespace game {
namespace {

using engine::FakeWebAnswer;
using engine::NetworkReachability;
using engine::SystemLanguage;
using engine::testkit::Harness;

// Used both as the address the filter asks and as the key of the scripted answer, so the two have
// to stay the same string. The .test domain is reserved and does not resolve on the public
// network.
constexpr const char* kGeoSite = "http://geo.test/json";

using Configure = std::function<void(BrPlayerFilter&)>;

// Scene 0 holds only the filter, with the fields the test gives it as a designer would; scene 1
// stands in for the game scene.
class FilterWorld {
public:
    // Loads scene 0; the filter starts in the frame its scene arrives.
    void Launch(Configure configure = {}) {
        // A scene's position in this list is its build index, so the game scene has to stay at the
        // index BrPlayerFilter::kGameScene names. The builder captures this and runs later, while
        // frames are run, so the world must stay alive and in place until then.
        h.runtime().scenes().SetBuildList({
            {"Filter",
             [this, configure] {
                 filter = engine::SceneObject::Create("Filter")->AddComponent<BrPlayerFilter>();
                 // Fields are set right after the component is added and before its start step, so
                 // the filter starts with the test's values and not with its defaults.
                 if (configure) configure(*filter);
             }},
            {"Game", [] { engine::SceneObject::Create("GameScene"); }},
        });
        h.runtime().scenes().LoadSceneAsync(0);
    }

    // The Ref is empty until scene 0 has been built, so false can mean not started yet as well as
    // not stopped.
    bool Stopped() const { return filter.get() != nullptr && filter->startStopped(); }

    bool GameSceneLoaded() const {
        // There may be no active scene before the first load has finished.
        const engine::Scene* active = h.runtime().scenes().activeScene();
        return active != nullptr && active->buildIndex() == BrPlayerFilter::kGameScene;
    }

    // Runs until the game scene is up or the frames are spent; whether it came up.
    bool Boots(int frames = 30) {
        // False does not tell a stopped start from a filter that is still waiting; Stopped()
        // separates the two.
        return h.RunUntil([this] { return GameSceneLoaded(); }, frames);
    }

    // Mutable so that the const queries above can reach the runtime. It is declared before the
    // Ref, so the Ref is destroyed first, while the runtime still exists.
    mutable Harness h;
    engine::Ref<BrPlayerFilter> filter;
};

// One device with one scripted answer, and whether the game is expected to start on it. An empty
// region means that the device reports none.
struct DeviceCase {
    const char* what;
    SystemLanguage language;
    std::optional<std::string> region;
    NetworkReachability reachability;
    std::optional<FakeWebAnswer> geoAnswer;  // none: the geo site is not scripted (no answer at all)
    bool starts;
};

// Leaves the arrival at its default; tests of a silent server change that field afterwards.
FakeWebAnswer Answer(std::string body, int status = 200) {
    FakeWebAnswer answer;
    answer.statusCode = status;
    answer.body = std::move(body);
    return answer;
}

constexpr auto kWifi = NetworkReachability::ReachableViaLocalAreaNetwork;
constexpr auto kMobile = NetworkReachability::ReachableViaCarrierDataNetwork;
constexpr auto kOffline = NetworkReachability::NotReachable;

TEST(BrPlayerFilterTest, OnlyALanguageRegionOrGeoIpMatchStopsTheStart) {
    // Rows vary one cause at a time: a language or region row gets a harmless answer such as "US",
    // so a stop can come from nothing else. Letter case is ignored, since "cn" and "CN" both stop
    // the start as region and as answer. The bad-answer rows nearly all carry "CN" in some
    // unusable form, for instance a valid body with status 500 or an object inside an array, and
    // the game must still start.
    const std::vector<DeviceCase> cases = {
        {"plain device", SystemLanguage::English, "US", kWifi, Answer(R"({"country_code":"US"})"), true},
        {"Chinese", SystemLanguage::Chinese, "US", kWifi, Answer(R"({"country_code":"US"})"), false},
        {"Chinese offline", SystemLanguage::Chinese, "US", kOffline, std::nullopt, false},
        {"simplified Chinese", SystemLanguage::ChineseSimplified, "US", kWifi,
         Answer(R"({"country_code":"US"})"), false},
        {"traditional Chinese", SystemLanguage::ChineseTraditional, "TW", kWifi,
         Answer(R"({"country_code":"TW"})"), false},
        {"region CN", SystemLanguage::English, "CN", kWifi, Answer(R"({"country_code":"US"})"), false},
        {"region containing zh", SystemLanguage::English, "ZH", kWifi, Answer(R"({"country_code":"US"})"),
         false},
        {"region cn offline", SystemLanguage::English, "cn", kOffline, std::nullopt, false},
        {"region TW, answer TW", SystemLanguage::English, "TW", kWifi, Answer(R"({"country_code":"TW"})"),
         true},
        {"answer CN in capitals", SystemLanguage::English, "US", kWifi, Answer(R"({"country_code":"CN"})"),
         false},
        {"answer cn on mobile data", SystemLanguage::English, "US", kMobile,
         Answer(R"({"country_code":"cn"})"), false},
        {"answer cn, no region", SystemLanguage::English, std::nullopt, kWifi,
         Answer(R"({"country_code":"cn"})"), false},
        {"no region, answer US", SystemLanguage::English, std::nullopt, kWifi,
         Answer(R"({"country_code":"US"})"), true},
        {"offline: no lookup", SystemLanguage::English, "US", kOffline, Answer(R"({"country_code":"CN"})"),
         true},
        {"error answer", SystemLanguage::English, "US", kWifi, Answer(R"({"country_code":"CN"})", 500), true},
        {"no answer at all", SystemLanguage::English, "US", kWifi, std::nullopt, true},
        {"empty body", SystemLanguage::English, "US", kWifi, Answer(""), true},
        {"not JSON", SystemLanguage::English, "US", kWifi, Answer("country_code=CN"), true},
        {"truncated JSON", SystemLanguage::English, "US", kWifi, Answer(R"({"country_code":"CN")"), true},
        {"array", SystemLanguage::English, "US", kWifi, Answer(R"([{"country_code":"CN"}])"), true},
        {"no country_code", SystemLanguage::English, "US", kWifi, Answer(R"({"country":"CN"})"), true},
        {"null country_code", SystemLanguage::English, "US", kWifi, Answer(R"({"country_code":null})"), true},
        {"numeric country_code", SystemLanguage::English, "US", kWifi, Answer(R"({"country_code":86})"),
         true},
    };
    for (const DeviceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each row, so that no scene, scripted answer or logged request carries
        // over to the next.
        FilterWorld world;
        world.h.device().SetSystemLanguage(c.language);
        world.h.device().SetRegion(c.region);
        world.h.device().SetInternetReachability(c.reachability);
        if (c.geoAnswer) world.h.fakeWeb().SetAnswer(kGeoSite, *c.geoAnswer);
        world.Launch([](BrPlayerFilter& filter) { filter.IPSite = kGeoSite; });
        // The frames have to run before Stopped() is asked. Checking both tells a filter that
        // stopped the start from one that has not decided.
        EXPECT_EQ(world.Boots(), c.starts);
        EXPECT_EQ(world.Stopped(), !c.starts);
    }
}

// Address, list and network are needed together: the first row has all three, and each later row
// takes one away.
TEST(BrPlayerFilterTest, TheGeoIpLookupIsMadeOnlyWithAnAddressAListAndANetwork) {
    struct Case {
        const char* what;
        std::string site;
        std::vector<std::string> restrictedByIP;
        NetworkReachability reachability;
        bool asks;
    };
    const std::vector<Case> cases = {
        {"all there", kGeoSite, {"cn"}, kWifi, true},
        {"no address (the default)", "", {"cn"}, kWifi, false},
        {"empty list", kGeoSite, {}, kWifi, false},
        {"offline", kGeoSite, {"cn"}, kOffline, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FilterWorld world;
        world.h.device().SetInternetReachability(c.reachability);
        // The scripted answer is the same restricted one in all rows, so a start shows that no
        // answer was acted on.
        world.h.fakeWeb().SetAnswer(kGeoSite, Answer(R"({"country_code":"cn"})"));
        world.Launch([&c](BrPlayerFilter& filter) {
            // Checked before the field is assigned, so it sees the component's default.
            EXPECT_TRUE(filter.IPSite.empty()) << "no geo-IP address is built in";
            filter.IPSite = c.site;
            filter.RestrictRegionsByIP = c.restrictedByIP;
        });
        const bool booted = world.Boots();
        // The log is read after the frames have run; before that it would be empty in every row.
        EXPECT_EQ(world.h.web().requestLog().size(), c.asks ? 1u : 0u);
        // Asked, the answer "cn" stops the start; not asked, nothing does.
        EXPECT_EQ(booted, !c.asks);
    }
}

TEST(BrPlayerFilterTest, EmptyRestrictedListsCheckNothing) {
    FilterWorld world;
    // Language and region would each stop the start under the default lists, and an address is
    // set, so the cleared lists are all that lets this device through.
    world.h.device().SetSystemLanguage(SystemLanguage::Chinese);
    world.h.device().SetRegion("CN");
    world.Launch([](BrPlayerFilter& filter) {
        filter.RestrictLanguages.clear();
        filter.RestrictRegions.clear();
        filter.RestrictRegionsByIP.clear();
        filter.IPSite = kGeoSite;
    });
    EXPECT_TRUE(world.Boots());
    EXPECT_TRUE(world.h.web().requestLog().empty());
}

TEST(BrPlayerFilterTest, AGeoIpServerThatNeverAnswersCountsAsFailedAtTheTimeOutAndTheGameStarts) {
    FilterWorld world;
    // The body would stop the start if it were ever delivered, so the game coming up proves that
    // the time-out ended the lookup.
    FakeWebAnswer silent = Answer(R"({"country_code":"CN"})");
    silent.arrival = engine::AnswerNever{};
    world.h.fakeWeb().SetAnswer(kGeoSite, silent);
    world.Launch([](BrPlayerFilter& filter) {
        EXPECT_FLOAT_EQ(filter.IPTimeout, 10.0f) << "the default time-out";
        filter.IPSite = kGeoSite;
    });

    // Nine and a half seconds in, the lookup is still pending and the game has not started.
    EXPECT_FALSE(world.Boots(static_cast<int>(9.5 * 60)));
    // Shows that the filter is waiting on a request it has sent, not that it failed to ask.
    ASSERT_EQ(world.h.web().requestLog().size(), 1u);
    // By ten seconds and a frame or two it has timed out, and the game scene is up.
    EXPECT_TRUE(world.Boots(60));
    EXPECT_GE(world.h.runtime().time().unscaledTime(), 10.0);
    EXPECT_FALSE(world.Stopped());
}

TEST(BrPlayerFilterTest, ATimeOutThatIsNotAPositiveNumberFallsBackToTheDefault) {
    // NaN is listed because it compares false with everything: a check written as "zero or less"
    // would let it through.
    for (float timeout : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(timeout);
        FilterWorld world;
        FakeWebAnswer silent;
        silent.arrival = engine::AnswerNever{};
        world.h.fakeWeb().SetAnswer(kGeoSite, silent);
        world.Launch([timeout](BrPlayerFilter& filter) {
            filter.IPSite = kGeoSite;
            filter.IPTimeout = timeout;
        });
        // The same window as for the default: still waiting after 570 frames and up by 630, so the
        // time-out in force lies between 9.5 and 10.5 seconds.
        EXPECT_FALSE(world.Boots(static_cast<int>(9.5 * 60)));
        EXPECT_TRUE(world.Boots(60));
    }
}

// The real HTTP client against a geo-IP service on 127.0.0.1.
class BrPlayerFilterServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* json = "application/json";
        server_.Answer("/cn", R"({"ip":"1.2.3.4","country_code":"CN"})", 200, json);
        server_.Answer("/de", R"({"ip":"1.2.3.4","country_code":"DE"})", 200, json);
        // The raw string ends at the first parenthesis followed by a quote, so the body breaks off
        // right after CN, inside an unclosed JSON string.
        server_.Answer("/broken", R"({"country_code": "CN)", 200, json);
        // The body alone would stop the start; the 404 status is what makes the lookup count as
        // failed.
        server_.Answer("/missing", R"({"country_code":"CN"})", 404, json);
        // Answers "CN" only when the test ends: only a time-out lets the game start.
        server_.Hold("/slow", R"({"country_code":"CN"})", json);
        server_.Start();
        // The log capture is shared by the process, so it is emptied here to keep the messages of
        // earlier tests out of the check on the failed lookup.
        engine::Log::ClearCapture();
    }

    // Boots scene 0 with the real client asking `path`, ticking (as fast as the answer allows) until
    // the game scene is up or the filter has stopped the start. Whether the game started.
    bool Boot(const char* path, float timeout = 10.0f) {
        FilterWorld world;
        // The real client has to replace the harness's web before Launch(), so that the filter's
        // request already goes through it.
        world.h.runtime().SetWeb(std::make_unique<engine::Web>(std::make_unique<engine::CurlWebBackend>()));
        world.Launch([this, path, timeout](BrPlayerFilter& filter) {
            filter.IPSite = server_.Url(path);
            filter.IPTimeout = timeout;
        });
        // A real answer takes wall-clock time, not a known number of frames, so the limit is a
        // deadline. The steady clock does not jump when the system time is changed.
        const auto until = std::chrono::steady_clock::now() + testsupport::kPatience;
        while (!world.GameSceneLoaded() && !world.Stopped() && std::chrono::steady_clock::now() < until) {
            world.h.Tick();
            // A short pause gives the client and the server time to work instead of spinning
            // through ticks.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Catches the loop ending on its deadline. Without it an undecided filter would return
        // false and pass for one that stopped the start.
        EXPECT_TRUE(world.GameSceneLoaded() || world.Stopped()) << "the filter never decided";
        return world.GameSceneLoaded();
    }

    // Belongs to the fixture, so it outlives the world that each Boot() creates and destroys.
    testsupport::LocalHttpServer server_;
};

// One stop and three starts: another country, a broken body and an error status.
TEST_F(BrPlayerFilterServerTest, TheAnswerOfALocalServerDecides) {
    EXPECT_FALSE(Boot("/cn"));
    EXPECT_TRUE(Boot("/de"));
    EXPECT_TRUE(Boot("/broken"));
    EXPECT_TRUE(Boot("/missing"));
}

TEST_F(BrPlayerFilterServerTest, ASlowServerTimesOutAndTheGameStarts) {
    // The server got the request and never answered it, yet the lookup ended as failed.
    EXPECT_TRUE(Boot("/slow", 0.3f));
    // Rules out that the game started because the connection failed: the request did arrive and
    // was held.
    EXPECT_TRUE(server_.WaitForHeldRequests(1)) << "the lookup never reached the server";
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "the geo-IP lookup failed"));
}

}  // namespace
}  // namespace game
