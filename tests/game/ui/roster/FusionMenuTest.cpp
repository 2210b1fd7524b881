// The fusion screen over the main menu's roster world: the grid, the two slots and what they show,
// buying the active slot's fighter with gold or advertisements, Fuse, and the ways out.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Ui.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/RegisterGameTypes.h"
#include "game/ui/events/RewardPopup.h"
#include "game/ui/roster/FusionMenu.h"
#include "game/ui/roster/RosterAds.h"
#include "game/ui/roster/RosterWorld.h"
#include "game/ui/roster/SkinMenu.h"

namespace game {
namespace {

using roster_world::RosterWorld;

// The roster world's table with fighter 4 at three advertisements and fighter 3 won in the story.
std::vector<ConfigFighterRecord> FusionTable() {
    std::vector<ConfigFighterRecord> rows = roster_world::Table();
    for (ConfigFighterRecord& row : rows) {
        if (row.id == 4) row.unlock_price = 3;
        if (row.id == 3) row.price_type = CurrencyType::STORY;
    }
    return rows;
}

// Drives the screen by taps and runs frames after them, so that the next check sees a settled
// state. Ownership, gold and the last chosen fighter live in the profile; a test that needs
// another start changes the profile before Open.
class FusionMenuTest : public ::testing::Test {
protected:
    FusionMenuTest() : world(FusionTable()) {
        global_info_world::InstallRewardFighters({{3, 7}});
        world.profile().SetLastSelectFighter({8});
    }

