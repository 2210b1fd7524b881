// The skin screen over the main menu's roster world: which tiles show, the opening selection, gold
// and advertisement purchases, Back with its return path, and the skin materials it frees.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/res/Material.h"
#include "engine/res/Resources.h"
#include "engine/ui/Ui.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/RegisterGameTypes.h"
#include "game/ui/roster/RosterAds.h"
#include "game/ui/roster/RosterWorld.h"
#include "game/ui/roster/SkinMenu.h"

namespace game {
namespace {

using roster_world::RosterWorld;

// Indexes into skinItems, skinTiles and the prices array, so the order must match the five names
// given in SkinTable. kCarrier (3) is the "SkinMask" entry, the skin a hat is worn on.
enum Skin { kDefault, kRed, kWinter, kCarrier, kBlue };

// Fighter 1 (owned): Default, Red 300 gold, Winter 5 views, the hat carrier, Blue 400 gold; hats
// Cap 200, Crown 250, Horn 300. Fighter 2: the same look, locked. Fighter 8 (owned): one skin.
std::vector<ConfigFighterRecord> SkinTable(int winterPrice = 5) {
    std::vector<ConfigFighterRecord> rows = roster_world::Table();
    for (ConfigFighterRecord& row : rows) {
        if (row.id == 8) {
            row.skinItems.resize(1);
            continue;
        }
        const ConfigFighterRecord look = global_info_world::Fighter(
            row.id, {"Default", "Red", "Winter", "SkinMask", "Blue"}, {"Cap", "Crown", "Horn"});
        row.skinItems = look.skinItems;
        row.skinMaskItems = look.skinMaskItems;
        // Indexed by Skin. The winter entry is a number of advertisement views, the others are
        // gold, and the carrier's 0 leaves a hat's own price as the whole cost. The loop below
        // runs over skinItems, so the array needs a price for each name.
        const int prices[] = {0, 300, winterPrice, 0, 400};
        for (size_t i = 0; i < row.skinItems.size(); ++i) row.skinItems[i].UnlockSkin_price = prices[i];
        for (size_t i = 0; i < row.skinMaskItems.size(); ++i) {
            row.skinMaskItems[i].UnlockSkinMask_price = 200 + 50 * static_cast<int>(i);
        }
    }
    return rows;
}

// Opens the screen through CanvasManager over a world built from SkinTable and presses its buttons
// through the UI. Frames run after each press so that a test reads the widgets and the profile
// once they have settled.
class SkinMenuTest : public ::testing::Test {
protected:
    explicit SkinMenuTest(int winterPrice = 5) : world(SkinTable(winterPrice)) {}

    const ConfigFighterRecord& Row(std::int32_t id) {
        return *ConfigDataManager::configFighter->GetRecord(id);
    }

    SkinMenu* Open(std::int32_t id, const std::string& back = GlobalInfo::UIChooseFighterMenu) {
        // The fighter's record and the return path are the two init values. The cast gives null
        // when something other than a SkinMenu comes back, and thirty frames run before the
        // pointer is handed to the test.
        auto* menu =
            dynamic_cast<SkinMenu*>(brume::CanvasManager::Push(GlobalInfo::UISkinMenu, {Row(id), back}));
        world.harness().RunFrames(30);
        return menu;
    }
    void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button) << "no such button";
        engine::Ui::Tap(*button);
        world.harness().RunFrames(30);
    }
    void TapSkin(SkinMenu& menu, int skin) {
        // Tiles are indexed by skin number, hidden ones included, so a skin keeps its index
        // whatever the winter theme hides.
        Tap(menu.skinTiles()[static_cast<size_t>(skin)]->FighterButton);
    }
    void TapHat(SkinMenu& menu, int hat) {
        Tap(menu.FighterSkinMask[static_cast<size_t>(hat)]->FighterButton);
    }

