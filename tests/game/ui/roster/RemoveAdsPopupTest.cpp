// Both remove-ads offers: the store offer over the simulated store, and the limited offer's three
// rewarded advertisements over the simulated ad network, with their saved progress.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Sdk.h"
#include "framework/core/SaveGameManager.h"
#include "framework/services/ads/AdsManager.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameIAP.h"
#include "game/ui/battle/ResultScreensWorld.h"
#include "game/ui/events/RewardPopup.h"
#include "game/ui/roster/RemoveAdsLimitPopup.h"
#include "game/ui/roster/RemoveAdsPopup.h"

namespace game {
namespace {

using result_screens::ResultScreensWorld;

// Plays both remove-ads offers by taps and frames and checks what they grant, save and report. The
// fixture keeps two counters: menuTold rises with the game's remove-ads event, and continued rises
// when an offer calls the function handed to it as its parameter. A store test calls StartStore
// before opening an offer, and a test that watches advertisements calls StartAds after each
// relaunch. The usual path is to open an offer, tap through it, drain the reward popups in order,
// and only then read the counters.
class RemoveAdsPopupTest : public ResultScreensWorld {
protected:
    // The subscription is keyed by this, which lets the destructor remove exactly this one. Left
    // in the static event, the lambda would call into a destroyed fixture.
    RemoveAdsPopupTest() {
        GameData::EventUpdateUIRemoveAds.Add(this, [this] { ++menuTold; });
    }
    ~RemoveAdsPopupTest() override { GameData::EventUpdateUIRemoveAds.Remove(this); }

    // Pushes an offer with a continuation that counts its calls, then gives it 30 frames to open.
    // The pointer is what Push returned, so a test that expects the offer to close itself must ask
    // Shown instead.
    template <class Offer>
    Offer* Open(const char* path) {
        // The variable's type matters: std::any keeps the exact type it is given, and a bare
        // lambda stored there could not be read back as std::function<void()>.
        std::function<void()> next = [this] { ++continued; };
        Offer* offer = Push<Offer>(path, {std::any(next)});
        Frames(30);
        return offer;
    }
    // The reward popups shown from now on, each closed in turn.
    std::vector<RewardData> CloseRewardPopups() {
        std::vector<RewardData> shown;
        // The limit of six keeps a popup that never closes from hanging the test; the surplus then
        // shows up as a wrong list.
        for (int i = 0; i < 6; ++i) {
            auto* reward = Shown<RewardPopup>(GlobalInfo::UIRewardPopup);
            if (reward == nullptr) break;
            // The reward is read before the tap, while this popup is still the one on screen.
            shown.push_back(reward->reward());
            Tap(reward->ContinueButton);
            // The next popup of a chain needs time to appear; looking for it too early would end
            // the loop and lose the rest.
            Frames(30);
        }
        return shown;
    }
    // The game's purchase service over the shipped catalogue and the simulated store.
    void StartStore() {
        // A manager left from the fixture's own start is destroyed first, with a frame for that to
        // take effect, so that the new service is the only one.
        if (brume::IAPManager* made = brume::IAPManager::I()) {
            engine::SceneObject::Destroy(&made->gameObject());
            Frames(1);
        }
        engine::SceneObject* holder = engine::SceneObject::Create("GameIAP");
        // The holder stays inactive until the configuration and the loading screen flag are set,
        // so the service first becomes active with both in place.
        holder->SetActive(false);
        GameIAP* iap = holder->AddComponent<GameIAP>();
        iap->_Config = engine::AssetRef<brume::FrameworkGlobalConfig>(
            engine::Resources::Load<brume::FrameworkGlobalConfig>("Config/FrameworkGlobalConfig"));
        iap->_ShowSimpleLoadingScreen = false;
        holder->SetActive(true);
        iap->OnAllDataLoaded();
        iap->UpdateOwnedPack();
        Frames(2);
    }
    engine::SimulatedStore& Store() { return engine::Sdk::Current().simulatedStore(); }
    std::int32_t Gold() { return world.profile().GetSoftCurrency(); }

