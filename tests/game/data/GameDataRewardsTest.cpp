/*
 * Exercises what the profile does when a reward is claimed, an advertisement is watched toward a
 * fighter, or a pack is claimed. The fixtures start from a freshly loaded new player in a World,
 * act through the profile, and then compare the profile, the singletons that hold other rewards,
 * and the analytics and screens the World recorded. Those records pile up until ForgetReports, so
 * a loop clears them or builds a new World. Pack tests also write prices, offers and ownership
 * straight into the remote config and purchase singletons, because a claim depends on all three.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/testkit/EventRecorder.h"
#include "engine/testkit/Expect.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/iap/IAPManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GameDataTestWorld.h"
#include "game/data/RewardData.h"
#include "game/services/GameIAP.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/GameManager.h"

namespace game {
namespace {

using testing_world::Opened;
using testing_world::Param;
using testing_world::World;
using Lines = std::vector<std::string>;

// The call's parentheses keep the commas of a braced list from splitting the arguments of
// EXPECT_EQ, which the preprocessor would otherwise do.
std::vector<bool> Flags(std::initializer_list<bool> flags) { return flags; }

class GameDataRewardsTest : public testing::Test {
protected:
    // Load with no text makes a new player and then forgets what loading reported, so expected
    // analytics and screens start from nothing.
    GameDataRewardsTest() { world.Load(); }

    GameData& profile() { return world.profile(); }

    // A continuation that counts its runs.
    std::function<void()> Next() {
        // Captures the fixture, so it must not run after the test ends. A count, unlike a flag,
        // also shows a continuation that runs twice.
        return [this] { ++continued; };
    }

    World world;
    int continued = 0;
};

// The continuation handed to a reward popup, run as the popup runs it when the player closes it.
void ClosePopup(const Opened& popup) {
    // Parameter 0 of the popup is the reward, 1 the continuation and 2 the skin name. The pointer
    // form of any_cast gives null unless the stored type is exactly std::function<void()>, while
    // at(1) throws if the list is too short.
    const auto* next = std::any_cast<std::function<void()>>(&popup.params.at(1));
    // A fatal assertion leaves only this helper, not the calling test; the caller notices through
    // its own check of the count.
    ASSERT_NE(next, nullptr) << "the popup got no continuation";
    (*next)();
}

// The fourth argument, the path of the granting screen, becomes the reason in analytics. The third
// is filled with a word that would stand out if it reached the report instead.
TEST_F(GameDataRewardsTest, GoldAndDiamondsAreAddedForTheGrantingScreenAndShownInThePopup) {
    profile().ClaimReward(RewardType::GOLD, 20, "unused", "Popup/WinPopup", true, Next());
    profile().ClaimReward(RewardType::DIAMOND, 5, "unused", "Menu/ShopMenu", true, Next());

    EXPECT_EQ(profile().GetSoftCurrency(), 20);
    EXPECT_EQ(profile().GetHardCurrency(), 5);
    EXPECT_EQ(world.Analytics(),
              (Lines{"earn_virtual_currency(virtual_currency_name=GOLD, value=20, reason=Popup/WinPopup)",
                     "earn_virtual_currency(virtual_currency_name=DIAMOND, value=5, reason=Menu/ShopMenu)"}));
    // Fatal on purpose: the lines below index both screens, which would be out of range if a popup
    // were missing.
    ASSERT_EQ(world.ScreenPaths(), (Lines{"Popup/RewardPopup", "Popup/RewardPopup"}));
    EXPECT_EQ(Param<RewardData>(world.Screens()[0], 0), RewardData(RewardType::GOLD, 20));
    EXPECT_EQ(Param<RewardData>(world.Screens()[1], 0), RewardData(RewardType::DIAMOND, 5));
    // The recording screen only stores its parameters and does not close by itself, so both
    // continuations are still waiting. Closing the first popup alone brings the count to 1.
    EXPECT_EQ(continued, 0) << "the popup runs the continuation when it closes";
    ClosePopup(world.Screens()[0]);
    EXPECT_EQ(continued, 1);
}

// The second claim passes an empty function. Calling one throws std::bad_function_call, so the
// claim has to check before it runs the continuation, and the count stays at the 1 from the gold
// claim.
TEST_F(GameDataRewardsTest, NoPopupMeansTheContinuationRunsAtOnce) {
    profile().ClaimReward(RewardType::GOLD, 20, "", "Popup/DailyTaskPopup", false, Next());
    profile().ClaimReward(RewardType::HPBOOST, 1, "", "Popup/BoosterPopup", false, {});
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(world.ScreenPaths().empty());
}

TEST_F(GameDataRewardsTest, NothingToGrantRunsTheContinuationWithoutAPopup) {
    struct Case {
        RewardType type;
        std::int32_t amount;
    };
    // Three ways to have nothing to give: a zero amount, a negative one, and a custom reward whose
    // amount is not 1. A popup is asked for in each case, yet none may open.
    for (const Case c :
         {Case{RewardType::GOLD, 0}, Case{RewardType::DIAMOND, -3}, Case{RewardType::CUSTOM, 2}}) {
        // One profile serves all the cases, so the count and the reports are reset to judge each
        // case alone.
        continued = 0;
        world.ForgetReports();
        profile().ClaimReward(c.type, c.amount, "", "Popup/WinPopup", true, Next());
        EXPECT_EQ(continued, 1) << static_cast<int>(c.type);
        EXPECT_TRUE(world.ScreenPaths().empty());
        EXPECT_TRUE(world.Analytics().empty());
    }
    EXPECT_EQ(profile().GetSoftCurrency(), 0);
    // Had the -3 been applied, the balance would now be below zero.
    EXPECT_EQ(profile().GetHardCurrency(), 0);
    EXPECT_FALSE(brume::AdsManager::I()->IsAdsRemoved());
}

// For a custom reward the amount selects what is granted: 1 removes advertisements, while the 2 of
// the previous test does nothing. The continuation runs at once although a popup was requested,
// since no popup is there to run it later.
TEST_F(GameDataRewardsTest, TheCustomRewardOfOneRemovesAdvertisementsWithoutAPopup) {
    profile().ClaimReward(RewardType::CUSTOM, 1, "", "Popup/DailyRewardPopup", true, Next());
    EXPECT_TRUE(brume::AdsManager::I()->IsAdsRemoved());
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(world.ScreenPaths().empty());
}

TEST_F(GameDataRewardsTest, AHealthBoostGrantsNothingButIsShown) {
    // The serialized profile is compared as a whole, so a change to any saved field would show,
    // not just one to the currencies.
    const std::string before = profile().GetData();
    profile().ClaimReward(RewardType::HPBOOST, 5, "", "Popup/BoosterPopup", true, Next());
    EXPECT_EQ(profile().GetData(), before);
    ASSERT_EQ(world.ScreenPaths(), (Lines{"Popup/RewardPopup"}));
    EXPECT_EQ(Param<RewardData>(world.Screens()[0], 0), RewardData(RewardType::HPBOOST, 5));
}

TEST_F(GameDataRewardsTest, DiceAreAddedToTheDailyFreeRolls) {
    // Dice are held by the daily reward manager, not the profile. Starting from 2 tells adding
    // from overwriting: 2 + 3 gives 5, an overwrite would give 3.
    DailyRewardManager::I()->SetTimeFreeShakeDice(2);
    profile().ClaimReward(RewardType::DICE, 3, "", "Menu/DiceEventMenu", true, Next());
    EXPECT_EQ(DailyRewardManager::I()->TimeFreeShakeDice(), 5);
    ASSERT_EQ(world.ScreenPaths(), (Lines{"Popup/RewardPopup"}));
    EXPECT_EQ(Param<RewardData>(world.Screens()[0], 0), RewardData(RewardType::DICE, 3));
}

TEST_F(GameDataRewardsTest, AnUnknownRewardTypeIsLoggedAndStillShown) {
    // The claim has no grant for these values, yet it goes on to the popup after logging the
    // error.
    for (RewardType type : {RewardType::None, RewardType::LENGTH, static_cast<RewardType>(42)}) {
        // Without clearing, the error logged for the first type would satisfy the check for the
        // next ones.
        engine::Log::ClearCapture();
        world.ForgetReports();
        profile().ClaimReward(type, 1, "", "Menu/ShopMenu", true, Next());
        EXPECT_TRUE(engine::testkit::Logged(engine::LogLevel::Error, "Unsupport reward"));
        EXPECT_EQ(world.ScreenPaths(), (Lines{"Popup/RewardPopup"}));
    }
}

// --- Fighters as rewards --------------------------------------------------------------------------

TEST(GameDataFighterRewardTest, AFighterRewardIsReportedWithTheReasonOfItsScreenAndSelected) {
    // Pairs the screen path handed to the claim with the unlock reason analytics should show for
    // it.
    struct Case {
        const char* location;
        const char* reason;
    };
    const Case cases[] = {{"Popup/WinPopup", "STORY"},
                          {"Popup/DailyRewardPopup", "DAILY"},
                          {"Menu/DiceEventMenu", "DICE"},
                          {"Menu/ShopMenu", "REWARD"}};
    for (const Case& c : cases) {
        // A fighter is reported only when it is newly unlocked, so each case needs a world where
        // 12 is still locked; in a shared one the second case would report nothing.
        World fresh;
        GameData& granted = fresh.Load();
        // The selection is a static of the game manager. Setting it to 8 first proves that the
        // claim moved it to 12.
        GameManager::P1FighterID = {8};
        // For a fighter reward the amount is the fighter's id, so 12 means fighter 12, not twelve
        // of something.
        granted.ClaimReward(RewardType::CHARACTER, 12, "", c.location, true, {});
        EXPECT_EQ(fresh.Analytics(), (Lines{"UNLOCK_HEROES_DETAIL(id=12, type=" + std::string(c.reason) + ")",
                                            "UNLOCK_HEROES(value=1)"}))
            << c.location;
        EXPECT_TRUE(granted.IsUnlockedFighter(12));
        EXPECT_EQ(GameManager::P1FighterID, (std::vector<std::int32_t>{12}));
        EXPECT_EQ(granted.LastSelectFighter(), (std::vector<std::int32_t>{12}));
        ASSERT_EQ(fresh.ScreenPaths(), (Lines{"Popup/RewardPopup"}));
        EXPECT_EQ(Param<RewardData>(fresh.Screens()[0], 0), RewardData(RewardType::CHARACTER, 12));
    }
}

// Fighter 8 is free, so a new profile already owns it. The grant then reports no unlock but still
// moves the selection from 12 to 8, both in the game manager and in the profile.
TEST_F(GameDataRewardsTest, AnOwnedFighterGrantedAgainIsStillSelected) {
    GameManager::P1FighterID = {12};
    profile().ClaimReward(RewardType::CHARACTER, 8, "", "Menu/ShopMenu", false, Next());
    EXPECT_TRUE(world.Analytics().empty());
    EXPECT_EQ(GameManager::P1FighterID, (std::vector<std::int32_t>{8}));
    EXPECT_EQ(profile().LastSelectFighter(), (std::vector<std::int32_t>{8}));
    EXPECT_EQ(continued, 1);
}

TEST_F(GameDataRewardsTest, SelectingAGrantedFighterWorksBeforeTheGameManagerMadeItsSlots) {
    // States the precondition: with no slots yet, writing to the first one would be out of range,
    // so the selection has to create the slot itself.
    ASSERT_TRUE(GameManager::P1FighterID.empty());
    profile().ClaimReward(RewardType::CHARACTER, 12, "", "Menu/ShopMenu", false, {});
    EXPECT_EQ(GameManager::P1FighterID, (std::vector<std::int32_t>{12}));
}

// The skin name is looked up in the fighter's own table. For 12 the skins are Default, Blue,
// SkinMask and Winter, so "Blue" is index 1: it becomes owned beside the default and is worn, with
// no hat shown.
TEST_F(GameDataRewardsTest, ANamedSkinComesWithTheFighterEquipped) {
    profile().ClaimReward(RewardType::CHARACTER, 12, "", "Popup/WinPopup", true, {}, "Blue");
    EXPECT_EQ(*profile().GetListStatusSkin(12), Flags({true, true, false, false}));
    EXPECT_EQ(profile().GetCharacterSkin(12), 1);
    EXPECT_FALSE(profile().GetCharacterActiveSkinMask(12));
    EXPECT_EQ(Param<std::string>(world.Screens().at(0), 2), "Blue");
}

// A name not found among the skins can be a hat. "Horns" is hat 1 of fighter 12, and hats show on
// the skin named SkinMask, index 2, so the grant owns and equips skin 2, hat 1 and the hat flag
// together. Hat 0 stays locked.
TEST_F(GameDataRewardsTest, ANamedHatIsWornOnTheSkinThatCarriesHats) {
    profile().ClaimReward(RewardType::CHARACTER, 12, "", "Popup/WinPopup", true, {}, "Horns");
    EXPECT_EQ(*profile().GetListStatusSkin(12), Flags({true, false, true, false}));
    EXPECT_EQ(profile().GetCharacterSkin(12), 2);
    EXPECT_EQ(*profile().GetListStatusSkinMask(12), Flags({false, true}));
    EXPECT_EQ(profile().GetCharacterSkinMask(12), 1);
    EXPECT_TRUE(profile().GetCharacterActiveSkinMask(12));
}

TEST_F(GameDataRewardsTest, ANameThatIsNeitherSkinNorHatGrantsOnlyTheFighter) {
    engine::Log::ClearCapture();
    // "Golden" matches neither list of fighter 12, so the fighter arrives with its default skin
    // only and the warning quotes the name.
    profile().ClaimReward(RewardType::CHARACTER, 12, "", "Popup/WinPopup", true, {}, "Golden");
    EXPECT_TRUE(profile().IsUnlockedFighter(12));
    EXPECT_EQ(*profile().GetListStatusSkin(12), Flags({true, false, false, false}));
    EXPECT_EQ(*profile().GetListStatusSkinMask(12), Flags({false, false}));
    EXPECT_TRUE(engine::testkit::Logged(engine::LogLevel::Warning, "'Golden'"));
    // "None" is the tables' word for no skin.
    engine::Log::ClearCapture();
    // Uses fighter 20, still locked here, so this is a first grant too. The log was cleared just
    // before, or the warning about "Golden" would fail the last check.
    profile().ClaimReward(RewardType::CHARACTER, 20, "", "Popup/WinPopup", true, {}, "None");
    EXPECT_EQ(*profile().GetListStatusSkin(20), Flags({true, false, false}));
    EXPECT_TRUE(engine::testkit::NotLogged(engine::LogLevel::Warning));
}

// --- Advertisement unlocks ------------------------------------------------------------------------

TEST_F(GameDataRewardsTest, AdvertisementsUnlockAFighterOnceTheyReachItsPrice) {
    // Fighter 12 costs 5 advertisements, so the first four only count up. Their continuations are
    // dropped without running, which the later check for 0 relies on.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(profile().AddAdsUnlockProgress(12, "Menu/ChooseFighterMenu", Next()));
    EXPECT_FALSE(profile().IsUnlockedFighter(12));
    EXPECT_TRUE(world.ScreenPaths().empty());

    // The fifth view reaches the price and grants the fighter through the reward popup, which
    // takes over this call's continuation.
    EXPECT_TRUE(profile().AddAdsUnlockProgress(12, "Menu/ChooseFighterMenu", Next()));
    EXPECT_TRUE(profile().IsUnlockedFighter(12));
    EXPECT_EQ(profile().GetAdsUnlockProgress(12), 5);  // not reset by the grant
    ASSERT_EQ(world.ScreenPaths(), (Lines{"Popup/RewardPopup"}));
    EXPECT_EQ(Param<RewardData>(world.Screens()[0], 0), RewardData(RewardType::CHARACTER, 12));
    EXPECT_EQ(continued, 0);
    ClosePopup(world.Screens()[0]);
    EXPECT_EQ(continued, 1);
}

TEST_F(GameDataRewardsTest, AdvertisementsCountTowardTheAdvertisementPriceWhicheverPairItIs) {
    // Fighter 20: 500 gold first, 3 advertisements second.
    EXPECT_FALSE(profile().AddAdsUnlockProgress(20, "Menu/FusionMenu", {}));
    EXPECT_FALSE(profile().AddAdsUnlockProgress(20, "Menu/FusionMenu", {}));
    // The third view meets the second price of 3. Counting against the first price would leave the
    // fighter locked, as 3 is far below 500.
    EXPECT_TRUE(profile().AddAdsUnlockProgress(20, "Menu/FusionMenu", {}));
    EXPECT_TRUE(profile().IsUnlockedFighter(20));
}

TEST_F(GameDataRewardsTest, AFighterWithoutAnAdvertisementPriceIsNeverGrantedByAdvertisements) {
    engine::Log::ClearCapture();
    // Fighter 30 costs 100 diamonds. Going to 150 passes that number, so a comparison that ignored
    // the currency would unlock the fighter and fail here.
    for (int i = 0; i < 150; ++i)
        EXPECT_FALSE(profile().AddAdsUnlockProgress(30, "Menu/ChooseFighterMenu", {}));
    EXPECT_FALSE(profile().IsUnlockedFighter(30));
    EXPECT_EQ(profile().GetAdsUnlockProgress(30), 150);
    EXPECT_TRUE(engine::testkit::Logged(engine::LogLevel::Warning, "no advertisement price"));
    // Progress is kept per fighter: the 150 views for 30 leave 12 at zero.
    EXPECT_EQ(profile().GetAdsUnlockProgress(12), 0);
}

// --- Packs and their advertisement promotion -----------------------------------------------------

// The ads-pack feature on, with packs priced in advertisements.
class GameDataPacksTest : public GameDataRewardsTest {
protected:
    // Runs after the base constructor, so the world and profile already exist when the
    // configuration is filled in. Tests then change single entries to take away one condition at a
    // time.
    GameDataPacksTest() {
        GameRemoteConfig* remote = GameRemoteConfig::I();
        remote->AdsPackFeatureAvailable = true;
        remote->AdsPackAvailableDay = 3;
        remote->AdsPackHourLimit = 48;
        // The price table is optional and has to be created before prices are set in it; a claim
        // must also cope with its absence.
        remote->AdsPackPrice.emplace();
        remote->AdsPackPrice->Set("starterpack", 5);
        remote->AdsPackPrice->Set("skinpack", 1);
        // The number beside "character" is a fighter id, as in a direct claim, while the one
        // beside "gold" is an amount.
        Offer("starterpack", {{"character", 12}, {"gold", 500}, {"doublegold", 1}, {"removeads", 1}});
        Offer("skinpack", {{"allskin", 1}, {"battlepass", 1}});
        // Each firing of the event is recorded as the line "packs()", so tests can check both that
        // a claim announced itself and that it did so once.
        events.Watch(brume::IAPManager::EventOnIAPPackRefreshed, "packs");
    }

    // Puts a pack on sale and lists it as not yet owned. Both entries matter: a name missing from
    // the owned list is refused, which differs from being listed with false.
    static void Offer(const std::string& name, std::vector<brume::RewardInfo> rewards) {
        auto product = std::make_shared<brume::PackageInfo>();
        product->PackageName = name;
        product->Rewards = std::move(rewards);
        GameIAP::I()->mActivePackages.Set(name, brume::ActivePackageInfo{product});
        GameIAP::I()->IAPPackOwnedList.Set(name, false);
    }

    // The daily state on its `played`-th day since the first start, today.
    void PlayedDays(std::int32_t played) {
        // The day of the year comes from the world's fake clock, so the state belongs to the day
        // the test believes it is.
        DailyRewardManager::I()->SetData("{\"CurrentDay\":" + std::to_string(world.Now().dayOfYear()) +
                                         ",\"PlayedDate\":" + std::to_string(played) + "}");
    }

    void Watch(const std::string& pack, int times) {
        for (int i = 0; i < times; ++i) profile().OnWatchAdsPromoPack(pack);
    }

    engine::testkit::EventRecorder events;
};

// The promotion becomes available on played day 3 and lasts 48 hours. RecheckAdPack moves it from
// waiting to started to ended, whereas IsAdsPromoRunning only answers for the present moment.
TEST_F(GameDataPacksTest, ThePromotionStartsOnItsDayAndEndsAfterItsHours) {
    PlayedDays(2);
    profile().RecheckAdPack();
    EXPECT_FALSE(profile().PromoAdsPackProgress().started);
    EXPECT_FALSE(profile().IsAdsPromoRunning());

    PlayedDays(3);
    const engine::DateTime start = world.Now();
    profile().RecheckAdPack();
    EXPECT_TRUE(profile().PromoAdsPackProgress().started);
    EXPECT_EQ(profile().PromoAdsPackProgress().startTime, start.ToFileTime());
    EXPECT_TRUE(profile().IsAdsPromoRunning());

    // One second short of 48 hours it still runs; the next second, exactly 48 hours after the
    // start, is already outside.
    world.AdvanceClock(48 * 3600 - 1);
    profile().RecheckAdPack();
    EXPECT_TRUE(profile().IsAdsPromoRunning());
    world.AdvanceClock(1);
    // The clock alone makes this false, before any recheck. The ended flag is set only by the
    // RecheckAdPack that follows.
    EXPECT_FALSE(profile().IsAdsPromoRunning());
    profile().RecheckAdPack();
    EXPECT_TRUE(profile().PromoAdsPackProgress().ended);

    // It never starts again.
    world.AdvanceClock(-72 * 3600);
    // Going back 72 hours lands 24 hours before the start, where the 48 hours look unspent. Only
    // the stored ended flag can keep the promotion off now.
    profile().RecheckAdPack();
    EXPECT_FALSE(profile().IsAdsPromoRunning());
}

TEST_F(GameDataPacksTest, ThePromotionWaitsWhileTheFeatureIsOff) {
    GameRemoteConfig::I()->AdsPackFeatureAvailable = false;
    // Day 10 is well past the starting day, which leaves the switched-off feature as the sole
    // reason to wait.
    PlayedDays(10);
    profile().RecheckAdPack();
    EXPECT_FALSE(profile().PromoAdsPackProgress().started);
}

TEST_F(GameDataPacksTest, APackIsGrantedOnlyOnceItsAdvertisementPriceIsWatched) {
    // Four views against a price of 5. The refused claim must leave the count alone, so that one
    // more view completes it.
    Watch("starterpack", 4);
    EXPECT_FALSE(profile().ClaimAdsPromoPack("starterpack", "Menu/ShopMenu"));
    EXPECT_EQ(profile().GetAdsPromoPackWatched("starterpack"), 4);
    EXPECT_FALSE(profile().IsUnlockedFighter(12));

    Watch("starterpack", 1);
    EXPECT_TRUE(profile().ClaimAdsPromoPack("starterpack", "Menu/ShopMenu"));
    // A successful claim spends the views, counts as one purchase of the pack and announces the
    // refresh once.
    EXPECT_EQ(profile().GetAdsPromoPackWatched("starterpack"), 0);
    EXPECT_EQ(profile().GetPurchaseTime("starterpack"), 1);
    EXPECT_EQ(events.lines(), (Lines{"packs()"}));

    // The fighter with its skin 1, the flags; gold is the caller's to grant.
    EXPECT_TRUE(profile().IsUnlockedFighter(12));
    EXPECT_EQ(profile().GetCharacterSkin(12), 1);
    EXPECT_EQ(world.Analytics(),
              (Lines{"UNLOCK_HEROES_DETAIL(id=12, type=IAP_PACK)", "UNLOCK_HEROES(value=1)"}));
    EXPECT_TRUE(GameIAP::I()->mSaveData.DoubleGold);
    // The double gold flag lives in the purchase service's own save data, which must be marked
    // changed for it to be saved.
    EXPECT_TRUE(GameIAP::I()->DataChanged());
    EXPECT_TRUE(brume::AdsManager::I()->IsAdsRemoved());
    EXPECT_EQ(profile().GetSoftCurrency(), 0);
}

TEST_F(GameDataPacksTest, TheAllSkinsPackOwnsEverySkinAndHatAndWearsTheLastOnes) {
    Watch("skinpack", 1);
    // Unlocked before the claim so that the pack finds progress to update for a fighter beyond the
    // free ones.
    profile().UnlockFighter(12, FighterUnlockReason::ADS);
    EXPECT_TRUE(profile().ClaimAdsPromoPack("skinpack", "Menu/ShopMenu"));

    EXPECT_TRUE(profile().IsUnlockAllSkin());
    EXPECT_TRUE(GameIAP::I()->BattlePassOffer());
    EXPECT_EQ(*profile().GetListStatusSkin(1), Flags({true, true, true, true}));
    EXPECT_EQ(*profile().GetListStatusSkinMask(1), Flags({true, true}));
    // The last entries are worn: skin index 3 of four and hat index 1 of two. Fighter 8 has only
    // two skins, so its last is index 1.
    EXPECT_EQ(profile().GetCharacterSkin(1), 3);
    EXPECT_EQ(profile().GetCharacterSkinMask(1), 1);
    EXPECT_TRUE(profile().GetCharacterActiveSkinMask(1));
    EXPECT_EQ(profile().GetCharacterSkin(8), 1);
    EXPECT_FALSE(profile().GetCharacterActiveSkinMask(8));  // no hats to show
    EXPECT_EQ(profile().GetCharacterSkin(12), 3);
    // A fighter not yet met gets its looks when it is unlocked.
    EXPECT_EQ(profile().FindCharacterProgress(30), nullptr);
    // The pack leaves a lasting flag that later unlocks consult: fighter 30 had no progress during
    // the claim, yet owns all three skins as soon as it is unlocked.
    profile().UnlockFighter(30, FighterUnlockReason::DIAMOND);
    EXPECT_EQ(*profile().GetListStatusSkin(30), Flags({true, true, true}));
}

TEST_F(GameDataPacksTest, APackThatCannotBeEarnedKeepsItsWatchedCount) {
    // Nine views are more than the price of 5, so a refusal cannot come from too few of them.
    Watch("starterpack", 9);
    GameIAP::I()->IAPPackOwnedList.Remove("starterpack");
    EXPECT_FALSE(profile().ClaimAdsPromoPack("starterpack", "Menu/ShopMenu"));  // not in the owned list

    // Puts back the entry removed above, so that the missing price is what refuses the next claim.
    GameIAP::I()->IAPPackOwnedList.Set("starterpack", false);
    GameRemoteConfig::I()->AdsPackPrice->Remove("starterpack");
    EXPECT_FALSE(profile().ClaimAdsPromoPack("starterpack", "Menu/ShopMenu"));  // no price

    GameRemoteConfig::I()->AdsPackPrice.reset();
    EXPECT_FALSE(profile().ClaimAdsPromoPack("starterpack", "Menu/ShopMenu"));  // no prices at all

    Watch("ghostpack", 9);
    GameIAP::I()->IAPPackOwnedList.Set("ghostpack", false);
    EXPECT_FALSE(profile().ClaimAdsPromoPack("ghostpack", "Menu/ShopMenu"));  // not on sale

    // No refusal may spend views, count a purchase or fire the event.
    EXPECT_EQ(profile().GetAdsPromoPackWatched("starterpack"), 9);
    EXPECT_EQ(profile().GetPurchaseTime("starterpack"), 0);
    EXPECT_TRUE(events.empty());
}

// True here means that the player has the pack, not that this call granted it. The views would
// have been enough, yet they stay at 5 and fighter 12 stays locked.
TEST_F(GameDataPacksTest, AnOwnedPackAnswersTrueAndGrantsNothing) {
    GameIAP::I()->IAPPackOwnedList.Set("starterpack", true);
    Watch("starterpack", 5);
    EXPECT_TRUE(profile().ClaimAdsPromoPack("starterpack", "Menu/ShopMenu"));
    EXPECT_FALSE(profile().IsUnlockedFighter(12));
    EXPECT_EQ(profile().GetAdsPromoPackWatched("starterpack"), 5);
    EXPECT_TRUE(events.empty());
}

// Counting goes by name alone and does not need the pack to be on sale: neither name was offered
// by the fixture.
TEST_F(GameDataPacksTest, PurchasesAreCountedPerPack) {
    EXPECT_EQ(profile().GetPurchaseTime("goldpack1"), 0);
    profile().PurchasePackage("goldpack1");
    profile().PurchasePackage("goldpack1");
    profile().PurchasePackage("removeads");
    EXPECT_EQ(profile().GetPurchaseTime("goldpack1"), 2);
    EXPECT_EQ(profile().GetPurchaseTime("removeads"), 1);
}

}  // namespace
}  // namespace game