    static std::vector<int> ShownSkins(const SkinMenu& menu) {
        std::vector<int> shown;
        for (size_t i = 0; i < menu.skinTiles().size(); ++i) {
            if (menu.skinTiles()[i]->gameObject().activeSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button->gameObject().activeSelf(); }
    static bool Shown(const engine::Ref<engine::Label>& label) { return label->gameObject().activeSelf(); }
    static bool IsOpen(const std::string& path) {
        return brume::CanvasManager::IsSpecificUIShown(path) != nullptr;
    }

    void Own(std::int32_t id, std::vector<int> skins) {
        for (int skin : skins) world.profile().UnlockSkin(id, skin, "test");
    }

    struct Registered {
        Registered() { RegisterGameTypes(); }
    };
    // Members are constructed in this order, so the game types are registered before RosterWorld
    // is built; swapping the two would build the world first.
    Registered registered;
    RosterWorld world;
};

TEST_F(SkinMenuTest, TilesShowBySkinWinterThemeAndOwnership) {
    struct Case {
        bool winterTheme;
        bool winterOwned;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {false, false, {kDefault, kRed, kBlue}},
        {false, true, {kDefault, kRed, kWinter, kBlue}},
        {true, false, {kDefault, kRed, kWinter, kBlue}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.winterTheme ? "theme" : "no theme") + (c.winterOwned ? ", owned" : ""));
        GameRemoteConfig::I()->IsEventNoel = c.winterTheme;
        // The profile lives through the whole loop, so ownership is written in both directions:
        // the third case has to undo what the second one set.
        world.profile().GetCharacterProgress(1).AddStatusSkin(5, false);
        world.profile().GetCharacterProgress(1).StatusSkin()[kWinter] = c.winterOwned;
        SkinMenu* menu = Open(1);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->skinTiles().size(), 5u);
        EXPECT_EQ(ShownSkins(*menu), c.shown) << "the carrier never shows";
        EXPECT_FALSE(menu->FighterPrefab->gameObject().activeSelf());
        menu->Pop();
    }

    // Another fighter with fewer skins: the tiles are reused and the surplus stays hidden.
    SkinMenu* menu = Open(8);
    EXPECT_EQ(menu->skinTiles().size(), 5u);
    EXPECT_EQ(ShownSkins(*menu), std::vector<int>{kDefault});
    // One skin is the lower edge of the n - 2 limit tested below: 1 - 2 would be -1, and the
    // selection must still be 0.
    EXPECT_EQ(menu->selectedSkin(), 0) << "a one-skin fighter opens on it";
}

TEST_F(SkinMenuTest, OpeningSelectsTheFirstSkinNotOwnedOrTheCurrentOneShortOfTheLast) {
    struct Case {
        std::vector<int> owned;
        int current;
        int selected;
    };
    // With five skins the limit is 5 - 2 = 3: a current skin of 4 (Blue) is pulled back to 3, the
    // hidden carrier, while 1 (Red) stays as it is. In the second case Red is owned, so the first
    // gap is index 2.
    const Case cases[] = {
        {{}, kDefault, kRed},                                 // a new fighter: its first skin for sale
        {{kRed}, kRed, kWinter},                              // a hidden winter skin counts
        {{kRed, kWinter, kCarrier, kBlue}, kBlue, kCarrier},  // all owned: the current one, at most n - 2
        {{kRed, kWinter, kCarrier, kBlue}, kRed, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.owned));
        // Clears what the previous case owned before this case's skins are unlocked. The loop
        // starts at 1, so it leaves the default skin's status alone.
        world.profile().GetCharacterProgress(1).AddStatusSkin(5, false);
        for (int skin = 1; skin < 5; ++skin)
            world.profile().GetCharacterProgress(1).StatusSkin()[skin] = false;
        Own(1, c.owned);
        world.profile().SetCharacterSkin(1, c.current);
        // Turned on beforehand, otherwise the check for false after opening would pass without the
        // screen doing anything.
        world.profile().SetCharacterActiveSkinMask(1, true);
        SkinMenu* menu = Open(1);
        EXPECT_EQ(menu->selectedSkin(), c.selected);
        EXPECT_EQ(menu->selectedTile(), menu->skinTiles()[static_cast<size_t>(c.selected)]);
        EXPECT_FALSE(world.profile().GetCharacterActiveSkinMask(1)) << "opening turns the hat display off";
        menu->Pop();
    }
}

