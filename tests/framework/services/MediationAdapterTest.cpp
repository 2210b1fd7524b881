// The mediation adapter over the simulated ad network: the results of rewarded and interstitial
// shows, the reward that comes after the close, the watchdog of a show that never displays, the
// listener volume, banners, and the reports of clicks, revenue and load failures.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/media/AudioRecorder.h"
#include "engine/time/Time.h"
#include "support/framework/AdapterTestWorld.h"

namespace brume::Ads {
namespace {

using engine::AdUnitScript;
using testsupport::AdapterWorld;

// Plays scripted ad units through the adapter and times what comes back. A script is set for one
// of the unit ids given here, the loaders are started, and once a unit is ready a show is begun
// and frames are run. A show hands its outcome to a callback, while the listener volume and the
// adapter's showing flag tell whether an ad still holds the screen. A unit's first script is set
// before the loaders start, so that the first load already follows it.
BaseAdapterConfig::PlatformConfig Units() {
    BaseAdapterConfig::PlatformConfig platform;
    platform.RewardedVideoId = "r1";
    platform.InterstitialId = "i1";
    platform.BannerlId = "b1";
    return platform;
}

// A show's result with the frame (since the loaders started) it came in.
struct Result {
    // Empty until the callback runs, which keeps "no result yet" apart from a result of false.
    std::optional<bool> value;
    std::int64_t frame = -1;
};

class MediationAdapterTest : public ::testing::Test {
protected:
    // The adapter with every unit ready for a show.
    void StartReady() {
        world.Start();
        ASSERT_TRUE(world.h.RunUntil([this] { return world.adapter->IsInterstitialAdAvailable(""); }, 200));
    }
    // The callback writes into the caller's Result by reference, so that Result must live until
    // the show has answered.
    BaseAdsAdapter::ResultCallback Into(Result& result) {
        return [this, &result](bool value) {
            result.value = value;
            result.frame = world.Now();
        };
    }
    float Volume() const { return engine::AudioListener::volume(); }

