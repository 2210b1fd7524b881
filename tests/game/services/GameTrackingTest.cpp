// The game's analytics events, the remote attribution rules as the hub runs them, and the
// components that report an offer once it has been on screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Preferences.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "support/framework/TrackingTestKit.h"
#include "game/data/GameDataTestWorld.h"
#include "game/data/GlobalInfo.h"
#include "game/services/AutoTracking.h"
#include "game/services/GameTracking.h"
#include "game/services/RegisterServiceComponents.h"
#include "game/shell/GameManager.h"

namespace game {
namespace {

// Every test starts with a loaded profile and fighter 8 as the first player's choice, which is
// where "heroes=8" in the expected events comes from.
class GameTrackingTest : public ::testing::Test {
protected:
    GameTrackingTest() {
        RegisterServiceComponents();
        world.Load();
        // Gives the list one element with the value 8, not two elements.
        GameManager::P1FighterID.assign(1, 8);
    }

    engine::Preferences& Prefs() { return world.harness().runtime().preferences(); }

    testing_world::World world;
};

TEST_F(GameTrackingTest, TheStartAndTheEndOfAFightAreReportedByMode) {
    struct Case {
        GameMode mode;
        bool revived;
        std::vector<std::string> expected;
    };
    // Versus and story share one pair of events with the story level, the tournament has its own
    // pair with the round, and survival and training send nothing. The revived flag shows up as
    // "revive" in the end event.
    const Case cases[] = {
        {GameMode::VERSUS,
         false,
         {"PLAY(heroes=8, level=3)", "END(result=win, heroes=8, revive=no, level=3)"}},
        {GameMode::STORY,
         true,
         {"PLAY(heroes=8, level=3)", "END(result=win, heroes=8, revive=yes, level=3)"}},
        {GameMode::TOURNAMENT,
         true,
         {"PLAY_TOURNAMENT(heroes=8, Round=2)", "END_TOURNAMENT(result=win, heroes=8, revive=yes, Round=2)"}},
        {GameMode::SURVIVAL, false, {}},
        {GameMode::TRAINING, true, {}},
    };
    // The two progress values differ on purpose, so an event that took the wrong one would show 2
    // for the level or 3 for the round.
    world.profile().SetStoryModeProgress(3);
    world.profile().SetIndexMatchTournament(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        world.profile().SetCurrentGameMode(c.mode);
        world.ForgetReports();
        // The main menu sets the flag; a revive on the lose screen clears it.
        GlobalInfo::IsShowReplay = !c.revived;
        GameTracking::TrackPlay();
        GameTracking::TrackEnd("win");
        EXPECT_EQ(world.Analytics(), c.expected);
    }
}

TEST_F(GameTrackingTest, BoostersAreReportedInTheOrderHealthDamageEnergy) {
    world.ForgetReports();
    const bool taken[] = {false, true, false};
    // The index doubles as the booster type, so 0, 1 and 2 stand for health, damage and energy.
    // Each is reported whether taken or not, with 0 or 1 as its value.
    for (int i = 0; i < 3; ++i) GameTracking::TrackUseBooster(static_cast<BoosterType>(i), taken[i]);
    // None is passed as taken and still must add no event.
    GameTracking::TrackUseBooster(BoosterType::None, true);
    EXPECT_EQ(world.Analytics(),
              (std::vector<std::string>{"POWER_BOOST_HP(value=0)", "POWER_BOOST_DMG(value=1)",
                                        "POWER_BOOST_KI(value=0)"}));
}

TEST_F(GameTrackingTest, DiceRollsCarryTheirRunningCountsFromZero) {
    world.ForgetReports();
    // A roll that was never begun is still reported, without an advertisement count.
    GameTracking::TrackDiceDetail(RewardType::DICE, 1);
    EXPECT_EQ(world.Analytics(),
              (std::vector<std::string>{"DICE_EVENT_DETAIL(type_reward=DICE, number_reward=1)",
                                        "DICE_EVENT(value=1)"}));
    world.ForgetReports();
    // UpdateDiceDetail keeps the kind of roll and its progress until TrackDiceDetail reports them.
    // Without it, as above, those fields and the roll number are left out.
    GameTracking::UpdateDiceDetail("ads", 4);
    GameTracking::TrackDiceDetail(RewardType::GOLD, 50);
    GameTracking::UpdateDiceDetail("gold", 5);
    GameTracking::TrackDiceDetail(RewardType::CHARACTER, 12);
    GameTracking::TrackRandomRewardAds();
    GameTracking::TrackRandomRewardAds();
    // Counts are sent before they are raised. The "ads" roll goes out as number_roll=0 and the
    // "gold" roll as 1; just the first also sends DICE_EVENT_ADS. The roll that was never begun
    // did not raise the total, or the numbering here would start at 1.
    EXPECT_EQ(
        world.Analytics(),
        (std::vector<std::string>{
            "DICE_EVENT_DETAIL(type_reward=GOLD, number_reward=50, type_roll=ads, progress=4, number_roll=0)",
            "DICE_EVENT(value=1)", "DICE_EVENT_ADS(num=0)",
            "DICE_EVENT_DETAIL(type_reward=CHARACTER, number_reward=12, type_roll=gold, progress=5, "
            "number_roll=1)",
            "DICE_EVENT(value=1)", "RANDOM_REWARD_ADS(num=0)", "RANDOM_REWARD_ADS(num=1)"}));
    // Each stored count is one past the last number sent: rolls 0 and 1 leave 2, the single
    // advertisement roll leaves 1.
    EXPECT_EQ(Prefs().GetInt(GameTracking::kDiceTotal), 2);
    EXPECT_EQ(Prefs().GetInt(GameTracking::kDiceAds), 1);
    EXPECT_EQ(Prefs().GetInt(GameTracking::kRandomAds), 2);
}

TEST_F(GameTrackingTest, RewardedReportsGainTheItemTypeAndTheStoryProgress) {
    world.profile().SetStoryModeProgress(6);
    // The item type is static and would otherwise carry over from whatever ran earlier in the
    // process.
    GameTracking::ADS_REWARD_TIEM_TYPE = "";
    std::vector<std::string> log;
    auto* hub = brume::TrackingManager::I();
    testsupport::RecordInto(*hub, log);
    // Makes a new map for each call, so fields the hub adds to one report can't turn up in the
    // next.
    auto args = [] {
        auto map = std::make_shared<engine::VariantMap>();
        map->Set("location", std::string("Popup/WinPopup"));
        return map;
    };
    hub->TrackAdsReady(brume::AdsType::RewardedVideo, args());
    hub->TrackAdsView(brume::AdsType::RewardedVideo, args());
    hub->TrackAdsView(brume::AdsType::InterstitialRewardedVideo, args());
    // The request and the view of a rewarded video gain the type and the level, while the rewarded
    // interstitial keeps its location alone. Both kinds of view also send the same attribution
    // event, logged as "limited".
    EXPECT_EQ(log, (std::vector<std::string>{
                       "all ADS_REWARD_REQUEST(location=Popup/WinPopup, type=, level=6)",
                       "all ADS_REWARD_IMPRESSION(location=Popup/WinPopup, type=, level=6)",
                       "limited af_ad_view_rewarded",
                       "all ADS_REWARD_INTERSTITIAL_IMPRESSION(location=Popup/WinPopup)",
                       "limited af_ad_view_rewarded",
                   }));
}

TEST_F(GameTrackingTest, MatchingRulesSendTheirAttributionEventsBeforeTheOrdinaryOne) {
    std::vector<std::string> log;
    auto* hub = brume::TrackingManager::I();
    testsupport::RecordInto(*hub, log);
    // The first rule matches on its value, and the second names no parameter, so it matches any
    // END. The third asks for an identifier that is not there yet when rules are checked. The
    // fourth has no comparison method and sends nothing, though its value would match.
    hub->UpdateCustomRuleData(R"([
        {"eventName": "END", "paramName": "result", "paramValue": "win", "comparisonMethod": "=",
         "attributionEventName": "af_win"},
        {"eventName": "END", "attributionEventName": "af_end"},
        {"eventName": "END", "paramName": "af_firebase_id", "attributionEventName": "af_sees_ids"},
        {"eventName": "END", "paramName": "result", "paramValue": "win", "attributionEventName": "af_unbuilt"}
    ])");
    engine::VariantMap parameters;
    parameters.Set("result", std::string("win"));
    hub->TrackEvent("END", parameters);
    EXPECT_EQ(log, (std::vector<std::string>{"limited af_win", "limited af_end", "all END(result=win)"}))
        << "the rules see the parameters before the identifiers join them";