TEST_F(SkinMenuTest, GoldBuysSkinsAndHatsAndAShortageOpensTheGoldPopup) {
    // The gold runs down through the test: 700 - 400 for Blue leaves 300, less 250 for Crown
    // leaves 50, and Horn at 300 is then out of reach.
    world.profile().AddSoftCurrency(700, "test");
    SkinMenu* menu = Open(1);
    ASSERT_EQ(menu->selectedSkin(), kRed);
    EXPECT_TRUE(Shown(menu->BuySkinButton));
    EXPECT_FALSE(Shown(menu->BuySkinAdsButton));
    EXPECT_EQ(menu->PriceText->text(), "300");

    // Tapping an owned skin equips it at once, whereas one not owned is just previewed, as the tap
    // on Blue shows: the profile changes when it is bought.
    TapSkin(*menu, kDefault);
    EXPECT_FALSE(Shown(menu->BuySkinButton)) << "the default skin is never sold";
    EXPECT_EQ(world.profile().GetCharacterSkin(1), kDefault) << "an owned skin becomes current";

    TapSkin(*menu, kBlue);
    EXPECT_EQ(world.profile().GetCharacterSkin(1), kDefault) << "browsing changes nothing";
    Tap(menu->BuySkinButton);
    EXPECT_EQ(world.profile().GetSoftCurrency(), 300);
    EXPECT_TRUE(world.profile().IsUnlockSkin(1, kBlue));
    EXPECT_EQ(world.profile().GetCharacterSkin(1), kBlue);
    EXPECT_FALSE(Shown(menu->BuySkinButton));

    // A hat on a carrier not owned: both for the hat's price alone.
    TapHat(*menu, 1);
    EXPECT_TRUE(menu->selectionIsHat());
    // Picking a hat moves the selected skin to the carrier, index 3, though its tile is hidden.
    // The price shown comes from the hat: 200 + 50 * 1.
    EXPECT_EQ(menu->selectedSkin(), kCarrier);
    EXPECT_EQ(menu->PriceText->text(), "250");
    Tap(menu->BuySkinButton);
    EXPECT_EQ(world.profile().GetSoftCurrency(), 50);
    EXPECT_TRUE(world.profile().IsUnlockSkin(1, kCarrier));
    EXPECT_TRUE(world.profile().IsUnlockSkinMask(1, 1));
    EXPECT_EQ(world.profile().GetCharacterSkinMask(1), 1);
    EXPECT_TRUE(world.profile().GetCharacterActiveSkinMask(1));

    // Too little gold: the gold popup, nothing bought, the button stays.
    world.ForgetReports();
    TapHat(*menu, 2);
    // The carrier was unlocked together with Crown, so what is still for sale here is the hat
    // alone.
    Tap(menu->BuySkinButton);
    EXPECT_EQ(world.Opened(), std::vector<std::string>{GlobalInfo::UINotCoinPopup});
    EXPECT_FALSE(world.profile().IsUnlockSkinMask(1, 2));
    EXPECT_EQ(world.profile().GetSoftCurrency(), 50);
    EXPECT_TRUE(Shown(menu->BuySkinButton));
}

TEST_F(SkinMenuTest, ALockedFighterIsBrowsedWithoutBuyButtonsOrChanges) {
    // Enough gold for Red (300) or Cap (200), so the missing buttons come from the fighter being
    // locked and not from a shortage.
    world.profile().AddSoftCurrency(1000, "test");
    SkinMenu* menu = Open(2);
    EXPECT_EQ(menu->selectedSkin(), kDefault) << "nothing is owned yet";
    TapSkin(*menu, kRed);
    EXPECT_FALSE(Shown(menu->BuySkinButton));
    TapHat(*menu, 0);
    EXPECT_FALSE(Shown(menu->BuySkinButton));
    EXPECT_FALSE(world.profile().IsUnlockSkin(2, kCarrier));
}

