// The game's advertising over the simulated ad network: which kinds load, the rewarded request with
// its three actions, the interstitial stand-in, and the every-second-request interstitials.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Ui.h"
#include "framework/services/ads/MediationAdapter.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDailyTask.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GlobalInfo.h"
#include "game/data/GlobalInfoTestWorld.h"
#include "game/services/GameAds.h"
#include "game/shell/MessagePopup.h"
#include "game/shell/RegisterGameTypes.h"
#include "support/framework/TrackingTestKit.h"

namespace game {
namespace {

using brume::AdsType;
using engine::AdUnitScript;

// The unit name the tests script; it has to be the rewarded unit of the loaded settings, or a
// script would have no effect.
constexpr const char* kRewarded = "sample-rewarded";

// Does its work in the constructor, so that holding it as a fixture member runs the registration
// at a chosen point of construction.
struct Registered {
    Registered() { RegisterGameTypes(); }
};

class GameAdsTest : public ::testing::Test {
protected:
    // The game's advertising component with the sample advertising settings, its record read from
    // `saved`, started as once every record has loaded, its units loaded and ready for a show (the
    // banner's loader starts last, 2 s in, and a show needs a unit ready for a second).
    GameAds* StartAds(const std::string& saved = "") {
        // The settings and the saved record go in before OnAllDataLoaded, which starts the
        // loading: which units get built depends on both.
        auto* ads = engine::SceneObject::Create("GameAds")->AddComponent<GameAds>();
        ads->_Config = engine::AssetRef<brume::FrameworkGlobalConfig>(
            engine::Resources::Load<brume::FrameworkGlobalConfig>("Config/FrameworkGlobalConfig"));
        ads->SetData(saved);
        ads->OnAllDataLoaded();
        h().RunFrames(240);
        return ads;
    }
    // To be called before StartAds, since the units ask for their first advertisement during it.
    void Script(const char* unit, AdUnitScript script) { Network().SetUnitScript(unit, script); }
    engine::SimulatedAdMediation& Network() { return engine::Sdk::Current().simulatedAdMediation(); }
    engine::testkit::Harness& h() { return world.harness(); }
    brume::BaseUIMenu* Screen() { return brume::CanvasManager::GetMenu("Menu/TestMenuA"); }
    // Long enough for a show to end, its reward wait included.
    void LetTheAdEnd() { h().RunFrames(120); }
    // Counts calls the simulated network received, so it shows what was really asked of it, not
    // what the game believes it showed.
    std::size_t Shows(const char* method) { return Network().calls().Count(method); }

    // The three actions of a rewarded request, recorded with the saved view count when they ran.
    struct Actions {
        // Entries read "name@views", in the order the actions ran.
        std::vector<std::string> ran;
        GameAds::Action Named(const std::string& name) {
            // The action keeps a pointer to this object, so an Actions must outlive the request it
            // was made for. The view count is read when the action runs, which is how "reward@0"
            // proves that the view had not been counted yet.
            return [this, name] {
                ran.push_back(name + "@" + std::to_string(brume::AdsManager::I()->GetRewardAdsViewNumber()));
            };
        }
    };

    // A rewarded request of the test screen with the three recorded actions.
    void RequestReward(Actions& actions) {
        GameAds::ShowRewardAds(Screen(), "", actions.Named("reward"), actions.Named("failure"),
                               actions.Named("none"));
    }

