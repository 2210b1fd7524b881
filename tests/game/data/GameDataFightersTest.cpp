/*
 * Checks the player profile's currencies, fighters, skins and hats through the small test world. A
 * call on the profile is judged by the state it leaves, the events it raised, the analytics
 * reports it sent and the screens it opened, with events and reports compared as lines of text in
 * order. The profile creates a fighter's entry on some calls and not on others, so several tests
 * look at whether an entry exists. Tests that first earn gold or unlock something clear the
 * recorded reports, and where needed the events, before the call they examine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/testkit/EventRecorder.h"
#include "engine/testkit/Expect.h"
#include "game/data/GameData.h"
#include "game/data/GameDataTestWorld.h"
#include "game/services/GameIAP.h"

namespace game {
namespace {

using engine::testkit::EventRecorder;
using testing_world::Param;
using testing_world::World;
using Lines = std::vector<std::string>;

// Gives the comparison macros a complete vector: the commas of a bare braced list would be read as
// separate macro arguments.
std::vector<bool> Flags(std::initializer_list<bool> flags) { return flags; }

// A new profile in a small world, watching the profile's currency and unlock events.
class GameDataFightersTest : public testing::Test {
protected:
    // The profile is loaded before the events are watched, so nothing raised by loading gets
    // recorded. The changed mark is cleared last, which leaves it to the test's own calls. The
    // labels become the event lines, such as "gold()".
    GameDataFightersTest() {
        world.Load();
        events.Watch(GameData::EventOnSoftCurrencyChanged, "gold");
        events.Watch(GameData::EventOnHardCurrencyChanged, "diamonds");
        events.Watch(GameData::EventOnCharacterUnlocked, "unlocked");
        profile().SetDataChanged(false);
    }

    GameData& profile() { return world.profile(); }

    // Declared before the recorder, so it is built first and destroyed last.
    World world;
    EventRecorder events;
};

// --- Currencies -----------------------------------------------------------------------------------

TEST_F(GameDataFightersTest, EarningAndSpendingGoldRaisesTheEventAndReportsIt) {
    profile().AddSoftCurrency(100, "Popup/WinPopup");
    EXPECT_TRUE(profile().DataChanged());
    // The price equals the balance, which is enough to pay. The failure action fails the test if
    // it runs, so a paid spend must leave it alone.
    EXPECT_TRUE(
        profile().UseSoftCurrency(100, "Unlock Fighter by gold", [] { FAIL() << "the spend was refused"; }));

    EXPECT_EQ(profile().GetSoftCurrency(), 0);
    EXPECT_EQ(events.lines(), (Lines{"gold()", "gold()"}));
    EXPECT_EQ(world.Analytics(),
              (Lines{"earn_virtual_currency(virtual_currency_name=GOLD, value=100, reason=Popup/WinPopup)",
                     "spend_virtual_currency(virtual_currency_name=GOLD, value=100, item_name=Unlock Fighter "
                     "by gold)"}));
}

TEST_F(GameDataFightersTest, EarningAndSpendingDiamondsRaisesTheirOwnEventAndReportsThem) {
    profile().AddHardCurrency(30, "Cheat");
    // An empty failure action is accepted. 30 - 12 leaves 18, and the gold balance stays apart
    // from the diamonds.
    EXPECT_TRUE(profile().UseHardCurrency(12, "Menu/ShopMenu", {}));

    EXPECT_EQ(profile().GetHardCurrency(), 18);
    EXPECT_EQ(profile().GetSoftCurrency(), 0);
    EXPECT_EQ(events.lines(), (Lines{"diamonds()", "diamonds()"}));
    EXPECT_EQ(
        world.Analytics(),
        (Lines{"earn_virtual_currency(virtual_currency_name=DIAMOND, value=30, reason=Cheat)",
               "spend_virtual_currency(virtual_currency_name=DIAMOND, value=12, item_name=Menu/ShopMenu)"}));
}

TEST_F(GameDataFightersTest, ARefusedSpendRunsItsFailureActionAndChangesNothing) {
    profile().AddSoftCurrency(100, "Cheat");
    profile().AddHardCurrency(5, "Cheat");
    // Earning the starting balances marks the profile and leaves events and reports behind. They
    // are cleared here so that a trace found below can only come from a refused spend.
    profile().SetDataChanged(false);
    events.Clear();
    world.ForgetReports();

    int failures = 0;
    // Both prices are one above the balance, 101 against 100 and 6 against 5.
    EXPECT_FALSE(profile().UseSoftCurrency(101, "Upgrade Level Fighter", [&] { ++failures; }));
    EXPECT_FALSE(profile().UseHardCurrency(6, "Menu/ShopMenu", [&] { ++failures; }));
    // A refusal without an action is just the false result; failures stays at 2.
    EXPECT_FALSE(profile().UseSoftCurrency(101, "no action given", {}));

    EXPECT_EQ(failures, 2);
    EXPECT_EQ(profile().GetSoftCurrency(), 100);
    EXPECT_EQ(profile().GetHardCurrency(), 5);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(world.Analytics().empty());
    EXPECT_FALSE(profile().DataChanged());
}

TEST_F(GameDataFightersTest, ANegativeAmountMovesTheBalanceTheOtherWayAndIsReportedAsGiven) {
    profile().AddSoftCurrency(200, "Cheat");
    world.ForgetReports();
    // Adding -50 takes 200 down to 150, and spending -10 brings it up to 160. The reports keep the
    // sign and stay of the earn and spend kind that was called.
    profile().AddSoftCurrency(-50, "Cheat");
    EXPECT_EQ(profile().GetSoftCurrency(), 150);
    EXPECT_TRUE(profile().UseSoftCurrency(-10, "refund", {}));
    EXPECT_EQ(profile().GetSoftCurrency(), 160);
    EXPECT_EQ(world.Analytics(),
              (Lines{"earn_virtual_currency(virtual_currency_name=GOLD, value=-50, reason=Cheat)",
                     "spend_virtual_currency(virtual_currency_name=GOLD, value=-10, item_name=refund)"}));
}

TEST(GameDataCurrencyTest, BalancesStopAtTheEndsOfTheirRangeInsteadOfWrapping) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t start;
        std::int32_t add;
        std::int32_t expected;
    };
    // The first case would pass the top by 5 and the third would pass the bottom by 5; both stop
    // at the limit. -1 plus the lowest value misses the range by just one, and 100 + 23 shows that
    // ordinary sums are untouched.
    const Case cases[] = {
        {kMax - 5, 10, kMax}, {kMax, kMax, kMax}, {kMin + 5, -10, kMin}, {-1, kMin, kMin}, {100, 23, 123},
    };
    for (const Case& c : cases) {
        // A new world for each case starts both balances at zero, so the first addition sets the
        // start value exactly.
        World world;
        GameData& profile = world.Load();
        profile.AddSoftCurrency(c.start, "start");
        profile.AddHardCurrency(c.start, "start");
        profile.AddSoftCurrency(c.add, "more");
        profile.AddHardCurrency(c.add, "more");
        EXPECT_EQ(profile.GetSoftCurrency(), c.expected) << c.start << " + " << c.add;
        EXPECT_EQ(profile.GetHardCurrency(), c.expected) << c.start << " + " << c.add;
    }
    // Spending a negative price from the top of the range pays nothing more.
    World world;
    GameData& profile = world.Load();
    profile.AddSoftCurrency(kMax, "start");
    // The lowest value has no positive counterpart in 32 bits, so the sum cannot be reached by
    // simply negating the price. The spend succeeds and the balance stays at the top.
    EXPECT_TRUE(profile.UseSoftCurrency(kMin, "refund", {}));
    EXPECT_EQ(profile.GetSoftCurrency(), kMax);
}

// --- Fighters -------------------------------------------------------------------------------------

TEST_F(GameDataFightersTest, UnlockingAFighterOwnsItsBasicLookAndPadsItsFlags) {
    EXPECT_TRUE(profile().UnlockFighter(12, FighterUnlockReason::ADS, "Menu/ChooseFighterMenu"));

    const CharacterSaveInfo& progress = *profile().FindCharacterProgress(12);
    // An unlocked fighter starts at level 1; 0 is the level of a locked one. The flag lists take
    // their lengths from the fighter's four skins and two hats.
    EXPECT_EQ(progress.CurrentLevel(), 1);
    EXPECT_EQ(progress.StatusSkin(), Flags({true, false, false, false}));
    EXPECT_EQ(progress.CurrentSkin(), 0);
    EXPECT_EQ(progress.StatusSkinMask(), Flags({false, false}));
    EXPECT_FALSE(progress.GetIsActiveSkinMask());
    EXPECT_EQ(events.lines(), (Lines{"unlocked()"}));
    // One unlock sends two reports, the detailed one with fighter and reason first and the plain
    // count after it.
    EXPECT_EQ(world.Analytics(), (Lines{"UNLOCK_HEROES_DETAIL(id=12, type=ADS)", "UNLOCK_HEROES(value=1)"}));
    EXPECT_TRUE(profile().DataChanged());

    events.Clear();
    world.ForgetReports();
    // A fighter already owned gives false even with another reason, and raises and reports
    // nothing.
    EXPECT_FALSE(profile().UnlockFighter(12, FighterUnlockReason::GOLD));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(world.Analytics().empty());
}

TEST_F(GameDataFightersTest, UnlockingWithEverySkinOwnedOwnsAllOfTheNewFightersLooks) {
    // This state has to be set before the unlock, which reads it when it fills the new fighter's
    // flags.
    profile().SetIsUnlockAllSkin(true);
    EXPECT_TRUE(profile().UnlockFighter(12, FighterUnlockReason::IAP_PACK));
    EXPECT_EQ(profile().FindCharacterProgress(12)->StatusSkin(), Flags({true, true, true, true}));
    EXPECT_EQ(profile().FindCharacterProgress(12)->StatusSkinMask(), Flags({true, true}));
}

TEST_F(GameDataFightersTest, AFighterWithoutATableRowIsNeitherUnlockedNorUpgraded) {
    // Enough gold for the price, so the refusal below cannot come from the balance.
    profile().AddSoftCurrency(1000, "Cheat");
    world.ForgetReports();
    EXPECT_FALSE(profile().UnlockFighter(99, FighterUnlockReason::GOLD));
    profile().UpgradeLevelFighter(99, 100, [] { FAIL() << "no upgrade without a row"; });
    EXPECT_EQ(profile().GetSoftCurrency(), 1000);
    // Unlike a locked fighter, one without a table row is refused without a popup.
    EXPECT_TRUE(world.ScreenPaths().empty());
    // Asking about it still makes a locked entry, as for any identifier.
    EXPECT_EQ(profile().GetLevelFighter(99), 0);
    EXPECT_NE(profile().FindCharacterProgress(99), nullptr);
}

TEST_F(GameDataFightersTest, UpgradesRaiseTheLevelForGoldUpToEight) {
    // Covers nine upgrades at 100 each, so no call fails for lack of gold.
    profile().AddSoftCurrency(10000, "Cheat");
    world.ForgetReports();
    int callbacks = 0;
    for (int i = 0; i < 9; ++i) profile().UpgradeLevelFighter(1, 100, [&] { ++callbacks; });

    EXPECT_EQ(profile().GetLevelFighter(1), 8);
    // Refusing a fighter at level 8 is the caller's part: the ninth call still charged.
    EXPECT_EQ(callbacks, 9);
    EXPECT_EQ(profile().GetSoftCurrency(), 10000 - 900);
    const Lines reports = world.Analytics();
    // Each paid call sends three reports: the spend, the detail and the count. Nine calls make 27.
    ASSERT_EQ(reports.size(), 27u);
    EXPECT_EQ(
        reports[0],
        "spend_virtual_currency(virtual_currency_name=GOLD, value=100, item_name=Upgrade Level Fighter)");
    EXPECT_EQ(reports[1], "HEROES_UPGRADE_DETAIL(id=1, level=2, Gold_spend=100)");
    EXPECT_EQ(reports[2], "HEROES_UPGRADE(value=1)");
    // The detail of call n sits at 3 * (n - 1) + 1, so 19 belongs to the seventh call, which
    // raises level 7 to 8.
    EXPECT_EQ(reports[19], "HEROES_UPGRADE_DETAIL(id=1, level=8, Gold_spend=100)");
}

TEST_F(GameDataFightersTest, AnUpgradeWithoutEnoughGoldOpensTheGoldPopupAndKeepsTheLevel) {
    // One gold short of the price. The callback stands for a paid upgrade, so it must not run.
    profile().AddSoftCurrency(99, "Cheat");
    world.ForgetReports();
    profile().UpgradeLevelFighter(1, 100, [] { FAIL() << "not paid"; });

    EXPECT_EQ(profile().GetLevelFighter(1), 1);
    EXPECT_EQ(profile().GetSoftCurrency(), 99);
    EXPECT_EQ(world.ScreenPaths(), (Lines{"Popup/NotCoinPopup"}));
    EXPECT_TRUE(world.Analytics().empty());
}

TEST_F(GameDataFightersTest, UpgradingALockedFighterOnlyExplainsWhy) {
    // With plenty of gold, the popup shows that the lock is checked before the payment.
    profile().AddSoftCurrency(1000, "Cheat");
    world.ForgetReports();
    profile().UpgradeLevelFighter(12, 100, [] { FAIL() << "locked"; });

    ASSERT_EQ(world.ScreenPaths(), (Lines{"Popup/MessagePopup"}));
    const auto& message = world.Screens()[0];
    EXPECT_EQ(Param<std::string>(message, 0), "Character Is Locked");
    EXPECT_EQ(Param<std::string>(message, 1), "You must unlock this character!");
    // The third parameter is passed along without a value; at() also fails the test if it is
    // absent.
    EXPECT_FALSE(message.params.at(2).has_value());
    EXPECT_EQ(profile().GetSoftCurrency(), 1000);
    EXPECT_EQ(profile().GetLevelFighter(12), 0);
}

// --- Skins and hats -----------------------------------------------------------------------------

TEST_F(GameDataFightersTest, ReadingSkinsNeverCreatesAnEntryButAskingAboutTheFighterDoes) {
    // For a fighter without an entry the readers answer with neutral values: null, 0 or false.
    // Callers must be ready for a null list.
    EXPECT_EQ(profile().GetListStatusSkin(12), nullptr);
    EXPECT_EQ(profile().GetCharacterSkin(12), 0);
    EXPECT_FALSE(profile().IsUnlockSkin(12, 0));
    EXPECT_FALSE(profile().GetCharacterActiveSkinMask(12));
    EXPECT_EQ(profile().GetCounterSkinAds(12), 0);
    // Has to come before the next question, which creates the entry while still answering that the
    // fighter is locked.
    EXPECT_EQ(profile().FindCharacterProgress(12), nullptr);

    EXPECT_FALSE(profile().IsUnlockedFighter(12));
    EXPECT_NE(profile().GetListStatusSkin(12), nullptr);
}

TEST_F(GameDataFightersTest, OnlyAFighterWithAChoiceOfSkinsOwnsOne) {
    // Fighter 8 owns its basic skin and one more; a fighter with the basic skin alone owns none.
    EXPECT_TRUE(profile().IsUnlockSkin(8, 0));
    EXPECT_FALSE(profile().IsUnlockSkin(8, 1));
    // An index beyond the list is answered with false.
    EXPECT_FALSE(profile().IsUnlockSkin(8, 5));
    // The table is replaced by one fighter with a single skin and no hats. After the unlock its
    // basic look is in use, yet with nothing to choose from it does not count as an unlocked skin.
    World::InstallRoster({testing_world::Fighter(40, CurrencyType::GOLD, 0, {"Default"}, {})});
    profile().UnlockFighter(40, FighterUnlockReason::FREE);
    EXPECT_FALSE(profile().IsUnlockSkin(40, 0));
}

TEST_F(GameDataFightersTest, UnlockingASkinEquipsItHidesTheHatAndReportsOnlyTheFirstTime) {
    // The hat is shown first, so that the skin unlock below has something to hide.
    profile().UnlockSkinMask(1, 1, "Menu/SkinMenu");
    ASSERT_TRUE(profile().GetCharacterActiveSkinMask(1));

    profile().UnlockSkin(1, 2, "Menu/SkinMenu");
    EXPECT_EQ(profile().GetCharacterSkin(1), 2);
    EXPECT_TRUE(profile().IsUnlockSkin(1, 2));
    EXPECT_FALSE(profile().GetCharacterActiveSkinMask(1));

    // Going back to the basic skin makes the second unlock visible: the flags do not change, but
    // skin 2 is worn again.
    profile().SetCharacterSkin(1, 0);
    profile().UnlockSkin(1, 2, "Menu/SkinMenu");  // owned already: equips again
    EXPECT_EQ(profile().GetCharacterSkin(1), 2);
    EXPECT_EQ(*profile().GetListStatusSkin(1), Flags({true, false, true, false}));
}

TEST_F(GameDataFightersTest, EquippingNeedsOwnershipAndLeavesTheHatAsItWas) {
    profile().SetCharacterSkin(1, 1);  // not owned
    EXPECT_EQ(profile().GetCharacterSkin(1), 0);
    profile().SetCharacterSkinMask(1, 0);  // not owned
    EXPECT_EQ(profile().GetCharacterSkinMask(1), 0);
    // Index 7 is past the four skins. As with a skin that is not owned, the call is ignored and
    // the worn skin stays.
    profile().SetCharacterSkin(1, 7);  // beyond the list
    EXPECT_EQ(profile().GetCharacterSkin(1), 0);

    // The order matters: unlocking a skin hides the hat, so the hats are unlocked after it. That
    // leaves the hat shown, and the plain equip calls that follow must not hide it.
    profile().UnlockSkin(1, 1, "Menu/SkinMenu");
    profile().UnlockSkinMask(1, 0, "Menu/SkinMenu");
    profile().UnlockSkinMask(1, 1, "Menu/SkinMenu");
    profile().SetCharacterSkin(1, 0);
    profile().SetCharacterSkinMask(1, 0);
    EXPECT_EQ(profile().GetCharacterSkin(1), 0);
    EXPECT_EQ(profile().GetCharacterSkinMask(1), 0);
    EXPECT_TRUE(profile().GetCharacterActiveSkinMask(1));
}

TEST_F(GameDataFightersTest, UnlockingAnOwnedHatEquipsAndShowsIt) {
    profile().UnlockSkinMask(1, 0, "Menu/SkinMenu");
    profile().UnlockSkinMask(1, 1, "Menu/SkinMenu");
    // Hidden on purpose, with hat 1 equipped, so that unlocking hat 0 again has to change both the
    // choice and the visibility.
    profile().SetCharacterActiveSkinMask(1, false);

    profile().UnlockSkinMask(1, 0, "Menu/SkinMenu");
    EXPECT_EQ(profile().GetCharacterSkinMask(1), 0);
    EXPECT_TRUE(profile().GetCharacterActiveSkinMask(1));
    EXPECT_TRUE(profile().IsUnlockSkinMask(1, 1));
    EXPECT_FALSE(profile().IsUnlockSkinMask(8, 0));  // no hats at all
}

TEST_F(GameDataFightersTest, OwningEverySkinAndHatOfEveryFighterSetsTheAllSkinsState) {
    auto ownEverything = [&](std::int32_t id) {
        profile().UnlockFighter(id, FighterUnlockReason::CHEAT);
        // The lists are null until the fighter has an entry, so the unlock comes first. Its result
        // is ignored, because a fighter owned from the start gives false.
        const auto skins = static_cast<std::int32_t>(profile().GetListStatusSkin(id)->size());
        const auto hats = static_cast<std::int32_t>(profile().GetListStatusSkinMask(id)->size());
        for (std::int32_t i = 0; i < skins; ++i) profile().UnlockSkin(id, i, "cheat");
        for (std::int32_t i = 0; i < hats; ++i) profile().UnlockSkinMask(id, i, "cheat");
    };
    // Four of the five fighters in the table are complete here, which is not enough for the state.
    for (std::int32_t id : {1, 8, 12, 20}) ownEverything(id);
    EXPECT_FALSE(profile().IsUnlockAllSkin());

    // The last item of the fifth fighter completes the collection. The profile then also enters
    // the skin pack in the shop's list of owned packs.
    ownEverything(30);
    EXPECT_TRUE(profile().IsUnlockAllSkin());
    EXPECT_TRUE(GameIAP::I()->IAPPackOwnedList.Get("allskinpack", false));
}

TEST_F(GameDataFightersTest, TheSkinAdvertisementCounterBelongsToAFighterWithAnEntry) {
    profile().AddCounterSkinAds(1);
    profile().AddCounterSkinAds(1);
    // Counting for a fighter without an entry is dropped and does not create one, so its count
    // still reads 0.
    profile().AddCounterSkinAds(12);  // no entry: nothing
    EXPECT_EQ(profile().GetCounterSkinAds(1), 2);
    EXPECT_EQ(profile().GetCounterSkinAds(12), 0);
    EXPECT_EQ(profile().FindCharacterProgress(12), nullptr);
}

}  // namespace
}  // namespace game
