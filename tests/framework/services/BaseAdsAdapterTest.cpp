// The advertising loaders: which unit they request and when, the growing pauses after errors, the
// download time-out on game time, readiness for loaders and for shows, and the unit lists built from
// the settings.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "support/framework/AdapterTestWorld.h"

namespace brume::Ads {
namespace {

using engine::AdUnitScript;
using testsupport::AdapterWorld;
using testsupport::GapsInSeconds;

// The default units of the three kinds the service uses; an empty identifier: no unit.
BaseAdapterConfig::PlatformConfig Units(std::string rewarded = "r1", std::string interstitial = "i1",
                                        std::string banner = "b1", bool multiple = true) {
    BaseAdapterConfig::PlatformConfig platform;
    // True gives each kind a loader of its own; false leaves one loader to go through the units of
    // all kinds.
    platform.LoadMultipleAds = multiple;
    platform.RewardedVideoId = std::move(rewarded);
    platform.InterstitialId = std::move(interstitial);
    platform.BannerlId = std::move(banner);
    return platform;
}

// Each gap is the pause plus the three frames a failure and a new pick take.
void ExpectPauses(const std::vector<double>& gaps, const std::vector<double>& pauses) {
    // A fatal failure here ends this helper and not the test that called it. More gaps than pauses
    // are fine; the extra ones are not looked at.
    ASSERT_GE(gaps.size(), pauses.size());
    for (std::size_t i = 0; i < pauses.size(); ++i) {
        // The tolerance of 0.06 s is between three and four frames at 60 frames a second.
        EXPECT_NEAR(gaps[i], pauses[i], 0.06) << "pause " << i;
    }
}

TEST(BaseAdsAdapterTest, EachKindHasItsOwnLoaderStartingOneSecondAfterThePrevious) {
    AdapterWorld world(Units());
    world.Start();
    // 200 frames go well past frame 120, where the third loader starts, so a repeated request
    // would be seen too.
    world.h.RunFrames(200);
    EXPECT_EQ(world.CallFrames("LoadRewarded"), std::vector<std::int64_t>{0}) << "in the frame they start";
    EXPECT_EQ(world.CallFrames("LoadInterstitial"), std::vector<std::int64_t>{60});
    EXPECT_EQ(world.CallFrames("CreateBanner"), std::vector<std::int64_t>{120});
    // One frame of download time, a float the backend takes widened.
    const std::vector<std::string> loaded = world.Events("ADS_REWARDEDVIDEO_DOWNLOAD");
    ASSERT_EQ(loaded.size(), 1u);
    // The leading 1 is the frame of the event. The value is 1/60 s as a float, whose rounding
    // shows once it is printed as a double.
    EXPECT_EQ(loaded[0], "1 ADS_REWARDEDVIDEO_DOWNLOAD(value=0.0166666675359011)");
}

TEST(BaseAdsAdapterTest, ErrorsPauseThreeFiveSevenNineAndNineSecondsAndASuccessStartsAgainAtThree) {
    AdapterWorld world(Units("r1", "", ""));
    world.network().SetUnitScript("r1", {.fill = AdUnitScript::Fill::NoFill});
    world.Start();
    // One unit and no low-priority list: after each failure the scan of the empty list picks
    // nothing for a frame, and then the same unit again.
    world.h.RunFrames(60 * 40);
    ExpectPauses(GapsInSeconds(world.CallFrames("LoadRewarded")), {3.05, 5.05, 7.05, 9.05, 9.05});

    // It fills once, is shown and used up, and then fails again: the pause is 3 s again.
    world.network().SetUnitScript("r1", {.fill = AdUnitScript::Fill::Filled, .shownFrames = 5});
    // Up to 15 s, because the pause running at this point may be one of 9 s, and a loaded unit
    // also has to age before it can be shown.
    ASSERT_TRUE(world.h.RunUntil([&] { return world.adapter->IsRewardAdAvailable(""); }, 60 * 15));
    // Changed while the loaded advertisement is still waiting to be shown, so the request that
    // follows the show is the one that fails.
    world.network().SetUnitScript("r1", {.fill = AdUnitScript::Fill::NoFill, .shownFrames = 5});
    ASSERT_TRUE(world.adapter->ShowAdsReward([](bool) {}, ""));
    // Taken right after the show starts, so the requests counted from here on belong to the time
    // after it.
    const std::size_t before = world.CallFrames("LoadRewarded").size();
    world.h.RunFrames(60 * 5);
    const std::vector<std::int64_t> frames = world.CallFrames("LoadRewarded");
    // Two requests fit into the 5 s: the one after the show, and its repeat about 3 s later. The
    // next pause of 5 s would end too late.
    ASSERT_EQ(frames.size(), before + 2);
    EXPECT_NEAR((frames[before + 1] - frames[before]) / 60.0, 3.05, 0.06);
    EXPECT_TRUE(world.Events("ADS_REWARD_LOADFAIL").back().ends_with("(error=NO_FILL)"))
        << "a load failure is reported with the name of its code";
}

TEST(BaseAdsAdapterTest, ADownloadTimesOutOnGameTimeAfterTheSavedTimeOutOnlyAboveThirtySeconds) {
    struct Case {
        const char* saved;
        bool paused;  // the game's time stops for a second mid-download
        double timeout;
    };
    // The saved value counts from 31 up: 30 and -1 both give 30 s. In the last case the second
    // without game time is added, 31 + 1 = 32.
    const Case cases[] = {
        {R"({"AdsDownloadTimeout":30})", false, 30.0},
        {R"({"AdsDownloadTimeout":31})", false, 31.0},
        {R"({"AdsDownloadTimeout":-1})", false, 30.0},
        {R"({"AdsDownloadTimeout":31})", true, 32.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.saved) + (c.paused ? " paused" : ""));
        AdapterWorld world(Units("r1", "", ""), c.saved);
        // The network does not answer at all, so the loader's own time-out is what ends the
        // download.
        world.network().SetUnitScript("r1", {.fill = AdUnitScript::Fill::Silent});
        world.Start();
        world.h.RunFrames(60);
        if (c.paused) {
            // Frames go on while the game's time stands still. They count in the measured frames
            // but not in the download's time.
            engine::Time::SetTimeScale(0.0);
            world.h.RunFrames(60);
            engine::Time::SetTimeScale(1.0);
        }
        // Past the longest time-out of 32 s, yet too short for a second download to time out as
        // well, so exactly one failure is expected.
        world.h.RunFrames(60 * 33);
        const std::vector<std::string> failures = world.Events("ADS_REWARD_LOADFAIL");
        ASSERT_EQ(failures.size(), 1u);
        // The event's text starts with its frame number, and stoll stops reading at the space
        // behind it.
        const std::int64_t frame = std::stoll(failures[0]);
        // 0.04 s is a little over two frames, tight enough to tell 30 s from 31.
        EXPECT_NEAR((frame - world.CallFrames("LoadRewarded")[0]) / 60.0, c.timeout, 0.04);
        EXPECT_NE(failures[0].find("(error=timeout)"), std::string::npos) << failures[0];
    }
}

TEST(BaseAdsAdapterTest, OneLoaderForAllKindsTriesTheOtherUnitBeforeTheOneThatJustFailed) {
    struct Case {
        AdUnitScript::Fill rewarded;
        std::vector<std::string> order;
    };
    // When both fail, the two units take turns. When the rewarded one loads, it needs no further
    // request and the interstitial is tried again and again.
    const Case cases[] = {
        {AdUnitScript::Fill::NoFill,
         {"LoadRewarded r1", "LoadInterstitial i1", "LoadRewarded r1", "LoadInterstitial i1"}},
        {AdUnitScript::Fill::Filled,
         {"LoadRewarded r1", "LoadInterstitial i1", "LoadInterstitial i1", "LoadInterstitial i1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewarded == AdUnitScript::Fill::NoFill ? "both fail" : "the rewarded one loads");
        AdapterWorld world(Units("r1", "i1", "", false));
        world.network().SetUnitScript("r1", {.fill = c.rewarded});
        world.network().SetUnitScript("i1", {.fill = AdUnitScript::Fill::NoFill});
        world.Start();
        // Room for pauses of 3, 5 and 7 s, about 15 s together, and so for four requests.
        world.h.RunFrames(60 * 16);
        std::vector<std::string> order;
        for (const auto& call : world.network().calls().calls()) {
            // The network's log holds other calls too, such as banner creations and shows, so just
            // the load requests are taken.
            if (call.method.starts_with("Load")) order.push_back(call.method + " " + call.args[0]);
        }
        // Requests beyond the expected ones are cut off. The minimum keeps a list that is too
        // short from being filled up with empty texts.
        order.resize(std::min(order.size(), c.order.size()));
        EXPECT_EQ(order, c.order);
    }
}

TEST(BaseAdsAdapterTest, AUnitReadyHalfASecondAgoIsReadyToTheLoaderButNotYetToAShow) {
    AdapterWorld world(Units("r1", "", ""));
    world.Start();
    // Two frames for the request and its answer, then half a second of age.
    world.h.RunFrames(2 + 30);
    const auto unit = world.adapter->FindHandler("r1");
    ASSERT_NE(unit, nullptr);
    // The argument is the age asked for: with zero the unit counts as ready as soon as it has
    // loaded.
    EXPECT_TRUE(unit->IsAvailable(0.0f));
    EXPECT_FALSE(world.adapter->IsRewardAdAvailable(""));
    EXPECT_FALSE(world.adapter->ShowAdsReward([](bool) {}, "")) << "nothing may show yet";
    // Together with the 30 frames above, this takes the unit just past one second since it loaded.
    world.h.RunFrames(31);
    EXPECT_TRUE(world.adapter->IsRewardAdAvailable(""));
    EXPECT_TRUE(world.adapter->IsRewardAdAvailable("r1"));
    EXPECT_FALSE(world.adapter->IsRewardAdAvailable("no-such-unit")) << "an identifier without a unit";
    EXPECT_EQ(world.CallFrames("LoadRewarded").size(), 1u) << "a ready unit is not requested again";
}

TEST(BaseAdsAdapterTest, NoRequestStartsWhileAFullScreenAdvertisementIsOnScreen) {
    AdapterWorld world(Units());
    world.network().SetUnitScript("r1", {.shownFrames = 60 * 10});
    // The failing interstitial gives its loader a reason to send requests throughout the test. The
    // first goes out at frame 60, so a repeat would be due around frame 243, in the middle of the
    // show.
    world.network().SetUnitScript("i1", {.fill = AdUnitScript::Fill::NoFill});
    world.Start();
    // By now the rewarded unit has been loaded for more than a second and may be shown.
    world.h.RunFrames(70);
    ASSERT_TRUE(world.adapter->ShowAdsReward([](bool) {}, ""));
    const std::int64_t shown = world.Now();
    // Two seconds longer than the show, so that the requests can be seen to start again.
    world.h.RunFrames(60 * 12);
    std::vector<std::int64_t> during;
    for (const std::int64_t frame : world.CallFrames("LoadInterstitial")) {
        // Displayed one frame after the show, hidden 600 frames later.
        if (frame > shown && frame < shown + 1 + 60 * 10) during.push_back(frame);
    }
    // The message is built on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(during.empty()) << "first request during the show at frame " << during.front();
    EXPECT_GE(world.CallFrames("LoadInterstitial").back(), shown + 1 + 60 * 10) << "requests go on after it";
}

TEST(BaseAdsAdapterTest, UnitsAreBuiltFromDefaultsThenPlacementsThenFurtherIdentifiersOfEnabledKinds) {
    BaseAdapterConfig::PlatformConfig platform;
    // The first identifier is the kind's default unit and goes to the high-priority list. The
    // others end up at the back of the low-priority one.
    platform.RewardedVideoId = "r1;r2;r3";
    // "r2" is already a rewarded unit. An identifier gets a single unit, so the interstitial list
    // keeps just "i1".
    platform.InterstitialId = "i1;r2";
    platform.BannerlId = "b1";
    platform.OfferWallId = "o1";  // a kind the service does not use
    // Names and identifiers alternate. The trailing "last" has no identifier and adds no unit.
    platform.RewardAdPlacementConfig = "win;rp1;lose;rp2;last";
    // "r1" exists as a default unit already, so the second pair adds nothing.
    platform.InterstitialAdPlacementConfig = "menu;ip1;again;r1";
    AdapterWorld world(platform);
    world.Start(false);
    auto ids = [](const std::vector<BaseAdsAdapter::HandlerPtr>& units) {
        std::vector<std::string> out;
        for (const auto& unit : units) out.push_back(unit->_Id);
        return out;
    };
    // One unit for each kind that is in use; the offer wall's "o1" is in none of the lists.
    EXPECT_EQ(ids(world.adapter->HighPriorityList()), (std::vector<std::string>{"r1", "i1", "b1"}));
    // The placements of the two kinds are taken in turn, "rp1", "ip1", "rp2", and the further
    // default identifiers come after them.
    EXPECT_EQ(ids(world.adapter->LowPriorityList()),
              (std::vector<std::string>{"rp1", "ip1", "rp2", "r2", "r3"}));
    EXPECT_EQ(ids(world.adapter->DefaultList(AdsType::RewardedVideo)),
              (std::vector<std::string>{"r1", "r2", "r3"}));
    EXPECT_EQ(ids(world.adapter->DefaultList(AdsType::Interstitial)), (std::vector<std::string>{"i1"}));
    EXPECT_TRUE(world.adapter->DefaultList(AdsType::OfferWall).empty());
}

}  // namespace
}  // namespace brume::Ads
