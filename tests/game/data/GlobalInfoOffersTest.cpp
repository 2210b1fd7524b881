/*
 * Covers the popup fade that screens share and the chain of offers shown on a menu visit. Each
 * offer check receives the caller's next step as an action and either opens a popup, runs the
 * action, or does neither; the tests count the runs to tell these apart. Whether an offer is due
 * depends on the visit number, flags, story progress and what is owned, so each test arranges
 * those first. The last test follows the countdown of ad-free fights.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/GlobalInfo.h"
#include "game/data/GlobalInfoTestWorld.h"
#include "game/services/GameAds.h"
#include "game/ui/roster/IAPPackPopup.h"

namespace game {
namespace {

using global_info_world::World;

// --- The shared popup fade ---------------------------------------------------------------------------

class GlobalInfoPopupFadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        group = engine::SceneObject::Create("Popup")->AddComponent<engine::CanvasGroup>();
        // Differs from the shipped 1 and 0, so reaching 0.8 and 0.1 proves that the fade takes its
        // targets from this field.
        world.info().valueAnimPopup.V2End = {0.8f, 0.1f};
        world.info().valueAnimPopup.Duration = 0.25f;
    }

    // Stops the game's time as the pause popup does; it takes effect from the next frame.
    void StopTime() {
        engine::Time::SetTimeScale(0.0);
        world.harness().Tick();
    }

    World world;
    engine::CanvasGroup* group = nullptr;
    std::vector<std::string> ran;
};

// The second argument is false to show and true to hide. The fade must run on real time: on game
// time, a popup opened during a pause would stay at alpha 0 and its action would never run.
TEST_F(GlobalInfoPopupFadeTest, APopupFadesInAndOutWhileTheGameTimeIsStopped) {
    StopTime();

    world.info().AnimFadePopup(group, false, [this] { ran.push_back("shown"); });
    // The alpha drops to 0 inside the call, before any frame, so the popup cannot flash at its old
    // alpha.
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_TRUE(group->interactable());
    world.harness().RunFrames(20);
    EXPECT_FLOAT_EQ(group->alpha(), 0.8f);
    EXPECT_EQ(ran, std::vector<std::string>{"shown"});

    world.info().AnimFadePopup(group, true, [this] { ran.push_back("hidden"); });
    EXPECT_FALSE(group->interactable()) << "a closing popup takes no more taps";
    world.harness().RunFrames(20);
    EXPECT_FLOAT_EQ(group->alpha(), 0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_EQ(engine::Time::timeScale(), 0.0);
}

// The second fade begins five frames into the first, before "shown" has run. Callers must not
// count on an action running if the same group may be faded again.
TEST_F(GlobalInfoPopupFadeTest, ANewFadeReplacesTheRunningOneWhoseActionThenNeverRuns) {
    world.info().AnimFadePopup(group, false, [this] { ran.push_back("shown"); });
    world.harness().RunFrames(5);
    world.info().AnimFadePopup(group, true, [this] { ran.push_back("hidden"); });
    world.harness().RunFrames(30);
    EXPECT_EQ(ran, std::vector<std::string>{"hidden"});
    EXPECT_FLOAT_EQ(group->alpha(), 0.1f);
}

// With no group, the last argument alone decides what happens. When true, the game time is stopped
// at the end of the fade duration; when false, the call changes nothing.
TEST_F(GlobalInfoPopupFadeTest, WithoutAGroupTheSlowTimeFadeStopsTheGameOnceItEnds) {
    world.info().AnimFadePopup(
        nullptr, false, [this] { ran.push_back("action"); }, true);
    world.harness().RunFrames(5);
    EXPECT_EQ(engine::Time::timeScale(), 1.0) << "time runs until the fade has ended";
    world.harness().RunFrames(30);
    EXPECT_EQ(engine::Time::timeScale(), 0.0);

    // Without the slow-time flag there is nothing to fade.
    engine::Time::SetTimeScale(1.0);
    // A new time scale counts from the next frame, so one frame is run before the second call is
    // tested.
    world.harness().Tick();
    world.info().AnimFadePopup(
        nullptr, true, [this] { ran.push_back("action"); }, false);
    world.harness().RunFrames(30);
    EXPECT_EQ(engine::Time::timeScale(), 1.0);
    EXPECT_TRUE(ran.empty()) << "neither form runs the action";
}

// --- Offer checks ----------------------------------------------------------------------------------------

class GlobalInfoOffersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Owning all the featured packs leaves nothing to offer, so a test that wants a pack offer
        // has to release one itself.
        for (const std::string& pack : GlobalInfo::ListShowPack)
            GameIAP::I()->IAPPackOwnedList.Set(pack, true);
        global_info_world::PutPackOnSale(GameIAP::RemoveAdsPack, {{"removeads", 1}});
    }

    // Stands for the next step in the menu's chain; the count shows whether the check passed
    // control on. It captures the fixture, so it must not run after the test has ended.
    std::function<void()> Action() {
        return [this] { ++actions; };
    }

    // Closes the offer that is open and lets its fade-out finish.
    void CloseOffer(const std::string& path) {
        brume::BaseUIMenu* offer = World::Shown(path);
        ASSERT_NE(offer, nullptr) << path;
        offer->HandleSafeChoice();
        // An action attached to an offer may run only when the fade-out ends, so the count is read
        // after these frames.
        world.harness().RunFrames(30);
    }

    World world;
    int actions = 0;
};

TEST_F(GlobalInfoOffersTest, TheRemoveAdsOfferOpensOnceAfterAFightThatShowedAnInterstitial) {
    GlobalInfo::IsShowRemoveAds = true;
    GlobalInfo::CheckRemoveAds(Action());
    EXPECT_EQ(world.Opened(), std::vector<std::string>{"Popup/RemoveAdsPopup"});
    EXPECT_FALSE(GlobalInfo::IsShowRemoveAds);
    CloseOffer("Popup/RemoveAdsPopup");
    EXPECT_EQ(actions, 0) << "the offer carries no continuation: the menu's chain stops here";

    GlobalInfo::CheckRemoveAds(Action());
    EXPECT_EQ(actions, 1) << "the flag is spent";
}

// Same trigger as outside winter, but the offer opens in the general pack popup under the name
// "removeads". The caller's action is not run here either.
TEST_F(GlobalInfoOffersTest, TheWinterThemeOffersRemoveAdsAsItsPack) {
    GameRemoteConfig::I()->IsEventNoel = true;
    GlobalInfo::IsShowRemoveAds = true;
    GlobalInfo::CheckRemoveAds(Action());
    auto* pack = dynamic_cast<IAPPackPopup*>(World::Shown("Popup/IAPPackPopup"));
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->packName(), "removeads");
    EXPECT_EQ(actions, 0);
}

TEST_F(GlobalInfoOffersTest, TheRemoveAdsOfferStepsAsideWhenItCannotOpen) {
    // Advertisements already removed: the flag stays for a later visit.
    GameAds::I()->PurchaseRemoveAds();
    GlobalInfo::IsShowRemoveAds = true;
    GlobalInfo::CheckRemoveAds(Action());
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(GlobalInfo::IsShowRemoveAds);
    EXPECT_TRUE(world.Opened().empty());
}

TEST_F(GlobalInfoOffersTest, TheRemoveAdsOfferAlreadyOpenSpendsTheFlagAndGoesOn) {
    brume::CanvasManager::Push("Popup/RemoveAdsPopup", {std::any()});
    // Forgets the opening made by the test itself, so an empty Opened() below means that the check
    // opened nothing more.
    world.ForgetReports();
    GlobalInfo::IsShowRemoveAds = true;
    GlobalInfo::CheckRemoveAds(Action());
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(GlobalInfo::IsShowRemoveAds);
    EXPECT_TRUE(world.Opened().empty());
}

// Visits divisible by 5 are due, and 0 counts as one. An offer that is not due or not active
// passes control on, but visit 10 with the offer already running does neither: it opens nothing
// and runs nothing.
TEST_F(GlobalInfoOffersTest, TheLimitedRemoveAdsOfferComesEveryFifthVisitWhileItIsNotRunning) {
    struct Case {
        const char* name;
        std::int32_t visit;
        bool active;
        bool running;
        bool opens;
        bool goesOn;  // the caller's next step runs
    };
    const std::vector<Case> cases = {
        {"the first visit", 0, true, false, true, false},
        {"the fifth visit", 5, true, false, true, false},
        {"another visit", 3, true, false, false, true},
        {"the offer already runs", 10, true, true, false, false},
        {"the offer is not active", 5, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Relaunching clears away the popup that an earlier case left open, which would otherwise
        // count as opened by this one.
        world.Relaunch();
        world.profile().SetIsActiveRemoveAdsLimit(c.active);
        world.profile().SetIsRemoveAdsLimit(c.running);
        actions = 0;
        GlobalInfo::CheckRemoveAdsLimit(c.visit, Action());
        EXPECT_EQ(World::Shown("Popup/RemoveAdsLimitPopup") != nullptr, c.opens);
        EXPECT_EQ(actions, c.goesOn ? 1 : 0);
    }
}

// Visits 0 and 3 are both due for other offers, yet here each one runs the action at once.
TEST_F(GlobalInfoOffersTest, TheFullEnergyOfferNeverOpens) {
    GlobalInfo::CheckShowFullMP(0, Action());
    GlobalInfo::CheckShowFullMP(3, Action());
    EXPECT_EQ(actions, 2);
    EXPECT_TRUE(world.Opened().empty());
}

TEST_F(GlobalInfoOffersTest, AFeaturedPackIsOfferedEveryThirdVisitOnceTheStoryIsUnderWay) {
    world.profile().SetStoryModeProgress(4);
    // Leaves exactly one pack on offer, so the name of the pack that opens is certain.
    GameIAP::I()->IAPPackOwnedList.Set("superdcpack", false);

    // Visit 0 is not due here, unlike the limited and premium offers. Visit 4 fails because it is
    // not a multiple of 3.
    GlobalInfo::CheckShowIAPPack(0, Action());
    GlobalInfo::CheckShowIAPPack(4, Action());
    EXPECT_EQ(actions, 2) << "not due: the chain goes on";
    EXPECT_TRUE(world.Opened().empty());

    GlobalInfo::CheckShowIAPPack(3, Action());
    auto* pack = dynamic_cast<IAPPackPopup*>(World::Shown("Popup/IAPPackPopup"));
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->packName(), "superdcpack") << "the only pack not owned";
    EXPECT_EQ(actions, 2);

    // Visit 6 is due, but the popup from visit 3 is still open, so the action runs and the count
    // goes from 2 to 3.
    GlobalInfo::CheckShowIAPPack(6, Action());
    EXPECT_EQ(actions, 3) << "with the pack popup already open the chain goes on";
}

// Story level 3 is too early and level 4 is enough. Once the offer is due but no pack can be sold,
// the action does not run, so the count stays at 1.
TEST_F(GlobalInfoOffersTest, AFeaturedPackOfferDueWithNothingToOfferStopsTheChain) {
    world.profile().SetStoryModeProgress(3);
    GlobalInfo::CheckShowIAPPack(3, Action());
    EXPECT_EQ(actions, 1) << "too early in the story: not due";

    world.profile().SetStoryModeProgress(4);
    // One pack is owned, one the purchase service does not list at all.
    GameIAP::I()->IAPPackOwnedList.Remove("revengerpack");
    GlobalInfo::CheckShowIAPPack(3, Action());
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(world.Opened().empty());
}

// Unlike the other checks, this one leaves the caller's action to the popup, which runs it on
// closing. If the popup does not open, the action is dropped, so a step placed after this check
// cannot rely on being reached.
TEST_F(GlobalInfoOffersTest, ThePremiumPassIsOfferedEveryThirdVisitInTheWinterThemeOnly) {
    struct Case {
        const char* name;
        std::int32_t visit;
        bool winter;
        bool owned;
        bool adsPacks;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"winter, first visit", 0, true, false, false, true},
        {"winter, third visit", 3, true, false, false, true},
        {"winter, another visit", 4, true, false, false, false},
        {"outside winter", 3, false, false, false, false},
        {"already bought", 3, true, true, false, false},
        {"ads-pack mode", 3, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Relaunch();
        GameRemoteConfig::I()->IsEventNoel = c.winter;
        GameRemoteConfig::I()->ShowIAP_Ads = c.adsPacks;
        // Must follow the relaunch, so that the purchase belongs to the launch being tested.
        if (c.owned) GameIAP::I()->ExternalPurchaseBattlePass(false);
        actions = 0;
        GlobalInfo::CheckShowBattlePassPremium(c.visit, Action());
        EXPECT_EQ(World::Shown("Popup/BattlePassPremiumPopup") != nullptr, c.opens);
        if (c.opens) {
            EXPECT_EQ(actions, 0);
            CloseOffer("Popup/BattlePassPremiumPopup");
            EXPECT_EQ(actions, 1) << "this offer carries the caller's action";
        } else {
            EXPECT_EQ(actions, 0) << "when it does not open nothing runs";
        }
    }
}

// After a fight the count drops by one, not below 0 and not above 8: 6 gives 5, 0 stays 0, and 20
// gives 19, which is cut to 8. At the menu the count is kept. In both forms the offer counts as
// running while the result is above 0.
TEST_F(GlobalInfoOffersTest, EachFightAfterTheLimitedOfferCountsDownItsAdFreeFights) {
    struct Case {
        std::int32_t stored;
        bool isShow;
        std::int32_t after;
        bool running;
    };
    const std::vector<Case> cases = {
        {0, true, 0, false},
        {1, true, 0, false},
        {6, true, 5, true},
        {3, false, 3, true},
        {0, false, 0, false},
        // A first completion's 8 fights count down from 8; more than that never stays.
        {8, true, 7, true},
        {20, true, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.isShow ? " after a fight" : " at the menu"));
        world.profile().SetCounterShowAdsRemoveAdsLimit(c.stored);
        // Starts from the opposite of the expected flag, so the check passes only if the call
        // writes it, including when the count does not change.
        world.profile().SetIsRemoveAdsLimit(!c.running);
        GlobalInfo::CheckShowAdsRemoveAdsLimit(c.isShow);
        EXPECT_EQ(world.profile().CounterShowAdsRemoveAdsLimit(), c.after);
        EXPECT_EQ(world.profile().IsRemoveAdsLimit(), c.running);
    }
}

}  // namespace
}  // namespace game
