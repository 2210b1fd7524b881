// The game's remote parameters fetched for real: the game boots with the engine's web client, and
// the device's remote-configuration address points at a local server on 127.0.0.1.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/device/CurlWebBackend.h"
#include "engine/device/Web.h"
#include "engine/rt/DateTime.h"
#include "framework/services/TrackingTestKit.h"
#include "game/services/GameAds.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/GameManagerTestWorld.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing_boot::GameWorld;

// The remote-configuration server: one answer per path, and one path that never answers until the
// test ends.
class ConfigServer {
public:
    ConfigServer() {
        Answer("/ok", 200, R"({"ads_pack":"on","battlepass":"on","ads_interstitial_for_reward":"true"})");
        Answer("/error", 500, "{}");
        Answer("/broken", 200, R"({"ads_pack": "on")");
        server_.Get("/busy", [](const httplib::Request&, httplib::Response& res) {
            res.status = 429;
            res.set_header("Retry-After", "1200");
        });
        server_.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, 5s, [this] { return release_; });
            res.set_content("{}", "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        listener_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the listener runs would be lost, and the join would wait for ever.
        const auto start = std::chrono::steady_clock::now();
        while (!server_.is_running() && std::chrono::steady_clock::now() - start < 10s)
            std::this_thread::yield();
    }
    ~ConfigServer() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        listener_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    bool listening() const { return port_ > 0; }

private:
    void Answer(const std::string& path, int status, std::string body) {
        server_.Get(path, [status, body](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        });
    }

    httplib::Server server_;
    std::thread listener_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

class GameRemoteConfigTest : public ::testing::Test {
protected:
    // Boots the game scene asking `url` (none when empty) for its remote parameters.
    void Boot(GameWorld& world, const std::string& url) {
        engine::Runtime& runtime = world.runtime();
        runtime.SetWeb(std::make_unique<engine::Web>(std::make_unique<engine::CurlWebBackend>()));
        engine::DeviceSettings settings = runtime.device().settings();
        settings.remoteConfigUrl = url;
        settings.remoteConfigTimeout = 0.3;
        runtime.device().SetSettings(settings);
        world.LoadGameScene();
    }

    // Runs frames until `done` holds; before each frame the network answers what it was asked, so
    // frames never outrun the server.
    static bool RunUntil(GameWorld& world, const std::function<bool()>& done, int frames) {
        auto& curl = static_cast<engine::CurlWebBackend&>(world.runtime().web().backend());
        for (int i = 0; i < frames && !done(); ++i) {
            curl.WaitUntilAnswered(10.0);
            world.harness().Tick();
        }
        return done();
    }

    static int FailReports(std::string* reason) {
        int count = 0;
        for (const auto& event : brume::testing_tracking::BackendEvents()) {
            if (event.name != brume::BackendRemoteConfig::kFailEvent) continue;
            ++count;
            *reason = std::get<std::string>(event.parameters.Get("reason"));
        }
        return count;
    }

    ConfigServer server;
};

TEST_F(GameRemoteConfigTest, AnAnswerTurnsTheSwitchesOnAndIsAnnouncedOnceAfterTheFrameworkKeys) {
    ASSERT_TRUE(server.listening());
    GameWorld world;
    int raised = 0;
    bool frameworkKeysFirst = false;
    GameRemoteConfig::EventUpdateParam.Add(&raised, [&] {
        ++raised;
        frameworkKeysFirst = GameAds::I()->_UseInterstitialForRewardAd;
    });
    Boot(world, server.Url("/ok"));
    ASSERT_TRUE(RunUntil(
        world, [&] { return world.MainMenuShown(); }, 600));
    EXPECT_LT(world.Find("push", GameManager::kMainMenu)->at, 1.0) << "the menu waits only for the answer";
    RunUntil(
        world, [] { return false; }, 600);  // past the start-up's own 7-second raise

    GameRemoteConfig* remote = GameRemoteConfig::I();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(frameworkKeysFirst);
    EXPECT_TRUE(remote->ShowIAP_Ads);
    EXPECT_TRUE(remote->ShowBattlePass);
    EXPECT_EQ(remote->StatusShowIAP_Ads(), "on");
    EXPECT_EQ(remote->StatusBattlePass(), "on");
    std::string reason;
    EXPECT_EQ(FailReports(&reason), 0);
}

TEST_F(GameRemoteConfigTest, AFetchThatFailsIsReportedOnceAndTheMenuOpensAfterSevenSeconds) {
    ASSERT_TRUE(server.listening());
    const struct {
        const char* path;
        const char* reason;
    } cases[] = {{"/error", "Error"},
                 {"/broken", "Error"},
                 {"/silent", "Error"},
                 {"", "Error"},
                 {"/busy", "Throttled"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        GameWorld world;
        Boot(world, *c.path ? server.Url(c.path) : "");
        ASSERT_TRUE(RunUntil(
            world, [&] { return world.MainMenuShown(); }, 600));
        EXPECT_NEAR(world.Find("push", GameManager::kMainMenu)->at, GameManager::kRemoteParamsTimeout, 0.02);
        std::string reason;
        EXPECT_EQ(FailReports(&reason), 1);
        EXPECT_EQ(reason, c.reason);
        GameRemoteConfig* remote = GameRemoteConfig::I();
        EXPECT_FALSE(remote->ShowIAP_Ads);
        EXPECT_FALSE(remote->ShowBattlePass);
        EXPECT_FALSE(remote->isLoading());
    }
}

TEST(GameRemoteConfigStatusTest, TheSwitchTextIsOnInAnyCaseAndNothingMore) {
    for (const char* on : {"on", "ON", "oN"}) EXPECT_TRUE(GameRemoteConfig::GetStrStatus(on)) << on;
    for (const char* off : {"on ", " on", "onn", "Off", "", "1", "true"}) {
        EXPECT_FALSE(GameRemoteConfig::GetStrStatus(off)) << "'" << off << "'";
    }
}

}  // namespace
}  // namespace game
