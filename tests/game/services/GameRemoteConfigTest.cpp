// The game's remote parameters fetched for real: the game boots with the engine's web client, and
// the device's remote-configuration address points at a local server on 127.0.0.1.

#include <gtest/gtest.h>
#include <httplib.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/device/CurlWebBackend.h"
#include "engine/device/Web.h"
#include "engine/rt/DateTime.h"
#include "framework/services/promo/BrPromoManager.h"
#include "framework/services/promo/BrPromoPlayer.h"
#include "game/services/GameAds.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/GameManagerTestWorld.h"
#include "support/LocalHttpServer.h"
#include "support/Patience.h"
#include "support/framework/TrackingTestKit.h"

namespace game {
namespace {

using testing_boot::GameWorld;

// Each test talks to a real HTTP server on this machine, so the fetch, its timeout and the parsing
// run as in the game. Boot() points the game at one route and RunUntil() advances frames in step
// with the answers.
class GameRemoteConfigTest : public ::testing::Test {
protected:
    // The remote-configuration server: one answer per path, and one that stays silent.
    GameRemoteConfigTest() {
        // The first two keys drive the game's own switches. The third belongs to the framework and
        // shows up in GameAds, which is how the first test checks the order of the two.
        server.Answer("/ok", R"({"ads_pack":"on","battlepass":"on","ads_interstitial_for_reward":"true"})",
                      200, "application/json");
        // The body is valid JSON, so the failure can only come from status 500. The next route is
        // the reverse: status 200 with a body that lacks its closing brace.
        server.Answer("/error", "{}", 500, "application/json");
        server.Answer("/broken", R"({"ads_pack": "on")", 200, "application/json");
        server.routes().Get("/busy", [](const httplib::Request&, httplib::Response& res) {
            // Status 429 means too many requests, and Retry-After asks for a wait of 1200 seconds,
            // or 20 minutes. This is the one case reported as "Throttled".
            res.status = 429;
            res.set_header("Retry-After", "1200");
        });
        // The request is left without an answer, so the client's own timeout has to end it.
        server.Hold("/silent", "{}", "application/json");
        // The promoted games' list names the server's own image.
        server.routes().Get("/promo", [this](const httplib::Request&, httplib::Response& res) {
            // The list is put together when the request comes in, by which time the server is
            // running and Url() can give its address.
            const std::string list = R"([{"game_name":"Other Game","location":"main_menu","max_stage":0,)"
                                     R"("width":"320","height":"180","videoUrl":"","imageUrl":")" +
                                     server.Url("/media/poster.png") +
                                     R"(","promoUrl":"game:org.other.game"}])";
            // The list goes in as a JSON array under its key, not as a quoted string.
            res.set_content(R"({"across_promo":)" + list + "}", "application/json");
        });
        server.Answer("/media/poster.png", "\x89PNG image bytes", 200, "image/png");
        server.Start();
    }

    // Boots the game scene asking `url` (none when empty) for its remote parameters.
    void Boot(GameWorld& world, const std::string& url) {
        // The web client and the settings must be in place before the scene loads, because
        // start-up asks for the remote parameters.
        engine::Runtime& runtime = world.runtime();
        runtime.SetWeb(std::make_unique<engine::Web>(std::make_unique<engine::CurlWebBackend>()));
        // Works on a copy of the current settings and puts it back whole, so fields not named here
        // keep their values.
        engine::DeviceSettings settings = runtime.device().settings();
        settings.remoteConfigUrl = url;
        // At 0.3 seconds the silent route fails long before the seven seconds after which the menu
        // opens anyway.
        settings.remoteConfigTimeout = 0.3;
        runtime.device().SetSettings(settings);
        world.LoadGameScene();
    }

    // Runs frames until `done` holds; before each frame the network answers what it was asked, so
    // frames never outrun the server.
    static bool RunUntil(GameWorld& world, const std::function<bool()>& done, int frames) {
        // The cast holds because Boot() installed this backend. Calling RunUntil() on a world that
        // was not booted that way would be undefined.
        auto& curl = static_cast<engine::CurlWebBackend&>(world.runtime().web().backend());
        // The condition is tested before each frame, so none is run if it already holds. It is
        // asked once more on return and should therefore have no side effects.
        for (int i = 0; i < frames && !done(); ++i) {
            curl.WaitForAnswers(curl.pendingCount(), testsupport::kPatience);
            world.harness().Tick();
        }
        return done();
    }

    // Returns the number of failure events and leaves the reason of the last one in `reason`,
    // which stays untouched when there are none. The reason must be a string, or std::get throws.
    static int FailReports(std::string* reason) {
        int count = 0;
        for (const auto& event : testsupport::BackendEvents()) {
            if (event.name != brume::BackendRemoteConfig::kFailEvent) continue;
            ++count;
            *reason = std::get<std::string>(event.parameters.Get("reason"));
        }
        return count;
    }

    testsupport::LocalHttpServer server;
};

