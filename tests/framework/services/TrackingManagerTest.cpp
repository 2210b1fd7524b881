// The analytics hub: the queue before the installation identifier, its saved form, the identifiers
// on ordinary events, and the framework's advertising and purchase reports.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "engine/io/RecordJson.h"
#include "engine/rt/VariantText.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/testkit/Expect.h"
#include "engine/testkit/Harness.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/iap/IAPManager.h"
#include "framework/services/iap/PackageInfo.h"
#include "support/framework/TrackingTestKit.h"

namespace brume {
namespace {

using engine::LogLevel;
using engine::testkit::Logged;
using testsupport::MakeTrackingReady;

using testsupport::RecordingAnalytic;

// Sends events through the hub before and after it becomes ready and checks what reaches the back
// ends. Until MakeTrackingReady has run, events wait in a queue that a pause writes to the
// preferences and that the hub of the next launch reads back. Some tests read the simulated
// analytics and attribution services; others take RecordingHub, which swaps the back ends for
// recorders that write to one log. NotFirstLaunch has to come before the hub is created, or the
// first-launch event joins the expected ones.
class TrackingManagerTest : public ::testing::Test {
protected:
    // The preferences outlive Relaunch, which is how a saved queue and the first-launch mark reach
    // the next start.
    engine::Preferences& Prefs() { return h.runtime().preferences(); }
    // Launches after the first report nothing more about the first launch.
    void NotFirstLaunch() { Prefs().SetInt(TrackingManager::FIRST_LAUNCH, 1); }

    // Names the backend received, the backend's own login left out.
    std::vector<std::string> BackendNames() {
        std::vector<std::string> names;
        for (const auto& event : engine::Sdk::Current().simulatedBackend().events()) {
            if (event.name != "login") names.push_back(event.name);
        }
        return names;
    }

    // A ready hub whose lists hold only recording back ends.
    TrackingManager* RecordingHub() {
        TrackingManager* hub = TrackingManager::I();
        // Readiness comes before the recorders: the first-launch event, not held back here, goes
        // to the original back ends and stays out of the log.
        MakeTrackingReady(h);
        testsupport::RecordInto(*hub, log);
        // The cast holds because RecordInto has just filled the lists with recorders; this one
        // signs its lines with "all".
        all = std::static_pointer_cast<RecordingAnalytic>(hub->Analytics[0]);
        log.clear();
        return hub;
    }