    int continued = 0;
    int menuTold = 0;
};

TEST_F(RemoveAdsPopupTest, APurchaseShowsThePackThenTellsTheMenuAndClosesOnce) {
    StartStore();
    // With the first-time flag cleared, the single CUSTOM reward is the whole list expected below.
    world.profile().SetIsFirstTimePack(false);
    auto* offer = Open<RemoveAdsPopup>(GlobalInfo::UIRemoveAdsPopup);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->TitleText->text(), "No Advertisements");
    EXPECT_FALSE(offer->PriceText->text().empty());
    EXPECT_EQ(offer->AmountGold->text(), "+0");
    Tap(offer->BuyButton);
    Tap(offer->BuyButton);  // a second press while the store answers starts nothing
    Frames(40);
    // The removal must already hold while the reward popup is still open. Both counters are read
    // after it closes, and each must be exactly 1 in spite of the double press.
    EXPECT_TRUE(brume::AdsManager::I()->IsAdsRemoved());
    EXPECT_EQ(CloseRewardPopups(), (std::vector<RewardData>{RewardData(RewardType::CUSTOM, 1)}));
    EXPECT_EQ(menuTold, 1);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Shown<RemoveAdsPopup>(GlobalInfo::UIRemoveAdsPopup), nullptr);
}

TEST_F(RemoveAdsPopupTest, ACancelledOrFailedPurchaseLeavesTheOfferOpenAndBuyable) {
    StartStore();
    auto* offer = Open<RemoveAdsPopup>(GlobalInfo::UIRemoveAdsPopup);
    for (const auto outcome :
         {engine::PurchaseScript::Outcome::Cancel, engine::PurchaseScript::Outcome::Failure}) {
        // One script answers one purchase, so each round queues its own. The last purchase below
        // queues none and gets the store's ordinary success.
        Store().QueuePurchaseScript({.outcome = outcome});
        Tap(offer->BuyButton);
        Frames(40);
        EXPECT_EQ(Shown<RemoveAdsPopup>(GlobalInfo::UIRemoveAdsPopup), offer);
        EXPECT_EQ(Shown<RewardPopup>(GlobalInfo::UIRewardPopup), nullptr);
        // Both counters only grow, so a zero sum means that neither has moved.
        EXPECT_EQ(menuTold + continued, 0);
    }
    EXPECT_FALSE(brume::AdsManager::I()->IsAdsRemoved());
    Tap(offer->BuyButton);  // and the next press buys
    Frames(40);
    EXPECT_TRUE(brume::AdsManager::I()->IsAdsRemoved());
}

TEST_F(RemoveAdsPopupTest, WithoutTheGamesProductTheOfferClosesItself) {
    // The catalogue is emptied before the offer opens, so there is no product for it to find. The
    // result of Open is ignored because the offer should be gone within its 30 frames.
    GameIAP::I()->mActivePackages.Clear();
    Open<RemoveAdsPopup>(GlobalInfo::UIRemoveAdsPopup);
    EXPECT_EQ(Shown<RemoveAdsPopup>(GlobalInfo::UIRemoveAdsPopup), nullptr);
}