    FusionMenu* Open() {
        auto* menu = dynamic_cast<FusionMenu*>(brume::CanvasManager::Push(GlobalInfo::UIFusionMenu));
        world.harness().RunFrames(30);
        return menu;
    }
    // The assertion leaves just this helper, not the calling test, so a missing button is reported
    // and the test goes on.
    void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button) << "no such button";
        engine::Ui::Tap(*button);
        world.harness().RunFrames(30);
    }
    // Tapping the inactive slot makes it active, but tapping the active one opens the skin screen
    // when its fighter is owned. Check activeSlot() first if a plain switch is wanted.
    void TapSlot(FusionMenu& menu, int slot) {
        Tap(menu.FighterFuse[static_cast<size_t>(slot)]->FighterButton);
    }
    static FighterFusionItem* Tile(const FusionMenu& menu, std::int32_t id) {
        for (FighterFusionItem* tile : menu.gridTiles()) {
            if (tile->GetConfig().id == id) return tile;
        }
        ADD_FAILURE() << "no tile for fighter " << id;
        return nullptr;
    }
    void TapFighter(FusionMenu& menu, std::int32_t id) {
        if (FighterFusionItem* tile = Tile(menu, id)) Tap(tile->FighterButton);
    }
    // Puts the fighters into slot 0 and slot 1 and leaves `active` the active slot.
    void Fill(FusionMenu& menu, std::int32_t first, std::int32_t second, int active) {
        for (int slot : {0, 1}) {
            // Slot 0 is active on opening and holds owned fighter 8: without this check the tap
            // would open the skin screen.
            if (menu.activeSlot() != slot) TapSlot(menu, slot);
            const std::int32_t id = slot == 0 ? first : second;
            // The selected grid tile ignores a tap: another one first.
            if (Tile(menu, id)->IsSelected) TapFighter(menu, id == 3 ? 2 : 3);
            // The detour above goes to 3, or to 2 when 3 itself is wanted, so it never picks the
            // fighter that is to be placed.
            TapFighter(menu, id);
        }
        // The loop ends with slot 1 active, so one more tap is needed when slot 0 is asked for.
        if (menu.activeSlot() != active) TapSlot(menu, active);
        ASSERT_EQ(menu.activeSlot(), active);
    }
    static std::int32_t SlotFighter(const FusionMenu& menu, int slot) {
        return menu.FighterFuse[static_cast<size_t>(slot)]->GetConfig().id;
    }
    // Takes hidden parents into account, unlike BuyShown, which reads each button's own flag and
    // so can list a button whose row is hidden.
    static bool Shown(const engine::Component* part) { return part->gameObject().activeInHierarchy(); }
    // The buy buttons shown, by price kind.
    static std::vector<int> BuyShown(const FusionMenu& menu) {
        std::vector<int> shown;
        for (size_t i = 0; i < menu.BuyButton.size(); ++i) {
            if (menu.BuyButton[i]->gameObject().activeSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
    engine::Label& Price(const FusionMenu& menu, CurrencyType kind) {
        return *menu.PriceText[static_cast<size_t>(kind)];
    }
    // The grid's fighters in their on-screen order.
    static std::vector<std::int32_t> GridOrder(const FusionMenu& menu) {
        // Pairs sort by sibling index first, so the result follows the layout and not the order in
        // which gridTiles() holds the tiles.
        std::vector<std::pair<int, std::int32_t>> at;
        for (FighterFusionItem* tile : menu.gridTiles()) {
            at.push_back({tile->transform().GetSiblingIndex(), tile->GetConfig().id});
        }
        std::sort(at.begin(), at.end());
        std::vector<std::int32_t> ids;
        for (const auto& [index, id] : at) ids.push_back(id);
        return ids;
    }

    struct Registered {
        Registered() { RegisterGameTypes(); }
    };
    // Must stay declared before world: members are built in declaration order, so the types are
    // registered before RosterWorld is constructed.
    Registered registered;
    RosterWorld world;
};

TEST_F(FusionMenuTest, TheGridListsTheFightersForSaleOwnedFirstAndSelectsTheLastChosen) {
    FusionMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    // Owned 1 and 8 lead, the locked 4, 3 and 2 follow. Fighter 5 is missing because it is not for
    // sale.
    EXPECT_EQ(GridOrder(*menu), (std::vector<std::int32_t>{1, 8, 4, 3, 2}));
    EXPECT_FALSE(menu->FighterFusionItemPrefab->gameObject().activeSelf());
    ASSERT_NE(menu->selectedTile(), nullptr);
    EXPECT_EQ(menu->selectedTile()->GetConfig().id, 8);
    EXPECT_EQ(SlotFighter(*menu, 0), 8) << "the last chosen fighter goes into the active slot";
    EXPECT_EQ(SlotFighter(*menu, 1), 2);
    for (FighterFusionItem* tile : menu->gridTiles()) {
        EXPECT_EQ(Shown(tile->LockIcon.get()), tile->GetConfig().id != 1 && tile->GetConfig().id != 8);
    }
}

TEST_F(FusionMenuTest, ALastChosenFighterOffTheGridSelectsTheFirstTile) {
    world.profile().SetLastSelectFighter({5});  // not for sale: no grid tile
    FusionMenu* menu = Open();
    ASSERT_NE(menu->selectedTile(), nullptr);
    EXPECT_EQ(menu->selectedTile()->GetConfig().id, 1);
    EXPECT_EQ(SlotFighter(*menu, 0), 1);
}

TEST_F(FusionMenuTest, TheSlotsDecideBetweenFuseAndTheBuyRow) {
    // Fuse needs two different owned fighters; the buy row needs a locked one in the active slot.
    // With 1 and 2, moving the active slot from 0 to 1 changes just the buy row.
    struct Case {
        std::int32_t first, second;
        int active;
        bool fuse, buyRow;
    };
    const Case cases[] = {
        {1, 1, 0, false, false},  // the same owned fighter twice
        {1, 2, 0, false, false},  // locked in the inactive slot
        {1, 2, 1, false, true},   // locked in the active slot
        {1, 8, 1, true, false},
    };
    FusionMenu* menu = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " + " + std::to_string(c.second) + ", active " +
                     std::to_string(c.active));
        Fill(*menu, c.first, c.second, c.active);
        EXPECT_EQ(SlotFighter(*menu, 0), c.first);
        EXPECT_EQ(SlotFighter(*menu, 1), c.second);
        EXPECT_EQ(Shown(menu->FuseButton.get()), c.fuse);
        EXPECT_EQ(menu->HolderBuyButton->activeSelf(), c.buyRow);
    }
    // Both slots now hold owned fighters and the row is hidden, yet the button chosen for fighter
    // 2 keeps its own flag: placing an owned fighter does not reset the buttons.
    EXPECT_EQ(BuyShown(*menu), std::vector<int>{static_cast<int>(CurrencyType::GOLD)})
        << "the last locked fighter, 2";
}

TEST_F(FusionMenuTest, PriceLabelsByKind) {
    struct Case {
        std::int32_t id;
        bool adsPack;
        CurrencyType kind;
        std::string text;
    };
    const Case cases[] = {
        {2, false, CurrencyType::GOLD, "500"},
        {3, false, CurrencyType::STORY, "Unlock at 7"},
        {3, true, CurrencyType::STORY, "Unlock"},
        {4, false, CurrencyType::ADS, "Watch 0/3"},
    };
    FusionMenu* menu = Open();
    TapSlot(*menu, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameRemoteConfig::I()->ShowIAP_Ads = c.adsPack;
        // A tap on the selected tile is ignored, so fighter 2 goes in between. The two cases for
        // fighter 3 follow each other, and without this step the second would still read "Unlock
        // at 7".
        TapFighter(*menu, 2);
        TapFighter(*menu, c.id);
        EXPECT_EQ(BuyShown(*menu), std::vector<int>{static_cast<int>(c.kind)});
        EXPECT_EQ(Price(*menu, c.kind).text(), c.text);
    }
}

TEST_F(FusionMenuTest, GoldUnlocksTheActiveFighterAndAShortageOpensTheGoldPopup) {
    FusionMenu* menu = Open();
    TapSlot(*menu, 1);
    TapFighter(*menu, 2);
    ASSERT_TRUE(menu->HolderBuyButton->activeSelf());
    const auto gold = menu->BuyButton[static_cast<size_t>(CurrencyType::GOLD)];
    world.ForgetReports();
    Tap(gold);
    EXPECT_EQ(world.Opened(), std::vector<std::string>{GlobalInfo::UINotCoinPopup});
    EXPECT_FALSE(world.profile().IsUnlockedFighter(2));

    world.profile().AddSoftCurrency(600, "test");
    Tap(gold);
    EXPECT_TRUE(world.profile().IsUnlockedFighter(2));
    EXPECT_EQ(world.profile().GetSoftCurrency(), 100);
    EXPECT_EQ(GridOrder(*menu), (std::vector<std::int32_t>{1, 8, 2, 4, 3}));

    // An owned fighter is not paid for again.
    world.profile().AddSoftCurrency(600, "test");
    // Called directly, since the screen hides the buy row for an owned fighter. The 100 + 600 gold
    // would cover the price of 500 again, so a balance of 700 and not 200 shows that nothing was
    // charged.
    menu->BuyFighter(*ConfigDataManager::configFighter->GetRecord(2), false);
    EXPECT_EQ(world.profile().GetSoftCurrency(), 700);
}

TEST_F(FusionMenuTest, FuseStoresARecordEachTimeWithTheSlotsSkins) {
    // Fighter 8 wears skin 1 while fighter 1 stays at 0, so a record that swapped the slots or
    // dropped the skins would show.
    world.profile().UnlockSkin(8, 1, "test");
    world.profile().SetCharacterSkin(8, 1);
    FusionMenu* menu = Open();
    Fill(*menu, 1, 8, 0);
    ASSERT_TRUE(Shown(menu->FuseButton.get()));
    Tap(menu->FuseButton);
    Tap(menu->FuseButton);
    const auto& fusions = world.profile().CharacterFusions();
    ASSERT_EQ(fusions.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // Ids count up from 0 in storing order. The two lists run in parallel by slot: fighter 1
        // goes with skin 0 and fighter 8 with skin 1.
        EXPECT_EQ(fusions[i].id, static_cast<std::int32_t>(i));
        EXPECT_EQ(fusions[i].listID_Combine, (std::vector<std::int32_t>{1, 8}));
        EXPECT_EQ(fusions[i].listIndexSkin_Combie, (std::vector<std::int32_t>{0, 1}));
    }
    EXPECT_TRUE(brume::CanvasManager::IsSpecificUIShown(GlobalInfo::UIFusionMenu)) << "the screen stays";
}

TEST_F(FusionMenuTest, TheActiveOwnedSlotOpensTheSkinScreenAndBackReturnsOnce) {
    FusionMenu* menu = Open();
    // The active slot locked: only the sound.
    TapSlot(*menu, 1);
    TapFighter(*menu, 2);
    world.ForgetReports();
    // Slot 1 is already active, so this is no switch; with locked fighter 2 in it no screen may
    // open.
    TapSlot(*menu, 1);
    EXPECT_TRUE(world.Opened().empty());

    TapFighter(*menu, 1);
    TapSlot(*menu, 1);
    world.harness().RunFrames(30);
    EXPECT_EQ(world.Opened(), std::vector<std::string>{GlobalInfo::UISkinMenu});
    auto* skins = dynamic_cast<SkinMenu*>(brume::CanvasManager::IsSpecificUIShown(GlobalInfo::UISkinMenu));
    ASSERT_NE(skins, nullptr);
    EXPECT_EQ(skins->returnPath(), GlobalInfo::UIFusionMenu);
    EXPECT_EQ(skins->selectedTile()->GetConfig().id, 1);

    // Back from the skin screen, then Back twice from the fusion screen: the main menu once.
    world.ForgetReports();
    Tap(skins->BackButton);
    world.harness().RunFrames(30);
    // The pointer from Open() belongs to the screen that was left, so the one now shown is asked
    // for.
    menu = dynamic_cast<FusionMenu*>(brume::CanvasManager::IsSpecificUIShown(GlobalInfo::UIFusionMenu));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(SlotFighter(*menu, 1), 1) << "the slots are kept";
    // Goes past the fixture's Tap, whose 30 frames could let the screen finish closing. After a
    // single frame HandleSafeChoice asks to leave a second time while the first exit is under way.
    engine::Ui::Tap(*menu->BackButton);
    world.harness().RunFrames(1);
    menu->HandleSafeChoice();
    world.harness().RunFrames(60);
    // The first entry is the return from the skin screen. A second exit that got through would add
    // another UIChooseFighterMenu.
    EXPECT_EQ(world.Opened(),
              (std::vector<std::string>{GlobalInfo::UIFusionMenu, GlobalInfo::UIChooseFighterMenu}));
    EXPECT_FALSE(brume::CanvasManager::IsSpecificUIShown(GlobalInfo::UIFusionMenu));
}

class FusionMenuAdsTest : public FusionMenuTest {
protected:
    FusionMenuAdsTest() { roster_world::StartAds(world.harness()); }
};

TEST_F(FusionMenuAdsTest, AnAdvertisedFighterCountsItsViewsAndTheThirdGrantsIt) {
    FusionMenu* menu = Open();
    TapSlot(*menu, 1);
    TapFighter(*menu, 4);
    const auto ads = menu->BuyButton[static_cast<size_t>(CurrencyType::ADS)];
    // The label is read before each view: 0/3, 1/3, 2/3. The third pass still finds the fighter
    // locked, and its own view unlocks him.
    for (int view = 0; view < 3; ++view) {
        EXPECT_EQ(Price(*menu, CurrencyType::ADS).text(), "Watch " + std::to_string(view) + "/3");
        EXPECT_FALSE(world.profile().IsUnlockedFighter(4));
        Tap(ads);
        world.harness().RunFrames(180);
    }
    EXPECT_TRUE(world.profile().IsUnlockedFighter(4));
    EXPECT_NE(global_info_world::World::ShownReward(), nullptr) << "granted with the reward popup";
    // Fighter 4 goes ahead of 1, whereas 2 landed behind 8 after its purchase with gold: the place
    // does not depend on the time of unlocking.
    EXPECT_EQ(GridOrder(*menu), (std::vector<std::int32_t>{4, 1, 8, 3, 2})) << "among the owned, by priority";
    EXPECT_FALSE(menu->HolderBuyButton->activeSelf());
}

}  // namespace
}  // namespace game