    engine::testkit::Harness h;
    // Shared by the recorders, so it keeps the order of events across back ends.
    std::vector<std::string> log;
    std::shared_ptr<RecordingAnalytic> all;
};

TEST_F(TrackingManagerTest, FiftyOneEventsBeforeReadinessKeepTheNewestFiftyAndReplayThemFirst) {
    NotFirstLaunch();
    TrackingManager* hub = TrackingManager::I();
    // E0 to E50 are 51 events for 50 places: E0, the oldest, is dropped, and E1 to E50 go out
    // ahead of LATER.
    for (int i = 0; i < 51; ++i) hub->TrackEvent("E" + std::to_string(i));
    EXPECT_EQ(hub->offlineEventData.events.size(), OfflineEventHandler::MAX_EVENT);
    MakeTrackingReady(h);
    hub->TrackEvent("LATER");

    std::vector<std::string> expected;
    for (int i = 1; i < 51; ++i) expected.push_back("E" + std::to_string(i));
    expected.push_back("LATER");
    EXPECT_EQ(BackendNames(), expected);
    EXPECT_TRUE(hub->offlineEventData.events.empty());
}

TEST_F(TrackingManagerTest, QueuedValuesKeepTheirTypesThroughThePreferenceInTheInvariantForm) {
    NotFirstLaunch();
    TrackingManager* hub = TrackingManager::I();
    engine::VariantMap parameters;
    // The values cover the types one by one: float is saved as 1, int as 4, a 64-bit integer as 5
    // and double as 2. Text and bool share 0, so true comes back as the text True.
    parameters.Set("ratio", 0.5f);
    parameters.Set("count", 7);
    // Digits given as text must stay text; without the saved type they could come back as the
    // number 12.
    parameters.Set("label", std::string("12"));
    parameters.Set("flag", true);
    parameters.Set("ticks", std::int64_t{1} << 40);
    parameters.Set("share", 0.1);
    hub->TrackEvent("QUEUED", parameters);
    // Limited events share the queue and are told apart by normal being false, so the replay sends
    // this one to attribution alone.
    hub->TrackLimitedEvent("af_queued");
    h.Pause(true);
    EXPECT_EQ(
        Prefs().GetString(TrackingManager::OFFLINE_EVENT_SAVE),
        R"({"events":[{"normal":true,"eName":"QUEUED","pName":["ratio","count","label","flag","ticks","share"],)"
        R"("types":[1,4,0,0,5,2],"values":["0.5","7","12","True","1099511627776","0.1"]},)"
        R"({"normal":false,"eName":"af_queued","pName":[],"types":[],"values":[]}]})");

    h.Relaunch();
    TrackingManager* again = TrackingManager::I();
    again->TrackEvent("BEFORE_THE_START");  // kept behind the saved events
    MakeTrackingReady(h);
    // The queued event is read as the second to last of this list, since events ahead of it, such
    // as a login, would shift a count from the front.
    const auto events = testsupport::BackendEvents();
    ASSERT_EQ(BackendNames(), (std::vector<std::string>{"QUEUED", "BEFORE_THE_START"}));
    // The backend takes texts, doubles and 64-bit integers.
    const engine::VariantMap& replayed = events[events.size() - 2].parameters;
    // The float arrives as a double and the int below as a 64-bit integer. 0.5 is exact in both
    // float and double, so the plain comparison holds.
    EXPECT_EQ(std::get<double>(replayed.Get("ratio")), 0.5);
    EXPECT_EQ(std::get<std::int64_t>(replayed.Get("count")), 7);
    EXPECT_EQ(std::get<std::string>(replayed.Get("label")), "12");
    EXPECT_EQ(std::get<std::string>(replayed.Get("flag")), "True");
    EXPECT_EQ(std::get<std::int64_t>(replayed.Get("ticks")), std::int64_t{1} << 40);
    EXPECT_EQ(std::get<double>(replayed.Get("share")), 0.1);
    ASSERT_EQ(engine::Sdk::Current().simulatedAttribution().events().size(), 1u);
    EXPECT_EQ(engine::Sdk::Current().simulatedAttribution().events()[0].name, "af_queued");

    // Replayed: the next pause leaves the empty text.
    again->TrackEvent("AFTER");
    h.Pause(true);
    EXPECT_EQ(Prefs().GetString(TrackingManager::OFFLINE_EVENT_SAVE), "");
}

TEST_F(TrackingManagerTest, AQueuedTextThatNoLongerReadsAsItsTypeComesBackAsText) {
    OfflineEvent event;
    event.eName = "DAMAGED";
    event.pName = {"a", "b", "c", "d"};
    event.types = {OfflineEvent::eValueType::INT, OfflineEvent::eValueType::FLOAT,
                   static_cast<OfflineEvent::eValueType>(9), OfflineEvent::eValueType::LONG};
    // The texts miss their types: 7.5 is no whole number, 1,5 has a comma where the invariant form
    // has a point, and the twenty digits exceed the largest 64-bit integer, 9223372036854775807.
    // Keeping the text means that the value isn't lost.
    event.values = {"7.5", "1,5", "x", "99999999999999999999"};
    const engine::VariantMap parameters = event.GetParams();
    for (const char* key : {"a", "b", "c", "d"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(std::holds_alternative<std::string>(parameters.Get(key)));
    }
    // Lists of different lengths pair up to the shortest.
    event.values.pop_back();
    // Four names and types against three values leave three parameters; d is dropped.
    EXPECT_EQ(event.GetParams().size(), 3u);
}

TEST_F(TrackingManagerTest, AnUnreadableSavedQueueIsDiscardedWithAWarningAndTheHubGoesOn) {
    NotFirstLaunch();
    // The text breaks off inside the list. It has to be stored before the hub starts and reads it.
    Prefs().SetString(TrackingManager::OFFLINE_EVENT_SAVE, R"({"events": [{"eName": "LOST")");
    TrackingManager* hub = TrackingManager::I();
    MakeTrackingReady(h);
    EXPECT_TRUE(Logged(LogLevel::Warning, "analytics queue is not readable"));
    hub->TrackEvent("NEXT");
    EXPECT_EQ(BackendNames(), std::vector<std::string>{"NEXT"});
    h.Pause(true);
    EXPECT_EQ(Prefs().GetString(TrackingManager::OFFLINE_EVENT_SAVE), "") << "the broken text is replaced";
}

TEST_F(TrackingManagerTest, AFailedOrEmptyInstallationIdentifierLeavesTheHubNotReady) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed" : "empty");
        h.Relaunch();
        // Fetched after the relaunch and set up before the hub exists, so that the hub's request
        // for the identifier meets the prepared answer.
        auto& backend = engine::Sdk::Current().simulatedBackend();
        if (fails) {
            backend.SetInstallationIdError("no network");
        } else {
            backend.SetInstallationId("");
        }
        TrackingManager* hub = TrackingManager::I();
        h.RunFrames(30);
        hub->TrackEvent("WAITING");
        EXPECT_TRUE(hub->IsInited);
        EXPECT_FALSE(hub->IsTrackingReady);
        EXPECT_TRUE(BackendNames().empty());
        // Only the last entry is read, as a first-launch event or events saved by the earlier case
        // may stand in front.
        EXPECT_EQ(hub->offlineEventData.events.back().eName, "WAITING");
        EXPECT_TRUE(Logged(LogLevel::Warning, "no installation identifier"));
        // Kept for the next start.
        h.Pause(true);
        EXPECT_NE(Prefs().GetString(TrackingManager::OFFLINE_EVENT_SAVE).find("WAITING"), std::string::npos);
    }
}

TEST_F(TrackingManagerTest, TheFirstLaunchIsReportedOncePerInstallation) {
    TrackingManager::I();
    MakeTrackingReady(h);
    // The first-launch mark is not set beforehand, so the event appears; after the relaunch the
    // mark left by this start holds a second one back.
    EXPECT_EQ(BackendNames(), std::vector<std::string>{"FIRST_LAUNCH"});
    h.Pause(true);
    h.Relaunch();
    TrackingManager::I();
    MakeTrackingReady(h);
    EXPECT_TRUE(BackendNames().empty());
}

TEST_F(TrackingManagerTest, OrdinaryEventsGainTheIdentifiersInTheCallersMapAttributionEventsNone) {
    NotFirstLaunch();
    TrackingManager* hub = TrackingManager::I();
    // The key has to be set before readiness, because it decides whether the attribution service
    // is started and gives an identifier.
    hub->AttributionDevKey = "dev-key-of-the-deployment";
    MakeTrackingReady(h);
    const std::string device = h.device().deviceUniqueIdentifier();
    EXPECT_EQ(hub->AttributionID, "attribution-" + device);

    engine::VariantMap parameters;
    parameters.Set("result", std::string("win"));
    // The hub adds to the map it is given, so the caller finds the two identifiers in it
    // afterwards.
    hub->TrackEvent("END", parameters);
    EXPECT_EQ(std::get<std::string>(parameters.Get("appsflyer_id")), "attribution-" + device);
    EXPECT_EQ(std::get<std::string>(parameters.Get("af_firebase_id")), "installation-" + device);

    engine::VariantMap attribution;
    attribution.Set("af_revenue", std::string("1"));
    hub->TrackLimitedEvent("af_ad_value", attribution);
    const auto& sent = engine::Sdk::Current().simulatedAttribution().events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].values.size(), 1u);
}

