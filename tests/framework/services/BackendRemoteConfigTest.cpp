// The framework's remote parameters: when a fetch may run, what a failed one reports, and which
// values reach the advertising service and the analytics hub.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/testkit/Expect.h"
#include "engine/testkit/Harness.h"
#include "support/framework/TrackingTestKit.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/remote/BackendRemoteConfig.h"

namespace brume {
namespace {

using engine::FetchFailureReason;
using engine::FetchScript;
using engine::LastFetchStatus;
using engine::LogLevel;
using engine::testkit::Logged;

constexpr double kHour = 3600.0;
constexpr double kMinute = 60.0;

class BackendRemoteConfigTest : public ::testing::Test {
protected:
    engine::SimulatedMobileBackend& Backend() { return engine::Sdk::Current().simulatedBackend(); }
    // Counts the requests made, whatever their answer. Start() expects the count to be at zero
    // when it is called.
    std::size_t Fetches() { return Backend().calls().Count("Fetch"); }

    // The service started and its first fetch answered as `first`; later fetches succeed.
    BackendRemoteConfig* Start(FetchScript first) {
        // The queued script answers one fetch; the one set on the next line serves those after it,
        // which therefore succeed at once.
        Backend().QueueFetchScript(first);
        Backend().SetFetchScript(FetchScript{});
        auto* service = engine::SceneObject::Create("Remote")->AddComponent<BackendRemoteConfig>();
        // Both halves matter: the count shows that the request was made, and the loading flag that
        // its answer has been handled.
        EXPECT_TRUE(h.RunUntil([&] { return Fetches() == 1 && !service->isLoading(); }, 30));
        h.RunFrames(2);
        return service;
    }

    // The application comes back after `seconds` in the background.
    void ResumeAfter(double seconds) {
        h.Pause(true);
        // The clock moves while the application is paused, so hours pass without a frame being run
        // and the resume finds them already gone.
        h.clock().Advance(seconds);
        h.Pause(false);
        // A few frames for the resume to start a fetch and for its answer to come in.
        h.RunFrames(5);
    }

