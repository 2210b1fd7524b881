// The win popup over the simulated ad network: the way back over story levels, ads-pack mode and
// interstitial turns, the advertisement that multiplies, and the one choice per opening.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/services/GameRemoteConfig.h"
#include "game/ui/battle/ResultScreensWorld.h"
#include "game/ui/battle/WinPopup.h"
#include "game/ui/events/RandomRewardItem.h"
#include "game/ui/events/RewardPopup.h"
#include "game/ui/events/TournamentMenu.h"

namespace game {
namespace {

using result_screens::ResultScreensWorld;

// Takes the win popup from opening to the return screen along its paths: declining, watching the
// multiplying advertisement, pressing back all the way, and winning in the tournament. Gold, story
// progress, reports and interstitial calls are compared with values read before the popup opens,
// so each test sees what its own win changed. Whether the next interstitial request falls on a
// showing turn is set through a shared static counter, which has to be set before the popup is
// left.
class WinPopupTest : public ResultScreensWorld {
protected:
    // Starts the limit at 3 and drops the reports made while the world was set up, so the end
    // reports counted later come from the popup.
    WinPopupTest() {
        world.profile().SetCounterShowAdsRemoveAdsLimit(3);
        world.ForgetReports();
    }
    WinPopup* Open() {
        WinPopup* win = Push<WinPopup>(GlobalInfo::UIWinPopup);
        Frames(30);
        return win;
    }
    // The interstitial request to come falls on a showing turn, or not.
    static void NextInterstitialTurn(bool shows) { GameAds::sInterstitialCount = shows ? -1 : 0; }
    std::int32_t Gold() { return world.profile().GetSoftCurrency(); }
    bool Left() const { return Opened(GlobalInfo::UIChooseFighterMenu) > 0; }
    // Frame by frame until the fight is left, closing each reward popup as it comes.
    void RunToTheMainMenu(bool pressBackEveryFrame = false) {
        // Every branch runs exactly one frame, so the limit is 900 frames in all.
        for (int frame = 0; frame < 900 && !Left(); ++frame) {
            if (pressBackEveryFrame) {
                PressBack();
            } else if (auto* reward = Shown<RewardPopup>(GlobalInfo::UIRewardPopup);
                       reward && reward->Holder->alpha() > 0.99f) {
                Tap(reward->ContinueButton);
            } else {
                Frames(1);
            }
        }
        ASSERT_TRUE(Left()) << "the fight was never left";
        // Runs on after leaving, so an interstitial or a second opening that comes late is still
        // seen by the checks.
        LetTheAdEnd();
    }
};

// Covers all 3 * 2 * 2 = 12 combinations of progress, ads pack and turn, each from a fresh launch.
TEST_F(WinPopupTest, TheWayBackRequestsAnInterstitialFromStoryLevelTwoAndReportsTheLevelJustWon) {
    struct Case {
        std::int32_t progress;
        bool adsPack;
        bool turn;
    };
    std::vector<Case> cases;
    for (std::int32_t progress : {0, 1, 2})
        for (bool adsPack : {false, true})
            for (bool turn : {false, true}) cases.push_back({progress, adsPack, turn});
    for (const Case& c : cases) {
        SCOPED_TRACE("progress " + std::to_string(c.progress) + (c.adsPack ? ", ads pack" : "") +
                     (c.turn ? ", interstitial turn" : ""));
        world.Relaunch();
        StartAds();
        world.profile().SetStoryModeProgress(c.progress);
        world.profile().SetCounterShowAdsRemoveAdsLimit(3);
        GameRemoteConfig::I()->ShowIAP_Ads = c.adsPack;
        NextInterstitialTurn(c.turn);
        world.ForgetReports();
        const std::int32_t gold = Gold();
        const std::size_t shows = Calls("ShowInterstitial");

        WinPopup* win = Open();
        // Comes on top of the half second or so spent in Open, which takes the popup just past the
        // delay of its no-thanks button.
        Seconds(3.1);
        ASSERT_TRUE(win->NoThanksButton->gameObject().activeSelf()) << "no thanks shows after 3 s";
        Tap(win->NoThanksButton);
        RunToTheMainMenu();

        // Decided by the progress before this win: winning at progress 1 raises it to 2 but still
        // requests nothing.
        const bool requested = c.progress >= 2;
        EXPECT_EQ(Calls("ShowInterstitial") - shows, requested && c.turn ? 1u : 0u);
        // The main menu's offer chain takes the flag at once and opens the remove-ads offer.
        EXPECT_FALSE(GlobalInfo::IsShowRemoveAds);
        EXPECT_EQ(brume::CanvasManager::IsSpecificUIShown(GlobalInfo::UIRemoveAdsPopup) != nullptr,
                  requested && !c.adsPack && c.turn);
        // With the ads pack the limit drops from 3 to 2 for each request, whether or not the turn
        // shows an interstitial. Without the pack it stays at 3.
        EXPECT_EQ(world.profile().CounterShowAdsRemoveAdsLimit(), requested && c.adsPack ? 2 : 3);
        EXPECT_EQ(Gold() - gold, 20);
        EXPECT_EQ(WinPopup::CounterNoThanks, 1);
        const std::vector<std::string> ends = Ends();
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_NE(ends[0].find("result=win"), std::string::npos) << ends[0];
        // The report carries the progress from before the win: at progress 2 it says level=2, and
        // only then does the progress become 3.
        EXPECT_NE(ends[0].find("level=" + std::to_string(c.progress)), std::string::npos) << ends[0];
        EXPECT_EQ(world.profile().GetStoryModeProgress(), c.progress + 1)
            << "the win counted after the report";
    }
}

// The decline count and the five-times flag start out set, so clearing them is visible. Watching
// the advertisement must reset both, while declining adds to the count.
TEST_F(WinPopupTest, AnAdvertisementPaysTheLitCellAndEndsTheRunOfFives) {
    GlobalInfo::SetIsX5(true);
    WinPopup::CounterNoThanks = 3;
    WinPopup* win = Open();
    RandomRewardItem* wheel = win->HolderReward.get();
    // The multiplier can read 0 while the arrow is in no cell, so the tap waits for a cell that
    // pays.
    ASSERT_TRUE(h().RunUntil([&] { return wheel->Multi() > 0; }, 600)) << "the arrow never left its zone";
    const std::int32_t gold = Gold();
    Tap(win->RewardAdsButton);
    // Read after the tap, because the arrow still moves until the tap is delivered. With a
    // multiplier of 3 the payment would be 20 * 3 = 60.
    const std::int32_t multi = wheel->Multi();
    LetTheAdEnd();
    EXPECT_EQ(wheel->Multi(), multi) << "the arrow stood still during the advertisement";
    RunToTheMainMenu();
    EXPECT_EQ(Gold() - gold, 20 * multi);
    EXPECT_FALSE(GlobalInfo::IsX5());
    EXPECT_EQ(WinPopup::CounterNoThanks, 0);
    EXPECT_EQ(Ends().size(), 1u);
}

TEST_F(WinPopupTest, TheBackKeyAtEveryStepOfEitherPathGrantsOnceAndLeavesOnce) {
    for (const bool ad : {false, true}) {
        SCOPED_TRACE(ad ? "advertisement" : "decline");
        world.Relaunch();
        StartAds();
        world.profile().SetStoryModeProgress(2);
        NextInterstitialTurn(true);
        world.ForgetReports();
        const std::int32_t gold = Gold();
        WinPopup* win = Open();
        // Stops the arrow so the multiplier read next is the one that will be paid. A reading of 0
        // counts as 1, the plain 20 gold.
        win->HolderReward->Pause();
        const std::int32_t multi = ad ? std::max(win->HolderReward->Multi(), 1) : 1;
        if (ad) Tap(win->RewardAdsButton);
        RunToTheMainMenu(true);
        // Leaves time for a second grant, report or return caused by the many presses to show up
        // in the counts below.
        Frames(300);
        EXPECT_EQ(Gold() - gold, 20 * multi);
        EXPECT_EQ(Ends().size(), 1u);
        EXPECT_EQ(Opened(GlobalInfo::UIChooseFighterMenu), 1);
        EXPECT_EQ(Opened(GlobalInfo::UIRewardPopup), 1);
        EXPECT_EQ(world.profile().GetStoryModeProgress(), 3);
        // Only a decline counts here. The advertisement path leaves the counter at 0 although the
        // back key was pressed all along.
        EXPECT_EQ(WinPopup::CounterNoThanks, ad ? 0 : 1);
    }
}

TEST_F(WinPopupTest, ATournamentWinShowsNothingAndReturnsToTheTournamentWithItsFlags) {
    world.profile().SetCurrentGameMode(GameMode::TOURNAMENT);
    world.profile().SetStoryModeProgress(3);
    NextInterstitialTurn(true);
    const std::int32_t gold = Gold();
    const std::size_t shows = Calls("ShowInterstitial");
    // Pushed without the wait in Open, so the hidden popup area is checked before any frame runs.
    WinPopup* win = Push<WinPopup>(GlobalInfo::UIWinPopup);
    EXPECT_FALSE(win->AreaPopup->activeSelf());
    for (int frame = 0; frame < 120; ++frame) PressBack();  // nothing to decline
    LetTheAdEnd();
    // Progress 3 and a showing turn give one interstitial, just as in the other modes.
    EXPECT_EQ(Calls("ShowInterstitial") - shows, 1u);
    EXPECT_EQ(Opened(GlobalInfo::UITournamentMenu), 1);
    // The tournament screen took the flags: the round is resolved as the player's win.
    const GameData& profile = world.profile();
    EXPECT_EQ(profile.IndexMatchTournament(), 1);
    const auto& one = profile.FighterInfoTournamentRound01();
    // Looks up the player's own entry in the first round by id, since its position in the list is
    // not fixed here.
    const auto player = std::find_if(one.begin(), one.end(), [&profile](const TournamentFighterInfo& e) {
        return e.id == profile.Id_PlayerTournament();
    });
    ASSERT_NE(player, one.end());
    EXPECT_TRUE(player->isWin);
    EXPECT_FALSE(TournamentMenu::IsPlayerWin);
    EXPECT_FALSE(TournamentMenu::IsCheckFighterEndBattle);
    EXPECT_EQ(world.Analytics("END_TOURNAMENT").size(), 1u);
    EXPECT_EQ(Gold(), gold) << "the tournament grants its own prize";
    // A tournament win must leave story progress alone.
    EXPECT_EQ(world.profile().GetStoryModeProgress(), 3);
}

}  // namespace
}  // namespace game