// The winter skins' advertisements over the simulated ad network.
class SkinMenuAdsTest : public SkinMenuTest {
protected:
    explicit SkinMenuAdsTest(int winterPrice = 5) : SkinMenuTest(winterPrice) {
        // The base constructor has already built the world and no skin screen is open yet, so the
        // theme is on before the tiles are first set up.
        GameRemoteConfig::I()->IsEventNoel = true;
        roster_world::StartAds(world.harness());
    }
    // One rewarded view to its end, and the wait for the next one to load.
    void Watch(SkinMenu& menu) {
        Tap(menu.BuySkinAdsButton);
        world.harness().RunFrames(180);
    }
};

TEST_F(SkinMenuAdsTest, AWinterSkinCountsItsViewsAndUnlocksOnTheLast) {
    Own(1, {kRed});
    SkinMenu* menu = Open(1);
    ASSERT_EQ(menu->selectedSkin(), kWinter);
    EXPECT_FALSE(Shown(menu->BuySkinButton));
    ASSERT_TRUE(Shown(menu->BuySkinAdsButton));
    EXPECT_TRUE(Shown(menu->PriceAdsText));
    EXPECT_FALSE(Shown(menu->FreeAdsText));
    // The text is checked before each view: the passes read 0/5 to 3/5, the fourth view leaves 4/5
    // with the skin still locked, and the fifth unlocks and equips it.
    for (int view = 0; view < 4; ++view) {
        EXPECT_EQ(menu->PriceAdsText->text(), "Watch " + std::to_string(view) + "/5");
        Watch(*menu);
    }
    EXPECT_EQ(menu->PriceAdsText->text(), "Watch 4/5");
    EXPECT_FALSE(world.profile().IsUnlockSkin(1, kWinter));
    Watch(*menu);
    EXPECT_TRUE(world.profile().IsUnlockSkin(1, kWinter));
    EXPECT_EQ(world.profile().GetCharacterSkin(1), kWinter);
    EXPECT_FALSE(Shown(menu->BuySkinAdsButton));
    EXPECT_FALSE(Shown(menu->BuySkinButton));
    EXPECT_EQ(world.profile().GetCounterSkinAds(1), 5) << "the fighter's counter is not reset";
}

class SkinMenuOneViewTest : public SkinMenuAdsTest {
protected:
    // The price goes through both base constructors into SkinTable, since it has to be in the
    // table when the world is built from it.
    SkinMenuOneViewTest() : SkinMenuAdsTest(1) {}
};

TEST_F(SkinMenuOneViewTest, AWinterSkinPricedOneViewShowsTheFreeText) {
    Own(1, {kRed});
    SkinMenu* menu = Open(1);
    ASSERT_EQ(menu->selectedSkin(), kWinter);
    EXPECT_FALSE(Shown(menu->PriceAdsText));
    EXPECT_TRUE(Shown(menu->FreeAdsText));
    Watch(*menu);
    EXPECT_TRUE(world.profile().IsUnlockSkin(1, kWinter));
}

TEST_F(SkinMenuTest, WithoutAnyFighterYetTheScreenGoesBackAtOnce) {
    // Pushed without init values, and no earlier opening in this world has supplied a fighter, so
    // the screen has nothing to show and hands over to the main menu. The next test reopens it the
    // same way after a fighter was given, and there it stays open.
    brume::CanvasManager::Push(GlobalInfo::UISkinMenu);
    world.harness().RunFrames(30);
    EXPECT_EQ(world.Opened(),
              (std::vector<std::string>{GlobalInfo::UISkinMenu, GlobalInfo::UIChooseFighterMenu}));
    EXPECT_FALSE(IsOpen(GlobalInfo::UISkinMenu));
}