    log.clear();
    // Empty rule data removes the earlier rules, so just the ordinary event is left.
    hub->UpdateCustomRuleData("");
    // A new map is needed because the first call may have added identifiers to the old one.
    engine::VariantMap again;
    again.Set("result", std::string("win"));
    hub->TrackEvent("END", again);
    EXPECT_EQ(log, std::vector<std::string>{"all END(result=win)"});
}

TEST_F(GameTrackingTest, AnOfferReportsOnlyOnceItHasBeenOnScreenForATenthOfASecond) {
    engine::SceneObject* offer = engine::SceneObject::Create("UnlockButton");
    auto* report = offer->AddComponent<AutoTracking>();
    // The event is filled in before any frame runs, so the component has its data when its wait
    // begins.
    report->EventName = GameTracking::EVENT_UNLOCK_HERO;
    report->EventData.Set("value", 0);
    world.ForgetReports();
    // Four frames at sixty a second are about 0.07 s, short of the 0.1 s needed. The 20 frames
    // after hiding would reveal a report that had not been dropped.
    world.harness().RunFrames(4);
    offer->SetActive(false);  // hidden within 0.1 s
    world.harness().RunFrames(20);
    EXPECT_TRUE(world.Analytics().empty());

    offer->SetActive(true);
    // Five frames are about 0.08 s. Together with the four before hiding they would exceed 0.1 s,
    // so this also shows that the wait starts over.
    world.harness().RunFrames(5);
    report->SetEnabled(false);  // a component switched off drops its report too
    world.harness().RunFrames(20);
    EXPECT_TRUE(world.Analytics().empty());

    report->SetEnabled(true);
    // Seven frames are about 0.12 s, just past the limit, and switching the component back on
    // begins a new wait.
    world.harness().RunFrames(7);
    EXPECT_EQ(world.Analytics(), std::vector<std::string>{"UNLOCK_HEROES(value=0)"});

    report->EventName.clear();
    // Hiding and showing again would start another report. The log is not cleared, so the size of
    // 1 is the event sent earlier.
    offer->SetActive(false);
    offer->SetActive(true);
    world.harness().RunFrames(10);
    EXPECT_EQ(world.Analytics().size(), 1u) << "nothing is sent without an event name";
}

}  // namespace
}  // namespace game
