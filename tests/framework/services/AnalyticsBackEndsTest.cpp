// The analytics back ends: how parameters reach the backend's analytics (typed) and the attribution
// service (as text), the messaging token on its way to the attribution service, the conversion
// data, and the store links the attribution service answers a cross-promotion tap with.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/testkit/Expect.h"
#include "engine/testkit/Harness.h"
#include "framework/services/analytics/AttributionAnalytics.h"
#include "framework/services/analytics/BackendAnalytics.h"
#include "framework/services/analytics/BackendMessaging.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/promo/BrPromoPlayer.h"
#include "support/framework/TrackingTestKit.h"

namespace brume {
namespace {

using testsupport::MakeTrackingReady;

// The harness is a plain member, and gtest builds a new fixture object for each test, so a test
// starts from its own harness.
class AnalyticsBackEndsTest : public ::testing::Test {
protected:
    // A hub whose attribution back end starts (it has a developer key), ready.
    TrackingManager* StartedHub() {
        TrackingManager* hub = TrackingManager::I();
        // The key has to be set before the hub is made ready. The developer key test below leaves
        // this line out and finds the attribution service not started.
        hub->AttributionDevKey = "key-of-the-deployment";
        MakeTrackingReady(h);
        return hub;
    }
    void StartMessaging() { engine::SceneObject::Create("Messaging")->AddComponent<BackendMessaging>(); }
    // Looked up through the current Sdk on each call instead of being kept, because a test may
    // relaunch the application between two calls.
    engine::SimulatedAttribution& Attribution() { return engine::Sdk::Current().simulatedAttribution(); }

    engine::testkit::Harness h;
};

TEST_F(AnalyticsBackEndsTest, TheBackendGetsTypedParametersAndTheAttributionServiceTheirInvariantText) {
    TrackingManager* hub = StartedHub();
    engine::VariantMap parameters;
    parameters.Set("ratio", 0.25f);
    parameters.Set("count", 3);
    // 2 to the power of 40 does not fit in 32 bits, so a narrowing anywhere on either path would
    // change the value.
    parameters.Set("ticks", std::int64_t{1} << 40);
    parameters.Set("share", 0.1);
    parameters.Set("flag", true);
    parameters.Set("name", std::string("story"));
    // Copied before either call, so the two routes work on separate maps with equal content.
    engine::VariantMap limited = parameters;
    hub->TrackEvent("LEVEL", parameters);
    hub->TrackLimitedEvent("af_level", limited);

    const auto events = testsupport::BackendEvents();
    ASSERT_FALSE(events.empty());
    // The event tracked last is the one under test; tracking may have sent others while it was
    // made ready.
    const engine::VariantMap& typed = events.back().parameters;
    // 0.25 is exact in binary, so widening the float to double leaves it equal and an exact
    // comparison is sound.
    EXPECT_EQ(std::get<double>(typed.Get("ratio")), 0.25);
    EXPECT_EQ(std::get<std::int64_t>(typed.Get("count")), 3);
    EXPECT_EQ(std::get<std::int64_t>(typed.Get("ticks")), std::int64_t{1} << 40);
    EXPECT_EQ(std::get<double>(typed.Get("share")), 0.1);
    // A flag is the one value here that does not keep its type: the backend gets the text "True",
    // just as the attribution service does.
    EXPECT_EQ(std::get<std::string>(typed.Get("flag")), "True");
    EXPECT_EQ(std::get<std::string>(typed.Get("name")), "story");

    ASSERT_FALSE(Attribution().events().empty());
    const engine::AttributionValues& text = Attribution().events().back().values;
    EXPECT_EQ(text.Get("ratio"), "0.25");
    EXPECT_EQ(text.Get("count"), "3");
    EXPECT_EQ(text.Get("ticks"), "1099511627776");
    // The text is the short decimal form, although 0.1 has no exact binary value.
    EXPECT_EQ(text.Get("share"), "0.1");
    EXPECT_EQ(text.Get("flag"), "True");
    EXPECT_EQ(text.Get("name"), "story");
}

TEST_F(AnalyticsBackEndsTest, TheMessagingTokenReachesTheAttributionServiceWhicheverStartsFirst) {
    // The token and the attribution start can come in either order, and whichever is second has to
    // complete the handover.
    for (const bool messagingFirst : {true, false}) {
        SCOPED_TRACE(messagingFirst ? "token before the attribution start" : "token after it");
        // Both rounds need a fresh launch: the second one expects no uninstall token until
        // messaging starts, which the first round's token would spoil.
        h.Relaunch();
        if (messagingFirst) {
            StartMessaging();
            // Waits up to 30 frames for the token, so that it exists before the attribution
            // service is started.
            ASSERT_TRUE(h.RunUntil([] { return !BackendMessaging::BackendMessagingToken.empty(); }, 30));
            StartedHub();
        } else {
            StartedHub();
            // Shows that the token found at the end comes from messaging and was not there from
            // the start.
            EXPECT_EQ(Attribution().uninstallToken(), "");
            StartMessaging();
            h.RunFrames(10);
        }
        const std::string token = "messaging-installation-" + h.device().deviceUniqueIdentifier();
        EXPECT_EQ(BackendMessaging::BackendMessagingToken, token);
        EXPECT_EQ(Attribution().uninstallToken(), token);
    }
}

TEST_F(AnalyticsBackEndsTest, NoticesFromTheBackendsThreadsAreHandledOnTheMainThread) {
    StartedHub();
    StartMessaging();
    // Lets the first token arrive before the handlers are added, so that it does not turn up in
    // the list of notices.
    h.RunFrames(10);
    // The test's own thread runs the frames, which makes it the main thread for the handlers.
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> seen;
    BackendMessaging::EventOnTokenReceived.Add(this, [&](const std::string& token) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        seen.push_back("token " + token);
    });
    BackendMessaging::EventOnMessageReceived.Add(this, [&](const engine::MessagingMessage& message) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        seen.push_back("message " + message.from);
    });
    engine::SimulatedMobileBackend& backend = engine::Sdk::Current().simulatedBackend();
    backend.SendMessagingToken("refreshed");
    backend.SendMessage({.from = "campaign", .data = {}});
    h.RunFrames(3);
    // The exact comparison checks three things: both notices arrived, in the order sent, and
    // neither came twice.
    EXPECT_EQ(seen, (std::vector<std::string>{"token refreshed", "message campaign"}));
    // A refreshed token replaces the earlier one at the attribution service as well.
    EXPECT_EQ(Attribution().uninstallToken(), "refreshed");