TEST_F(GameRemoteConfigTest, AnAnswerTurnsTheSwitchesOnAndIsAnnouncedOnceAfterTheFrameworkKeys) {
    GameWorld world;
    int raised = 0;
    bool frameworkKeysFirst = false;
    // Subscribed before Boot() so that an announcement during start-up is not missed. The handler
    // notes whether the framework's key had already been applied when it was called.
    GameRemoteConfig::EventUpdateParam.Add(&raised, [&] {
        ++raised;
        frameworkKeysFirst = GameAds::I()->_UseInterstitialForRewardAd;
    });
    Boot(world, server.Url("/ok"));
    ASSERT_TRUE(RunUntil(
        world, [&] { return world.MainMenuShown(); }, 600));
    EXPECT_LT(world.Find("push", GameManager::kMainMenu)->at, 1.0) << "the menu waits only for the answer";
    // The condition can't become true, so all 600 frames run. At sixty a second that is 10
    // seconds, enough to catch a second announcement at 7.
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
    const struct {
        const char* path;
        const char* reason;
    } cases[] = {{"/error", "Error"},
                 {"/broken", "Error"},
                 {"/silent", "Error"},
                 {"", "Error"},
                 {"/busy", "Throttled"}};
    // Each case boots a new world, so reports and switches do not carry over from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        GameWorld world;
        Boot(world, *c.path ? server.Url(c.path) : "");
        ASSERT_TRUE(RunUntil(
            world, [&] { return world.MainMenuShown(); }, 600));
        // The menu waits out the full timeout even when the failure is known at once. The
        // tolerance of 0.02 s is a little more than one frame of 1/60 s.
        EXPECT_NEAR(world.Find("push", GameManager::kMainMenu)->at, GameManager::kRemoteParamsTimeout, 0.02);
        std::string reason;
        EXPECT_EQ(FailReports(&reason), 1);
        EXPECT_EQ(reason, c.reason);
        GameRemoteConfig* remote = GameRemoteConfig::I();
        EXPECT_FALSE(remote->ShowIAP_Ads);
        EXPECT_FALSE(remote->ShowBattlePass);
        // Loading has to end after a failure too, including the request that got no answer.
        EXPECT_FALSE(remote->isLoading());
    }
}

TEST_F(GameRemoteConfigTest, TheCrossPromotionListReachesTheGameScenesManagerAndTheMainMenuHasAPlayer) {
    GameWorld world;
    Boot(world, server.Url("/promo"));
    ASSERT_TRUE(RunUntil(
        world, [&] { return world.MainMenuShown(); }, 600));
    auto* promo = engine::FindObjectOfType<brume::BrPromoManager>();
    ASSERT_NE(promo, nullptr) << "the game scene holds the manager";
    // The promotion data has a wait of its own, as the menu being shown does not mean that the
    // list is ready.
    ASSERT_TRUE(RunUntil(
        world, [&] { return promo->IsDataReady("main_menu"); }, 600));
    const auto* player = brume::CanvasManager::GetMenu(GameManager::kMainMenu)
                             ->gameObject()
                             .GetComponentInChildren<brume::BrPromoPlayer>(true);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->location, "main_menu");
}

// The whole text is compared without regard to case. Spaces are not trimmed and other words for
// yes are refused, even "true", which the framework's own key uses.
TEST(GameRemoteConfigStatusTest, TheSwitchTextIsOnInAnyCaseAndNothingMore) {
    for (const char* on : {"on", "ON", "oN"}) EXPECT_TRUE(GameRemoteConfig::GetStrStatus(on)) << on;
    for (const char* off : {"on ", " on", "onn", "Off", "", "1", "true"}) {
        EXPECT_FALSE(GameRemoteConfig::GetStrStatus(off)) << "'" << off << "'";
    }
}

}  // namespace
}  // namespace game