    engine::testkit::Harness h;
};

TEST_F(BackendRemoteConfigTest, TheOutcomeOfAFetchDecidesWhenAResumeMayFetchAgain) {
    struct Step {
        // The waits add up as long as no fetch comes between them: 10 and then 9 minutes test the
        // 19th minute.
        double after;  // seconds since the previous step
        bool fetches;
    };
    struct Case {
        const char* name;
        FetchScript first;
        std::vector<Step> steps;
    };
    // The steps close in on each wait from both sides. After an error, 4 minutes are too few and 6
    // are enough; with 20 minutes of throttling, 19 are too few and 21 are enough. After an
    // invalid answer a single second will do.
    const Case cases[] = {
        {"success", {}, {{1 * kHour, false}, {12 * kHour, true}}},
        {"error", {.status = LastFetchStatus::Failure}, {{4 * kMinute, false}, {2 * kMinute, true}}},
        {"throttled for 20 minutes",
         {.status = LastFetchStatus::Failure,
          .reason = FetchFailureReason::Throttled,
          .throttleSeconds = 20 * kMinute},
         {{10 * kMinute, false}, {9 * kMinute, false}, {2 * kMinute, true}}},
        {"invalid", {.status = LastFetchStatus::Failure, .reason = FetchFailureReason::Invalid}, {{1, true}}},
        // A pending answer waits 12 hours and 5 minutes, not 5 minutes.
        {"pending", {.status = LastFetchStatus::Pending}, {{6 * kMinute, false}, {12 * kHour, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the fetch count and the waiting time that the previous case left behind.
        h.Relaunch();
        Start(c.first);
        std::size_t expected = 1;
        for (const Step& step : c.steps) {
            ResumeAfter(step.after);
            if (step.fetches) ++expected;
            // Checked after each step, so a fetch that comes too early fails at its own step and
            // not at the end.
            EXPECT_EQ(Fetches(), expected) << "after " << step.after << " s more";
        }
    }
}

TEST_F(BackendRemoteConfigTest, AFailedFetchIsReportedWithItsReason) {
    // The failures are read back as analytics events, so tracking has to be ready before the first
    // fetch fails.
    testsupport::MakeTrackingReady(h);
    for (const auto reason :
         {FetchFailureReason::Error, FetchFailureReason::Throttled, FetchFailureReason::Invalid}) {
        // The scripts are used up in order, one per fetch: the start takes Error, the first resume
        // Throttled and the second Invalid.
        Backend().QueueFetchScript(
            {.status = LastFetchStatus::Failure, .reason = reason, .throttleSeconds = 60});
    }
    auto* service = engine::SceneObject::Create("Remote")->AddComponent<BackendRemoteConfig>();
    h.RunFrames(10);
    ResumeAfter(10 * kMinute);  // past the error's retry delay
    // Two minutes are more than the 60 seconds of throttling in the script.
    ResumeAfter(2 * kMinute);   // past the throttling
    std::vector<std::string> reasons;
    for (const auto& event : testsupport::BackendEvents()) {
        // Other events may lie between the failures, so they are picked out by name.
        if (event.name == BackendRemoteConfig::kFailEvent)
            reasons.push_back(std::get<std::string>(event.parameters.Get("reason")));
    }
    EXPECT_EQ(reasons, (std::vector<std::string>{"Error", "Throttled", "Invalid"}));
    EXPECT_FALSE(service->isLoading());
}

TEST_F(BackendRemoteConfigTest, NoSecondFetchStartsWhileOneRuns) {
    // The request is left without an answer, which keeps the service loading for the whole test.
    Backend().QueueFetchScript({.delay = engine::ReplyDelay::Never()});
    auto* service = engine::SceneObject::Create("Remote")->AddComponent<BackendRemoteConfig>();
    ASSERT_TRUE(h.RunUntil([&] { return Fetches() == 1; }, 30));
    // 13 hours exceed the longest wait in the table of outcomes, so the running fetch is what
    // holds the second one back.
    ResumeAfter(13 * kHour);
    EXPECT_TRUE(service->isLoading());
    EXPECT_EQ(Fetches(), 1u);
}

TEST_F(BackendRemoteConfigTest, OnlyRemoteValuesOfTheirKeysKindReachTheServices) {
    AdsManager* ads = AdsManager::I();
    // Loads the advertising record before the fetch. The next test does it afterwards and finds
    // the time-out not applied.
    ads->SetData("");
    engine::RemoteValues values;
    values.Set(BackendRemoteConfig::kInterstitialForRewardKey, "on");
    values.Set(BackendRemoteConfig::kDownloadTimeoutKey, "45");
    Backend().SetRemoteValues(values);
    Start({});
    EXPECT_TRUE(ads->_UseInterstitialForRewardAd);
    EXPECT_TRUE(ads->saveData()->UseInterstitialForReward);
    EXPECT_EQ(ads->GetAdsDownloadTimeout(), 45);

    // Texts that are not of the key's kind are skipped, each with a warning.
    values.Set(BackendRemoteConfig::kInterstitialForRewardKey, "maybe");
    // All digits, but far above 2147483647, the largest 32-bit number. It is refused with the same
    // warning as a text that is no number.
    values.Set(BackendRemoteConfig::kDownloadTimeoutKey, "99999999999");
    Backend().SetRemoteValues(values);
    // The first fetch succeeded, so the new values are not asked for until its 12 hours have
    // passed.
    ResumeAfter(13 * kHour);
    // A refused text leaves the value from the previous fetch in force; it does not reset it.
    EXPECT_TRUE(ads->_UseInterstitialForRewardAd);
    EXPECT_EQ(ads->GetAdsDownloadTimeout(), 45);
    EXPECT_TRUE(Logged(LogLevel::Warning, "'ads_interstitial_for_reward' = 'maybe' is not a flag"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "'ads_download_timeout' = '99999999999' is not a whole number"));
}

TEST_F(BackendRemoteConfigTest, ATimeOutBeforeTheAdvertisingRecordLoadsAndADefaultAreNeverApplied) {
    AdsManager* ads = AdsManager::I();
    engine::ConfigDefaults defaults;
    // The default is true and no remote value is set for this key, so a default passed on by
    // mistake would show as a flag that is on.
    defaults.Set(BackendRemoteConfig::kInterstitialForRewardKey, true);
    Backend().SetDefaults(defaults);
    engine::RemoteValues values;
    values.Set(BackendRemoteConfig::kDownloadTimeoutKey, "45");
    Backend().SetRemoteValues(values);
    BackendRemoteConfig* service = Start({});
    // A key with just a default counts as having no value here, which is what keeps the default
    // from the services.
    EXPECT_FALSE(service->GetValue(BackendRemoteConfig::kInterstitialForRewardKey).has_value());
    EXPECT_FALSE(ads->_UseInterstitialForRewardAd);
    // The record loads after the fetch is over. The 45 seconds are dropped and not kept for later:
    // the time-out stays at -1.
    ads->SetData("");
    EXPECT_EQ(ads->GetAdsDownloadTimeout(), -1);
}

}  // namespace
}  // namespace brume