TEST_F(TrackingManagerTest, WithoutADeveloperKeyTheAttributionServiceIsNotStartedButStillReceives) {
    NotFirstLaunch();
    TrackingManager* hub = TrackingManager::I();
    MakeTrackingReady(h);
    EXPECT_EQ(hub->AttributionID, "");
    EXPECT_FALSE(engine::Sdk::Current().simulatedAttribution().started());
    engine::VariantMap parameters;
    hub->TrackEvent("END", parameters);
    EXPECT_FALSE(parameters.Contains("appsflyer_id"));
    hub->TrackLimitedEvent("af_win");
    EXPECT_EQ(engine::Sdk::Current().simulatedAttribution().events().size(), 1u);
}

TEST_F(TrackingManagerTest, RevenueGoesToAnalyticsByKindAndToAttributionInFixedPointText) {
    TrackingManager* hub = RecordingHub();
    // Analytics gets one event named after the kind. On the attribution side a banner sends
    // nothing, a rewarded video and an interstitial send the general event and one of their own,
    // and the other two only the general event.
    hub->TrackAdsRevenue(AdsType::Banner, 0.5, "net", "USD");
    hub->TrackAdsRevenue(AdsType::RewardedVideo, 0.5, "net", "USD");
    // An empty network or currency is left out for analytics, while attribution falls back to USD.
    // The amount 2.0 is written as 2 for the first and as 2. for the second.
    hub->TrackAdsRevenue(AdsType::Interstitial, 2.0, "", "");
    // Fixed-point text shows the double as it is stored: 0.1 has no exact binary form, so
    // attribution gets all 55 decimals while analytics gets the short 0.1.
    hub->TrackAdsRevenue(AdsType::InterstitialRewardedVideo, 0.1, "net", "EUR");
    hub->TrackAdsRevenue(AdsType::OfferWall, 0.25, "", "USD");
    EXPECT_EQ(log,
              (std::vector<std::string>{
                  "all ADS_BANNER_ADVALUE(value=0.5, network=net, currency=USD)",
                  "all ADS_REWARDEDVIDEO_ADVALUE(value=0.5, network=net, currency=USD)",
                  "limited af_ad_value(af_revenue=0.5, af_currency=USD)",
                  "limited af_rv_value(af_revenue=0.5, af_currency=USD)",
                  "all ADS_INTERSTITIAL_ADVALUE(value=2)",
                  "limited af_ad_value(af_revenue=2., af_currency=USD)",
                  "limited af_is_value(af_revenue=2., af_currency=USD)",
                  "all ADS_INTERSTITIALREWARDEDVIDEO_ADVALUE(value=0.1, network=net, currency=EUR)",
                  "limited af_ad_value(af_revenue=0.1000000000000000055511151231257827021181583404541015625, "
                  "af_currency=EUR)",
                  "all ADS_OFFERWALL_ADVALUE(value=0.25, currency=USD)",
                  "limited af_ad_value(af_revenue=0.25, af_currency=USD)",
              }));
}

