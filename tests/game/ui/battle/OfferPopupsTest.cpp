// The battle boost offers and the ad-unlock fighter offer over the simulated ad network.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "game/data/GlobalInfo.h"
#include "game/shell/MessagePopup.h"
#include "game/ui/battle/BattleBoostPopup.h"
#include "game/ui/battle/ResultScreensWorld.h"
#include "game/ui/events/RewardPopup.h"
#include "game/ui/roster/UnlockAdsFighterPopup.h"

namespace game {
namespace {

using result_screens::ResultScreensWorld;

// Opens the battle boost offers and the advertisement fighter offer, plays them through taps, back
// presses and simulated advertisements, and checks what reaches the profile. Each offer gets a
// continuation that adds one to a shared counter, so a test can tell whether the flow went on, and
// whether it did so once. Watching an advertisement leads to a grant and then to reward popups,
// which have to be closed before the continuation runs. Declining with the back key reaches the
// continuation directly. Tests that open several offers set the counter back to zero before each
// opening.
class OfferPopupsTest : public ResultScreensWorld {
protected:
    // The lambda is first stored in a std::function, so the std::any holds that type and not the
    // lambda's own closure type, which an any_cast to std::function would not match. The 30 frames
    // afterwards let the offer settle before it is tapped or read.
    template <class Offer>
    Offer* Open(const char* path) {
        std::function<void()> next = [this] { ++continued; };
        Offer* offer = Push<Offer>(path, {std::any(next)});
        Frames(30);
        return offer;
    }
    // One rewarded advertisement watched to its end.
    void Watch(const engine::Ref<engine::Button>& button) {
        Tap(button);
        LetTheAdEnd();
    }
    // Reward popups may follow one another, so each pass closes the one on screen and gives the
    // next 30 frames to appear. It stops at the first pass with none showing, and the limit of
    // five keeps a popup that refuses to close from hanging the test.
    void CloseRewardPopups() {
        for (int i = 0; i < 5; ++i) {
            auto* reward = Shown<RewardPopup>(GlobalInfo::UIRewardPopup);
            if (reward == nullptr) return;
            Tap(reward->ContinueButton);
            Frames(30);
        }
    }
    int continued = 0;
};

// Each kind starts from a relaunch, but the grants within one kind share a profile, so the second
// full-energy grant is added to the first: 510 minutes, then 510 + 480 = 990.
TEST_F(OfferPopupsTest, TheThirdAdvertisementGrantsTheBoostThroughTheProfile) {
    struct Case {
        const char* path;
        RewardType kind;
        std::vector<std::int32_t> minutesAfterEachGrant;
    };
    for (const Case& c : {Case{GlobalInfo::UIRewardDamgePopup, RewardType::DMGBOOST, {480}},
                          Case{GlobalInfo::UIRewardFullEnergyPopup, RewardType::MPBOOST, {510, 990}}}) {
        SCOPED_TRACE(c.path);
        world.Relaunch();
        StartAds();
        GameData& profile = world.profile();
        for (const std::int32_t minutes : c.minutesAfterEachGrant) {
            continued = 0;
            auto* offer = Open<BattleBoostPopup>(c.path);
            std::vector<std::string> counts;
            for (int ad = 0; ad < 3; ++ad) {
                // Read before each showing, so the three texts are the progress before the first,
                // second and third advertisement.
                counts.push_back(offer->AmountAdsText->text());
                Watch(offer->ShowAdsButton);
            }
            EXPECT_EQ(counts, (std::vector<std::string>{"0/3 Ads", "1/3 Ads", "2/3 Ads"}));
            const bool damage = c.kind == RewardType::DMGBOOST;
            EXPECT_TRUE(damage ? profile.IsEnableRewardDmg() : profile.IsEnableRewardFullMP());
            EXPECT_EQ(damage ? profile.EndDurationDmg() : profile.EndDurationRewardFullMP(), minutes);
            // The third advertisement uses up the progress. The next offer in the loop relies on
            // this to begin at 0/3 again.
            EXPECT_EQ(damage ? profile.CounterAmountDmg() : profile.CounterAmountMP(), 0);
            auto* reward = Shown<RewardPopup>(GlobalInfo::UIRewardPopup);
            ASSERT_NE(reward, nullptr);
            EXPECT_EQ(reward->reward(), RewardData(c.kind, 1));
            EXPECT_EQ(continued, 0) << "the continuation waits for the reward popup";
            CloseRewardPopups();
            EXPECT_EQ(continued, 1);
            EXPECT_EQ(Shown<BattleBoostPopup>(c.path), nullptr);
        }
    }
}

// Presses the key in 60 consecutive frames, so presses also land while the offer is already
// closing. Only the first accepted one may run the continuation.
TEST_F(OfferPopupsTest, TheBackKeyDuringTheFadesRunsTheContinuationOnce) {
    for (const char* path : {GlobalInfo::UIRewardDamgePopup, GlobalInfo::UIRewardFullEnergyPopup}) {
        SCOPED_TRACE(path);
        continued = 0;
        Open<BattleBoostPopup>(path);
        for (int frame = 0; frame < 60; ++frame) PressBack();
        EXPECT_EQ(continued, 1);
    }
}

// With nothing to show the offer hides behind the "No Reward Ads" message and comes back, still
// open, when the message closes.
TEST_F(OfferPopupsTest, WithNoAdvertisementTheOfferComesBackWhenTheMessageCloses) {
    // The fixture's constructor has already loaded advertisements, so the world is relaunched. The
    // no-fill script has to be set before StartAds, because that is where the loads run.
    world.Relaunch();
    Script(result_screens::kRewardedUnit, {.fill = engine::AdUnitScript::Fill::NoFill});
    StartAds();
    auto* offer = Open<BattleBoostPopup>(GlobalInfo::UIRewardDamgePopup);
    Tap(offer->ShowAdsButton);
    Frames(30);
    auto* message = Shown<MessagePopup>(MessagePopup::kPath);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(offer->Holder->alpha(), 0.0f) << "the offer hides behind the message";
    Tap(message->CloseButton);
    Frames(60);
    EXPECT_EQ(offer->Holder->alpha(), 1.0f);
    EXPECT_TRUE(offer->Holder->interactable());
    // A showing that never happened neither advances the count nor runs the continuation.
    EXPECT_EQ(offer->AmountAdsText->text(), "0/3 Ads");
    EXPECT_EQ(continued, 0);
}

// The cases share one profile and their order matters: the first needs the saved progress of 2 to
// show 2/3, and the later one-advertisement showings clear it.
TEST_F(OfferPopupsTest, TheFighterOfferShowsOneOrTwoFightersForThreeAdvertisementsOrOne) {
    std::vector<ConfigFighterRecord> rows = global_info_world::Roster();
    for (std::int32_t id : {9, 10, 11})
        rows.push_back(global_info_world::Fighter(id, {"Default"}, {}, CurrencyType::ADS));
    global_info_world::InstallRoster(rows);
    world.profile().SetCounterAmountUnlock(2);  // saved progress toward the three-advertisement unlock
    struct Case {
        std::int32_t showing;
        std::size_t fighters;
        const char* text;
        bool noThanksAtOnce;
    };
    for (const Case& c : {Case{1, 1, "2/3 Ads", false}, Case{2, 1, "Free", false}, Case{4, 2, "Free", true},
                          Case{5, 2, "Free", true}}) {
        SCOPED_TRACE(c.showing);
        // Opening the offer counts as a visit itself, so the stored counter is one less than the
        // showing under test: 3 stored makes the fourth showing, the first one here with two
        // fighters.
        GlobalInfo::SetmCounterVisitUnlockFighterPopup(c.showing - 1);
        continued = 0;
        auto* offer = Open<UnlockAdsFighterPopup>(GlobalInfo::UIUnlockAdsFighterPopup);
        EXPECT_EQ(offer->offered().size(), c.fighters);
        EXPECT_EQ(offer->AmountAdsText->text(), c.text);
        EXPECT_EQ(offer->NoThanksButton->gameObject().activeSelf(), c.noThanksAtOnce);
        EXPECT_EQ(offer->tiles()[1]->activeSelf(), c.fighters == 2);
        // In the first two cases the no-thanks button is still hidden, yet the back key must
        // decline and continue.
        PressBack();
        Frames(30);
        EXPECT_EQ(continued, 1);
    }
    EXPECT_EQ(world.profile().CounterAmountUnlock(), 0) << "a one-advertisement showing resets the progress";
}

// A stored counter of 3 gives the fourth showing, which offers two fighters for a single
// advertisement.
TEST_F(OfferPopupsTest, OneAdvertisementGrantsBothOfferedFightersBeforeTheirPopupsShow) {
    std::vector<ConfigFighterRecord> rows = global_info_world::Roster();
    for (std::int32_t id : {9, 10})
        rows.push_back(global_info_world::Fighter(id, {"Default"}, {}, CurrencyType::ADS));
    global_info_world::InstallRoster(rows);
    GlobalInfo::SetmCounterVisitUnlockFighterPopup(3);
    auto* offer = Open<UnlockAdsFighterPopup>(GlobalInfo::UIUnlockAdsFighterPopup);
    ASSERT_EQ(offer->offered().size(), 2u);
    Watch(offer->ShowAdsButton);
    ASSERT_NE(Shown<RewardPopup>(GlobalInfo::UIRewardPopup), nullptr);
    // Checked while the first reward popup is still open, so the second fighter cannot depend on
    // that popup being closed.
    EXPECT_TRUE(world.profile().IsUnlockedFighter(9));
    EXPECT_TRUE(world.profile().IsUnlockedFighter(10)) << "granted before its popup";
    // The grant also starts the cycle of showings over.
    EXPECT_EQ(GlobalInfo::mCounterVisitUnlockFighterPopup(), 0);
    CloseRewardPopups();
    // One popup for each fighter, and the continuation only once for the pair.
    EXPECT_EQ(Opened(GlobalInfo::UIRewardPopup), 2);
    EXPECT_EQ(continued, 1);
}

}  // namespace
}  // namespace game