    // Declared before the world, and so constructed first: the game's types are registered by the
    // time the world is built.
    Registered registered;
    global_info_world::World world;
};

TEST_F(GameAdsTest, RemovingAdvertisementsDisablesBannersAndInterstitialsUnlessTheyStandInForRewards) {
    struct Case {
        bool removed;
        bool standIn;
        bool bannersAndInterstitials;
    };
    // All four combinations. Banners and interstitials go off in just one of them, when
    // advertisements are removed and no interstitial is needed in place of a reward.
    for (const Case c : {Case{false, false, true}, Case{false, true, true}, Case{true, false, false},
                         Case{true, true, true}}) {
        SCOPED_TRACE(std::string(c.removed ? "removed" : "not removed") + (c.standIn ? ", stand-in" : ""));
        // A fresh launch for each combination also restarts the network's call counts, which is
        // why 1 is expected below in every pass.
        world.Relaunch();
        GameAds* ads = StartAds(std::string(R"({"RemoveAds":)") + (c.removed ? "true" : "false") +
                                R"(,"UseInterstitialForReward":)" + (c.standIn ? "true" : "false") + "}");
        EXPECT_EQ(ads->IsAdEnabled(AdsType::Banner), c.bannersAndInterstitials);
        EXPECT_EQ(ads->IsAdEnabled(AdsType::Interstitial), c.bannersAndInterstitials);
        EXPECT_TRUE(ads->IsAdEnabled(AdsType::RewardedVideo));
        EXPECT_FALSE(ads->IsAdEnabled(AdsType::InterstitialRewardedVideo));
        EXPECT_FALSE(ads->IsAdEnabled(AdsType::OfferWall));
        EXPECT_FALSE(ads->IsAdEnabled(AdsType::NUM));
        // The adapter builds units of the enabled kinds only, so the others never load.
        EXPECT_EQ(ads->adapter()->DefaultList(AdsType::Interstitial).empty(), !c.bannersAndInterstitials);
        EXPECT_EQ(Network().calls().Count("LoadInterstitial"), c.bannersAndInterstitials ? 1u : 0u);
        EXPECT_EQ(Network().calls().Count("LoadRewarded"), 1u);
        // Removed, an interstitial never shows for its own sake.
        bool shown = true;
        ads->ShowInterstitial([&shown](bool result) { shown = result; }, "Popup/LosePopup");
        EXPECT_EQ(shown, !c.removed);
    }
}

TEST_F(GameAdsTest, TheInterstitialStandInCallsBackBeforeTheRewardedViewIsCounted) {
    // Leaves the rewarded unit empty, so that the request has to fall back on the interstitial.
    Script(kRewarded, {.fill = AdUnitScript::Fill::NoFill});
    GameAds* ads = StartAds(R"({"UseInterstitialForReward":true})");
    // Done before the request, so that the event it sends is among those read at the end.
    testsupport::MakeTrackingReady(h());
    EXPECT_FALSE(ads->IsRewardAvailable(std::nullopt, {}, true)) << "only a rewarded video will do";

    Actions actions;
    RequestReward(actions);
    LetTheAdEnd();
    EXPECT_EQ(actions.ran, std::vector<std::string>{"reward@0"});
    EXPECT_EQ(ads->GetRewardAdsViewNumber(), 1);
    EXPECT_EQ(Shows("ShowInterstitial"), 1u);
    std::vector<std::string> names;
    for (const auto& event : testsupport::BackendEvents()) names.push_back(event.name);
    EXPECT_NE(std::find(names.begin(), names.end(), "ADS_REWARD_INTERSTITIAL_IMPRESSION"), names.end());
}

TEST_F(GameAdsTest, InterstitialsShowOnEverySecondRequestUnlessAdvertisementsAreRemoved) {
    StartAds();
    std::vector<bool> turns;
    int callbacks = 0;
    for (int i = 0; i < 3; ++i) {
        GameAds::ShowInter([&callbacks] { ++callbacks; }, "Popup/WinPopup");
        // Asked after the request, this tells whether the turn just taken was one that shows.
        turns.push_back(GameAds::IsShowAdsInter());
        // Lets the show end and the next interstitial load, so that a skipped turn is due to the
        // count and not to an empty unit.
        LetTheAdEnd();
    }
    EXPECT_EQ(turns, (std::vector<bool>{true, false, true}));
    // The skipped second request calls back too, so a caller can always continue from its
    // callback.
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(Shows("ShowInterstitial"), 2u);
    EXPECT_EQ(Network().calls().Count("LoadInterstitial"), 3u) << "requested at start and after each show";

    // Removed: the callback runs at once, and the turn stays where it was.
    brume::AdsManager::I()->PurchaseRemoveAds();
    GameAds::ShowInter([&callbacks] { ++callbacks; }, "Popup/WinPopup");
    EXPECT_EQ(callbacks, 4);
    // The three earlier requests left the counter at 2. The request made after removal does not
    // move it, so the turn still reads as it did after the third.
    EXPECT_EQ(GameAds::sInterstitialCount, 2);
    EXPECT_TRUE(GameAds::IsShowAdsInter());
}

TEST_F(GameAdsTest, WithNothingToShowTheNoneActionRunsThenTheFailureActionWhenTheMessageCloses) {
    Script(kRewarded, {.fill = AdUnitScript::Fill::NoFill});
    StartAds();
    Actions actions;
    RequestReward(actions);
    // Checked before any frame has run: the none action belongs to the request itself, while the
    // failure action waits for the message.
    EXPECT_EQ(actions.ran, std::vector<std::string>{"none@0"});
    auto* message = dynamic_cast<MessagePopup*>(brume::CanvasManager::IsSpecificUIShown(MessagePopup::kPath));
    ASSERT_NE(message, nullptr);

    // A second press while the message is up does nothing at all.
    RequestReward(actions);
    EXPECT_EQ(actions.ran, std::vector<std::string>{"none@0"});

    // Gives the popup time to open before the tap; the frames after it let the popup close.
    h().RunFrames(30);
    engine::Ui::Tap(*message->CloseButton);
    h().RunFrames(60);
    // One entry of each kind also shows that the second press queued nothing for later.
    EXPECT_EQ(actions.ran, (std::vector<std::string>{"none@0", "failure@0"}));
    EXPECT_EQ(brume::CanvasManager::IsSpecificUIShown(MessagePopup::kPath), nullptr);
}

TEST_F(GameAdsTest, AGrantedRewardCountsEveryWatchAdsTaskOfTodayBeforeTheRewardAction) {
    GameAds* ads = StartAds();
    ConfigDailyTaskRecord watch;
    watch.Task = TaskType::WatchADS;
    ConfigDailyTaskRecord win;
    win.Task = TaskType::WinMatch;
    // Two tasks to count with one of another kind between them, so that counting just the first
    // match, or all tasks, would show.
    GlobalInfo::ConfigTask = {watch, win, watch};
    DailyRewardManager* daily = DailyRewardManager::I();
    // Comes after the task list is set, as the counters read next are compared with it index by
    // index.
    daily->AddStatusClaimDaily();
    const std::vector<std::int32_t> before = daily->ListCounterDailyTask();

    std::vector<std::int32_t> seen;
    GameAds::ShowRewardAds(
        Screen(), "", [&] { seen = daily->ListCounterDailyTask(); }, [] { FAIL() << "no failure expected"; },
        [] { FAIL() << "an advertisement was ready"; });
    LetTheAdEnd();
    EXPECT_EQ(seen, (std::vector<std::int32_t>{before[0] + 1, before[1], before[2] + 1}));
    EXPECT_EQ(ads->GetRewardAdsViewNumber(), 1);
    EXPECT_EQ(Network().calls().Count("LoadRewarded"), 2u) << "requested again after the show";
}

TEST_F(GameAdsTest, ARewardedVideoEndingWithoutItsRewardRunsOnlyTheFailureAction) {
    for (const auto& [name, script] :
         {std::pair{"skipped", AdUnitScript{.reward = AdUnitScript::Reward::Skipped}},
          std::pair{"display failed", AdUnitScript{.display = AdUnitScript::Display::Fails}}}) {
        SCOPED_TRACE(name);
        // Relaunch, then script, then start: the unit then has its script from its first load in
        // this launch.
        world.Relaunch();
        Script(kRewarded, script);
        GameAds* ads = StartAds();
        Actions actions;
        RequestReward(actions);
        LetTheAdEnd();
        // One entry in all: neither the reward nor the none action runs, since an advertisement
        // was there to be asked for. The view count stays at 0.
        EXPECT_EQ(actions.ran, std::vector<std::string>{"failure@0"});
        EXPECT_EQ(ads->GetRewardAdsViewNumber(), 0);
        // Holds for the failed display as well, where nothing ever appeared.
        EXPECT_FALSE(ads->IsFullscreenAdShowing());
    }
}

TEST_F(GameAdsTest, ARewardArrivingJustAfterTheCloseStillCounts) {
    // The close is reported before the reward. Deciding at the close would run the failure action,
    // so the request has to wait a little for a late reward.
    Script(kRewarded, {.rewardTiming = AdUnitScript::RewardTiming::AfterHide});
    GameAds* ads = StartAds();
    Actions actions;
    RequestReward(actions);
    LetTheAdEnd();
    // A single entry shows that the failure action did not run first, during that wait.
    EXPECT_EQ(actions.ran, std::vector<std::string>{"reward@0"});
    EXPECT_EQ(ads->GetRewardAdsViewNumber(), 1);
}

}  // namespace
}  // namespace game