TEST_F(RemoveAdsPopupTest, ThreeAdvertisementsGrantTheAdFreeMatchesAndTheFirstTimeGold) {
    struct Case {
        const char* name;
        // Offers completed earlier: 0 makes this the first completion, which earns 8 matches where
        // a later one earns 5.
        std::int32_t completedBefore;
        std::int32_t packGold;
        std::int32_t matches;
        std::int32_t goldGained;
        std::vector<RewardData> popups;
    };
    const RewardData removal(RewardType::CUSTOM, 1);
    const std::vector<Case> cases = {
        {"first", 0, 300, 8, 300, {removal, RewardData(RewardType::GOLD, 300)}},
        {"later", 1, 300, 5, 0, {removal}},
        {"first, no gold in the pack", 0, 0, 8, 0, {removal}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a relaunched game, and the advertisements, the pack and the
        // completion count are then set up again before the offer opens.
        world.Relaunch();
        StartAds();
        global_info_world::PutPackOnSale(GameIAP::RemoveAdsPack, {{"removeads", 1}, {"gold", c.packGold}});
        GameData& profile = world.profile();
        profile.SetCounterRemoveAdsFree(c.completedBefore);
        // The fixture outlives the cases, so the count of the previous one has to be cleared.
        continued = 0;
        auto* offer = Open<RemoveAdsLimitPopup>(GlobalInfo::UIRemoveAdsLimitPopup);
        // The bonus area depends on the completion count alone: the third case shows it although
        // its pack holds no gold.
        EXPECT_EQ(offer->BonusBG->activeSelf(), c.completedBefore == 0);
        std::vector<std::string> captions;
        for (int ad = 0; ad < 3; ++ad) {
            // The caption is taken before each tap, giving 0/3, 1/3 and 2/3. The third
            // advertisement completes the offer and puts the saved count back to 0.
            captions.push_back(offer->WatchAdsText->text());
            Tap(offer->WatchAdsButton);
            LetTheAdEnd();
        }
        EXPECT_EQ(captions, (std::vector<std::string>{"Watch\n0/3 Ads", "Watch\n1/3 Ads", "Watch\n2/3 Ads"}));
        EXPECT_EQ(profile.CounterWatchAdsRemoveAdsLimit(), 0);
        EXPECT_EQ(profile.CounterRemoveAdsFree(), c.completedBefore + 1);
        EXPECT_TRUE(profile.IsRemoveAdsLimit());
        EXPECT_EQ(profile.CounterShowAdsRemoveAdsLimit(), c.matches);
        // Read after the last advertisement but before any popup is closed, so an equal balance
        // afterwards shows that closing them pays nothing.
        const std::int32_t before = Gold();
        EXPECT_EQ(CloseRewardPopups(), c.popups);
        EXPECT_EQ(Gold(), before) << "the gold was granted before the first popup";
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(Shown<RemoveAdsLimitPopup>(GlobalInfo::UIRemoveAdsLimitPopup), nullptr);
    }
}

TEST_F(RemoveAdsPopupTest, TheLimitedOffersCountSurvivesNoThanksAndARestart) {
    global_info_world::PutPackOnSale(GameIAP::RemoveAdsPack, {{"removeads", 1}, {"gold", 300}});
    auto* offer = Open<RemoveAdsLimitPopup>(GlobalInfo::UIRemoveAdsLimitPopup);
    EXPECT_FALSE(offer->NoThanksButton->gameObject().activeSelf()) << "hidden for 3 seconds";
    for (int ad = 0; ad < 2; ++ad) {
        Tap(offer->WatchAdsButton);
        LetTheAdEnd();
    }
    // Three more seconds cover the button's delay however much of it passed during the two
    // advertisements.
    Seconds(3.0);
    ASSERT_TRUE(offer->NoThanksButton->gameObject().activeSelf());
    Tap(offer->NoThanksButton);
    Frames(30);
    EXPECT_EQ(continued, 1);
    // Two of three advertisements grant nothing yet.
    EXPECT_FALSE(world.profile().IsRemoveAdsLimit());

    brume::SaveGameManager::I()->Save(true, false, false);  // as the game does when it goes to the background
    world.Relaunch();
    StartAds();
    // The offer is opened anew after the relaunch, so its 2/3 comes from the saved progress and
    // not from the popup closed earlier.
    offer = Open<RemoveAdsLimitPopup>(GlobalInfo::UIRemoveAdsLimitPopup);
    EXPECT_EQ(offer->WatchAdsText->text(), "Watch\n2/3 Ads");
}

TEST_F(RemoveAdsPopupTest, TheBackKeyDeclinesEitherOfferOnceEvenBeforeNoThanksShows) {
    StartStore();
    for (const char* path : {GlobalInfo::UIRemoveAdsPopup, GlobalInfo::UIRemoveAdsLimitPopup}) {
        SCOPED_TRACE(path);
        continued = 0;
        // Opened without the fixture's Open to wait just 5 frames, well inside the 3 seconds in
        // which the limited offer hides its No Thanks button.
        brume::BaseUIMenu* offer =
            Push<brume::BaseUIMenu>(path, {std::any(std::function<void()>([this] { ++continued; }))});
        Frames(5);
        // Back is pressed on 60 turns in a row, through the closing as well, and may still
        // continue the game only once.
        for (int frame = 0; frame < 60; ++frame) PressBack();
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(brume::CanvasManager::IsSpecificUIShown(path), nullptr);
        (void)offer;
    }
    // Not reset between the two offers, so this covers both: declining does not raise the
    // remove-ads event.
    EXPECT_EQ(menuTold, 0);
}

}  // namespace
}  // namespace game