TEST_F(TrackingManagerTest, ARewardSkipCarriesTheCachedRewardedArgumentsOrUnknown) {
    TrackingManager* hub = RecordingHub();
    hub->TrackAdsRewardSkip(nullptr);
    auto args = std::make_shared<engine::VariantMap>();
    args->Set("location", std::string("Popup/WinPopup"));
    // An empty type is a given value and is reported as empty; a skip says unknown when there are
    // no cached arguments at all.
    args->Set("type", std::string(""));
    // Reporting a rewarded ad as ready also caches these arguments; the click and the skip that
    // follow are given none and take them from there.
    hub->TrackAdsReady(AdsType::RewardedVideo, args);
    hub->TrackAdsClick(AdsType::RewardedVideo);
    hub->TrackAdsRewardSkip(nullptr);
    // Every impression clears the cache; an interstitial one leaves it empty.
    hub->TrackAdsView(AdsType::Interstitial, nullptr);
    hub->TrackAdsClick(AdsType::Interstitial);
    hub->TrackAdsRewardSkip(nullptr);
    hub->TrackAdsDownloadFail(AdsType::Banner, "");
    EXPECT_EQ(log, (std::vector<std::string>{
                       "all ADS_REWARD_SKIP(location=unknown, type=unknown)",
                       "all ADS_REWARD_REQUEST(location=Popup/WinPopup, type=)",
                       "all ADS_REWARD_CLICK(location=Popup/WinPopup, type=)",
                       "limited af_ad_click(af_adrev_ad_type=RewardedVideo)",
                       "all ADS_REWARD_SKIP(location=Popup/WinPopup, type=)",
                       "all ADS_INTERSTITIAL_IMPRESSION()",
                       "limited af_ad_view_interstitial",
                       "all ADS_INTERSTITIAL_CLICK()",
                       "limited af_ad_click(af_adrev_ad_type=Interstitial)",
                       "all ADS_REWARD_SKIP(location=unknown, type=unknown)",
                       "all ADS_BANNER_LOADFAIL(error=unknown)",
                   }));
}