    // The conversion data the attribution service delivered after its start is kept.
    EXPECT_EQ(AttributionAnalytics::GetConversionData(),
              engine::SimulatedAttribution::kOrganicConversionData);
    // The data is also in the preferences under its own key, not just available through the
    // getter.
    EXPECT_EQ(h.runtime().preferences().GetString(AttributionAnalytics::AF_CONVERSION_DATA),
              engine::SimulatedAttribution::kOrganicConversionData);
}

TEST_F(AnalyticsBackEndsTest, WithoutADeveloperKeyTheAttributionServiceIsNotStartedAndKeepsNoData) {
    TrackingManager* hub = TrackingManager::I();
    MakeTrackingReady(h);
    // Gives a start that comes some frames late the time to show up before its absence is checked.
    h.RunFrames(10);
    EXPECT_FALSE(Attribution().started());
    EXPECT_EQ(hub->AttributionID, "");
    EXPECT_EQ(AttributionAnalytics::GetConversionData(), "");
}

TEST_F(AnalyticsBackEndsTest, AStoreLinkFromTheAttributionServiceOpensOnlyForHttpOrHttps) {
    const struct {
        const char* link;
        // Whether a tap should open the link. The scheme is compared without regard to case, so
        // "HTTP:" passes, while a store's own "market:" scheme is refused like any other.
        bool opened;
    } cases[] = {
        {"https://store.example.com/apps/details?id=org.other.game", true},
        {"HTTP://store.example.com/x", true},
        {"javascript:alert(1)", false},
        {"file:///data/save", false},
        {"market://details?id=org.other.game", false},
    };
    StartedHub();
    auto* player = engine::SceneObject::Create("Promo")->AddComponent<BrPromoPlayer>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // The device's list grows over the cases, so each one compares with the length before its
        // tap. The second link takes it from 1 to 2, and the third leaves it at 2.
        const std::size_t before = h.device().openedUrls().size();
        // Without this, the warning of one refused link would satisfy the check for the next.
        engine::Log::ClearCapture();
        // The answer has to be in place before the tap that asks for it.
        Attribution().SetStoreLink(c.link);
        player->TrackAndOpenStore("org.other.game", "main_menu");
        h.RunFrames(3);
        EXPECT_EQ(h.device().openedUrls().size(), before + (c.opened ? 1 : 0));
        if (c.opened) {
            // The link is opened exactly as received, with its capital letters kept.
            EXPECT_EQ(h.device().openedUrls().back(), c.link);
        } else {
            EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "not an http or https address"));
        }
    }
}

}  // namespace
}  // namespace brume