TEST_F(SkinMenuTest, BackGoesToItsReturnPathOnceWithTheOpponentKeptForTheMainMenu) {
    // The main menu past the story table draws a new opponent unless told to keep it.
    world.Script(std::make_shared<roster_world::ScriptedRange>(std::deque<int>{2, 3, 4, 6}));
    world.profile().SetStoryModeProgress(1);
    ChooseFighterMenu* main = world.Open();
    // Read after the main menu has made its draw. The scripted numbers all differ, so a second
    // draw taking the next one would not give the same opponent again.
    const std::int32_t opponent = GameManager::P2FighterID[0];
    main->Pop();

    SkinMenu* menu = Open(1);
    world.ForgetReports();
    Tap(menu->BackButton);
    menu->HandleSafeChoice();  // during the fade: nothing more
    world.harness().RunFrames(60);
    EXPECT_EQ(world.Opened(), std::vector<std::string>{GlobalInfo::UIChooseFighterMenu});
    EXPECT_EQ(GameManager::P2FighterID[0], opponent);
    EXPECT_FALSE(IsOpen(GlobalInfo::UISkinMenu));
    brume::CanvasManager::IsSpecificUIShown(GlobalInfo::UIChooseFighterMenu)->Pop();

    // Back to the fusion screen by the back key; opened again without values, the same fighter.
    menu = Open(1, GlobalInfo::UIFusionMenu);
    world.ForgetReports();
    menu->HandleSafeChoice();
    world.harness().RunFrames(60);
    EXPECT_EQ(world.Opened(), std::vector<std::string>{GlobalInfo::UIFusionMenu});
    EXPECT_FALSE(IsOpen(GlobalInfo::UISkinMenu));
    brume::CanvasManager::IsSpecificUIShown(GlobalInfo::UIFusionMenu)->Pop();
    menu = dynamic_cast<SkinMenu*>(brume::CanvasManager::Push(GlobalInfo::UISkinMenu));
    world.harness().RunFrames(30);
    ASSERT_TRUE(IsOpen(GlobalInfo::UISkinMenu));
    EXPECT_EQ(menu->selectedTile()->GetConfig().id, 1);
    // The fighter survives from the previous opening but the return path does not: UIFusionMenu
    // was passed then, and the default comes back now.
    EXPECT_EQ(menu->returnPath(), GlobalInfo::UIChooseFighterMenu);
}

TEST_F(SkinMenuTest, BackFreesThePreviewedMaterialsNoLiveModelWears) {
    for (const SkinItem& skin : Row(1).skinItems) {
        world.harness().resources().AddText(GameManager::kSkinMaterialRoot + skin.MaterialLink,
                                            R"({"type": "Material", "fields": {}})");
    }
    // A mirror opponent still wears Blue.
    const std::shared_ptr<engine::Material> worn =
        GameManager::GetSkinMaterial(Row(1).skinItems[kBlue].MaterialLink);
    SkinMenu* menu = Open(1);
    for (int skin : {kRed, kDefault, kBlue, kDefault}) TapSkin(*menu, skin);
    // Asks for the three materials directly, so they are in the cache before Back whatever the
    // preview loaded. The returned pointers are dropped at once, so this adds no lasting holder.
    for (int skin : {kDefault, kRed, kBlue})
        GameManager::GetSkinMaterial(Row(1).skinItems[skin].MaterialLink);
    Tap(menu->BackButton);
    world.harness().RunFrames(60);
    // Of the three, Red is neither current nor held, so it is the one gone. Blue survives through
    // `worn`, and Default as the skin tapped last and therefore current.
    EXPECT_EQ(GameManager::CachedSkinMaterialNames(),
              (std::vector<std::string>{Row(1).skinItems[kBlue].MaterialLink,
                                        Row(1).skinItems[kDefault].MaterialLink}))
        << "the current skin and the one still worn stay";
    // The same address shows that the cached Blue was kept, not dropped and loaded anew.
    EXPECT_EQ(GameManager::GetSkinMaterial(Row(1).skinItems[kBlue].MaterialLink).get(), worn.get());
}

}  // namespace
}  // namespace game