// A store that knows one product.
class OneProductStore : public IAPManager {
public:
    // The flag is ignored. Null stands for an unknown id, and the hub then reports nothing.
    const PackageInfo* PackageIdentifierToPackageInfo(const std::string& packageId,
                                                      bool /*defaultPackage*/) const override {
        return packageId == "store.gold" ? &product : nullptr;
    }
    PackageInfo product;
};

TEST_F(TrackingManagerTest, APurchaseIsReportedWithTheMakersShareAsAttributionRevenue) {
    TrackingManager* hub = RecordingHub();
    // The hub is not handed the store; adding the component to the scene is enough for the
    // purchase report to find it.
    auto* store = engine::SceneObject::Create("Store")->AddComponent<OneProductStore>();
    // The package's own id differs from the store.gold used for the lookup, so the log shows which
    // one an event carries: the click the id it was given, the purchase the package's.
    ASSERT_TRUE(engine::FromJson(R"({"android": "com.example.gold"})", store->product.PackageIdentifier));
    store->product.Price = 4.99;
    store->product.Currency = "USD";
    store->product.Type = eProductType::NonConsumable;

    hub->TrackIAPClick("store.gold", "Menu/ShopMenu");
    hub->TrackIAPPurchase("store.unknown", "receipt", true, "Menu/ShopMenu");
    hub->TrackIAPPurchase("store.gold", "receipt", true, "Menu/ShopMenu");
    ASSERT_EQ(log.size(), 3u) << "an unknown product reports nothing";
    EXPECT_EQ(log[0], "all IAP_CLICKED(pack=store.gold, screen=Menu/ShopMenu)");
    EXPECT_EQ(log[1], "all IAP_BOUGHT(pack=com.example.gold, screen=Menu/ShopMenu)");
    // The revenue is 0.69 of the price: 4.99 * 0.69 = 3.4431, while af_price stays at the full
    // 4.99.
    EXPECT_EQ(log[2], "limited af_purchase(af_revenue=" + engine::VariantText(4.99 * 0.69) +
                          ", af_currency=USD, af_content_type=NonConsumable, af_content_id=com.example.gold, "
                          "af_price=4.99, af_quantity=1)");
    // The expected text above is built with the same formatter, so its digits are pinned here as a
    // literal.
    EXPECT_EQ(engine::VariantText(4.99 * 0.69), "3.4431");
}

TEST_F(TrackingManagerTest, ABackEndThatFailsEndsTheFanOutOfThatEventOnly) {
    TrackingManager* hub = RecordingHub();
    auto second = std::make_shared<RecordingAnalytic>("second", log);
    // It goes behind the failing recorder, so that its missing BROKEN line shows the fan-out
    // stopping there.
    hub->Analytics.push_back(second);
    all->throwOn = "BROKEN";
    hub->TrackEvent("BROKEN");
    hub->TrackEvent("FINE");
    EXPECT_EQ(log, (std::vector<std::string>{"all FINE()", "second FINE()"}));
    // The error ends up as a warning and doesn't reach the caller of TrackEvent, so FINE can
    // follow.
    EXPECT_TRUE(Logged(LogLevel::Warning, "back end down"));
}

}  // namespace
}  // namespace brume