    AdapterWorld world{Units()};
};

TEST_F(MediationAdapterTest, ARewardedCloseDeliversTheRewardOnceItCameOrFalseAfterASecond) {
    struct Case {
        const char* name;
        AdUnitScript script;
        bool rewarded;
        int framesAfterHide;  // when the result comes
    };
    using S = AdUnitScript;
    const Case cases[] = {
        {"reward before the hide", {.shownFrames = 20}, true, 0},
        {"reward 0.2 s after the hide",
         {.shownFrames = 20, .rewardTiming = S::RewardTiming::AfterHide, .rewardDelayFrames = 12},
         true,
         12},
        // 34 steps of 0.03 s, each taking two frames of 1/60 s: 1.13 s.
        {"no reward", {.shownFrames = 20, .reward = S::Reward::Skipped}, false, 68},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.network().SetUnitScript("r1", c.script);
        // The adapter is started in the first case and kept for the others, so the later shows
        // also tell whether anything of the previous one stays behind.
        if (world.adapter == nullptr) StartReady();
        ASSERT_TRUE(world.h.RunUntil([this] { return world.adapter->IsRewardAdAvailable(""); }, 200));
        Result result;
        ASSERT_TRUE(world.adapter->ShowAdsReward(Into(result), ""));
        // The ad appears in the frame after the call and stays for its 20 frames; a show begun in
        // frame 100 is hidden in frame 121.
        const std::int64_t hidden = world.Now() + 1 + 20;
        world.h.RunFrames(1);
        EXPECT_EQ(Volume(), 0.0f) << "silent while it is on screen";
        EXPECT_TRUE(world.adapter->FullscreenAdShowing());
        world.h.RunFrames(20 + 70);
        ASSERT_TRUE(result.value.has_value());
        EXPECT_EQ(*result.value, c.rewarded);
        // Without a reward, 33 steps fall short with 0.99 s and the 34th reaches 1.02 s; at two
        // frames a step that makes 68.
        EXPECT_EQ(result.frame - hidden, c.framesAfterHide);
        EXPECT_EQ(Volume(), 1.0f);
        EXPECT_FALSE(world.adapter->FullscreenAdShowing());
    }
}

TEST(MediationAdapterWatchdogTest, AShowNeverDisplayedFailsAfterSevenSecondsAndMoreThanNinetyFrames) {
    struct Case {
        const char* name;
        double frameLength;
        int framesToSevenSeconds;
        int framesToFailure;  // after the show
    };
    // Both limits must be passed. At 1/60 s a frame, 7 s take 420 frames and time decides; at 0.14
    // s a frame, 7 s are over after 50 frames and the result has to wait for frame 91, the first
    // beyond 90.
    const Case cases[] = {
        {"60 frames a second", 1.0 / 60.0, 420, 420},
        {"slow frames", 7.0 / 50.0, 50, 91},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdapterWorld local(Units());
        // With this script the ad is not displayed and only the watchdog ends the show.
        local.network().SetUnitScript("i1", {.display = AdUnitScript::Display::Silent});
        local.Start();
        ASSERT_TRUE(local.h.RunUntil([&] { return local.adapter->IsInterstitialAdAvailable(""); }, 200));
        std::optional<bool> result;
        ASSERT_TRUE(local.adapter->ShowAdsInterstitial([&](bool shown) { result = shown; }, ""));
        const std::int64_t shown = local.Now();
        // One frame short of 7 s: 419 frames in the first case and 49 in the second.
        local.h.RunFrames(c.framesToSevenSeconds - 1, c.frameLength);
        EXPECT_FALSE(result.has_value()) << "not before 7 s";
        EXPECT_TRUE(local.adapter->FullscreenAdShowing());
        ASSERT_TRUE(local.h.RunUntil([&] { return result.has_value(); }, 200, c.frameLength));
        EXPECT_FALSE(*result);
        EXPECT_EQ(local.Now() - shown, c.framesToFailure);
        EXPECT_FALSE(local.adapter->FullscreenAdShowing()) << "the loaders may go on";
    }
}

TEST_F(MediationAdapterTest, AFailedInterstitialLeavesNoWatchdogToEndTheNextShowEarly) {
    world.network().SetUnitScript("i1", {.display = AdUnitScript::Display::Fails});
    // Nine seconds on screen is longer than the watchdog's seven, so a timer left over from the
    // failed interstitial would run out while this ad is up.
    world.network().SetUnitScript("r1", {.shownFrames = 60 * 9});
    StartReady();
    Result interstitial;
    ASSERT_TRUE(world.adapter->ShowAdsInterstitial(Into(interstitial), ""));
    world.h.RunFrames(2);
    // An empty optional isn't equal to false, so this also checks that the answer has come.
    ASSERT_EQ(interstitial.value, false);

    Result rewarded;
    ASSERT_TRUE(world.adapter->ShowAdsReward(Into(rewarded), ""));
    world.h.RunFrames(60 * 8);
    EXPECT_TRUE(world.adapter->FullscreenAdShowing())
        << "8 s after the failed show: the rewarded one is still up";
    EXPECT_EQ(Volume(), 0.0f);
    EXPECT_FALSE(rewarded.value.has_value());
    world.h.RunFrames(60 * 2);
    EXPECT_EQ(rewarded.value, true);
}

TEST_F(MediationAdapterTest, ABannerAskedForBeforeItLoadedShowsOnceItLoads) {
    // With false the loaders stay stopped, so the banner is asked for before there is anything to
    // show.
    world.Start(false);
    world.adapter->SetBannerPosition(BannerPosition::Center);
    world.adapter->ShowAdsBanner();
    EXPECT_TRUE(world.network().visibleBanners().empty());
    world.adapter->StartAdsThread();
    world.h.RunFrames(60 * 2 + 2);
    EXPECT_TRUE(world.network().visibleBanners().contains("b1"));
    // The request made before loading is remembered and carried out once.
    EXPECT_EQ(world.network().calls().Count("ShowBanner"), 1u);
    const std::vector<std::string> created = world.CallUnits("CreateBanner");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_NE(world.network().calls().lines().end(),
              std::find(world.network().calls().lines().begin(), world.network().calls().lines().end(),
                        "CreateBanner(b1, bottom-center)"))
        << "a centred banner sits at the bottom centre";

    world.adapter->HideAdsBanner();
    EXPECT_TRUE(world.network().visibleBanners().empty());
}

TEST_F(MediationAdapterTest, ClicksRevenueAndFailuresAreReportedWithTheKindAndTheNetwork) {
    world.network().SetUnitScript("r1",
                                  {.shownFrames = 5, .clicked = true, .revenue = 0.5, .network = "Net"});
    // An interstitial that gets no ad doesn't become available, so StartReady can't be used here
    // and the test waits for the rewarded unit instead.
    world.network().SetUnitScript("i1", {.fill = AdUnitScript::Fill::NoFill});
    world.Start();
    ASSERT_TRUE(world.h.RunUntil([this] { return world.adapter->IsRewardAdAvailable(""); }, 200));
    ASSERT_TRUE(world.adapter->ShowAdsReward([](bool) {}, ""));
    world.h.RunFrames(30);
    EXPECT_EQ(world.Events("ADS_REWARD_CLICK").size(), 1u);
    const std::vector<std::string> revenue = world.Events("ADS_REWARDEDVIDEO_ADVALUE");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_NE(revenue[0].find("network=Net"), std::string::npos) << revenue[0];
    // The same revenue also goes to the attribution service, under a name for rewarded ads.
    const auto& attribution = engine::Sdk::Current().simulatedAttribution().events();
    EXPECT_TRUE(std::any_of(attribution.begin(), attribution.end(),
                            [](const auto& event) { return event.name == "af_rv_value"; }));
    const std::vector<std::string> failures = world.Events("ADS_INTERSTITIAL_LOADFAIL");
    ASSERT_FALSE(failures.empty());
    EXPECT_TRUE(failures[0].ends_with("(error=NO_FILL)")) << failures[0];
}

}  // namespace
}  // namespace brume::Ads
