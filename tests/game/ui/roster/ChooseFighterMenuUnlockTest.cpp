// The main menu's unlock rows, advertisement unlocks and upgrades, on the menu's own template.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "engine/media/Haptics.h"
#include "engine/res/Resources.h"
#include "engine/ui/Ui.h"
#include "framework/core/FrameworkGlobalConfig.h"
#include "game/data/DailyRewardManager.h"
#include "game/services/GameAds.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/RegisterGameTypes.h"
#include "game/ui/events/RewardPopup.h"
#include "game/ui/roster/ChooseFighterMenu.h"
#include "game/ui/roster/RosterWorld.h"

namespace game {
namespace {

using roster_world::RosterWorld;
using roster_world::Row;

// Slots of the rows' button and label lists, by price type.
constexpr size_t kGold = 0, kAds = 2, kCasino = 4, kStory = 5;

// Builds a row with up to two prices. Left at the defaults, the second pair is Invalid with amount
// 0, which means the fighter has no second way to be bought.
ConfigFighterRecord Priced(std::int32_t id, CurrencyType type, std::int32_t amount,
                           CurrencyType type02 = CurrencyType::Invalid, std::int32_t amount02 = 0) {
    ConfigFighterRecord row = Row(id, type, amount);
    row.price_type_02 = type02;
    row.unlock_price_02 = amount02;
    return row;
}

// The free tile, the free fighters 1 and 8 and the fighters a test prices.
std::vector<ConfigFighterRecord> TableWith(std::vector<ConfigFighterRecord> priced) {
    std::vector<ConfigFighterRecord> rows = {Row(0, CurrencyType::RANDOM_ADS, 0),
                                             Row(1, CurrencyType::GOLD, 0), Row(8, CurrencyType::GOLD, 0)};
    rows.insert(rows.end(), priced.begin(), priced.end());
    // Indexes are given out after the merge, so the priced rows continue the numbering of the
    // three fixed ones. With one priced fighter the indexes run from 0 to 3.
    for (size_t i = 0; i < rows.size(); ++i) rows[i].UpdateUIInfo(static_cast<int>(i));
    return rows;
}

// Exists for its constructor alone: used as a base class, it registers the game types as part of
// building the derived object.
struct GameTypes {
    GameTypes() { RegisterGameTypes(); }
};

// A RosterWorld with working advertisements and known upgrade costs. Bases are constructed in the
// order listed, so GameTypes must stay first for the types to be registered before RosterWorld's
// constructor runs.
class UnlockWorld : private GameTypes, public RosterWorld {
public:
    explicit UnlockWorld(std::vector<ConfigFighterRecord> priced)
        : RosterWorld(TableWith(std::move(priced))) {
        // The advertisement service gets its config before its data is set and its loaded callback
        // is called. The frames that follow let it finish loading, and tests that press an
        // advertisement button depend on that.
        auto* ads = engine::SceneObject::Create("GameAds")->AddComponent<GameAds>();
        ads->_Config = engine::AssetRef<brume::FrameworkGlobalConfig>(
            engine::Resources::Load<brume::FrameworkGlobalConfig>("Config/FrameworkGlobalConfig"));
        ads->SetData("");
        ads->OnAllDataLoaded();
        harness().RunFrames(180);  // both advertisement kinds loaded and ready
        // Upgrade costs by level: 100, 110, ... 170.
        for (auto& upgrade : ConfigDataManager::configValueUpgradeLevel->records) {
            // The costs already in the table are dropped first, so that an entry's index equals
            // the level it is paid at: index 1 holds 110 and index 6 holds 160. The last index is
            // 7, so level 8 has no cost.
            upgrade.Rewards.clear();
            for (int level = 0; level < 8; ++level)
                upgrade.Rewards.emplace_back(RewardType::GOLD, 100 + 10 * level);
        }
    }

    // Opens the menu on the first call and reuses it afterwards, then taps the tile with this id.
    // A locked fighter can be shown too, since only the current tile is checked. If no tile has
    // the id, nothing is tapped and the check fails unless that fighter was already current.
    ChooseFighterMenu* Show(std::int32_t id) {
        if (menu == nullptr) menu = Open();
        for (FighterItems* tile : menu->fighterItems()) {
            if (tile->GetConfig().id != id) continue;
            engine::Ui::Tap(*tile->FighterButton);
            harness().RunFrames(30);
        }
        EXPECT_EQ(menu->currentTile()->GetConfig().id, id);
        return menu;
    }
    // The fatal assertion leaves only this helper, before the button is dereferenced; the calling
    // test carries on with its own checks.
    void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button && button->gameObject().activeInHierarchy()) << "the button is not shown";
        engine::Ui::Tap(*button);
        harness().RunFrames(150);  // an advertisement, if any, runs to its end
    }
    // Raises the fighter one level at a time and does nothing if the level is already reached.
    // Level 0 therefore leaves a locked fighter locked, while a higher level is enough for the
    // menu to treat it as owned.
    void LevelTo(std::int32_t id, std::int32_t level) {
        while (profile().GetLevelFighter(id) < level) profile().GetCharacterProgress(id).LevelUp();
    }

    // Null until the first Show. A test that calls Open itself should store the result here, or a
    // later Show would open the menu again.
    ChooseFighterMenu* menu = nullptr;
};

// An empty reference counts as hidden, so lists with unfilled slots can be scanned without a
// separate test.
bool Shown(const engine::Ref<engine::Button>& button) {
    return button && button->gameObject().activeInHierarchy();
}
bool Shown(const engine::Ref<engine::Label>& label) {
    return label && label->gameObject().activeInHierarchy();
}

// Returns the visible slots in ascending order. Comparing the whole list also catches a button
// that shows when it should not.
std::vector<size_t> ShownSlots(const std::vector<engine::Ref<engine::Button>>& buttons) {
    std::vector<size_t> slots;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (Shown(buttons[i])) slots.push_back(i);
    }
    return slots;
}

TEST(ChooseFighterMenuUnlock, EachPriceTypeDrawsItsButtonAndLabel) {
    struct Case {
        const char* what;
        ConfigFighterRecord row;
        // Advertisement views already recorded for fighter 6 before the menu opens.
        int watched;
        bool adsPackMode;
        std::vector<size_t> buttons01, buttons02;
        // Index into PriceText01 of the label to read; it is used only when label01 is not empty.
        size_t labelSlot;
        std::string label01;  // empty: the free label shows instead of the price label
        std::string label02;
    };
    // A price of one advertisement shows the free label, while a price of five shows progress, so
    // 2 views read "Watch 2/5". In the last case each row has its own price: 5000 gold in the
    // first and 3 of 5 views in the second.
    const Case cases[] = {
        {"gold", Priced(6, CurrencyType::GOLD, 500), 0, false, {kGold}, {}, kGold, "500", "0"},
        {"one advertisement", Priced(6, CurrencyType::ADS, 1), 0, false, {kAds}, {}, kAds, "", "0"},
        {"five advertisements",
         Priced(6, CurrencyType::ADS, 5),
         2,
         false,
         {kAds},
         {},
         kAds,
         "Watch 2/5",
         "0"},
        {"story", Priced(6, CurrencyType::STORY, 0), 0, false, {kStory}, {}, kStory, "Unlock at 12", "0"},
        {"story, ads-pack mode",
         Priced(6, CurrencyType::STORY, 0),
         0,
         true,
         {kStory},
         {},
         kStory,
         "Unlock",
         "0"},
        {"casino", Priced(6, CurrencyType::CASINO, 0), 0, false, {kCasino}, {}, kCasino, "Lucky Spin", "0"},
        {"gold or advertisements",
         Priced(6, CurrencyType::GOLD, 5000, CurrencyType::ADS, 5),
         3,
         false,
         {kGold},
         {kAds},
         kGold,
         "5000",
         "Watch 3/5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnlockWorld world({c.row});
        // Puts fighter 6 at level 12, the source of "Unlock at 12". The row is installed for both
        // story cases, so the shorter "Unlock" comes from the mode and not from a missing level.
        global_info_world::InstallRewardFighters({{6, 12}});
        GameRemoteConfig::I()->ShowIAP_Ads = c.adsPackMode;
        for (int i = 0; i < c.watched; ++i) world.profile().AddAdsUnlockProgress(6, "", {});
        ChooseFighterMenu* menu = world.Show(6);
        EXPECT_EQ(ShownSlots(menu->BuyButton01), c.buttons01);
        EXPECT_EQ(ShownSlots(menu->BuyButton02), c.buttons02);
        // The free label and the price label exclude each other, so an empty label01 expects the
        // free one to be visible.
        EXPECT_EQ(Shown(menu->FreeText01), c.label01.empty());
        if (!c.label01.empty()) {
            EXPECT_EQ(menu->PriceText01[c.labelSlot]->text(), c.label01);
        }
        // A second pair of -1 has no button; its amount lands on the first slot's label.
        const size_t slot02 = c.buttons02.empty() ? kGold : c.buttons02.front();
        EXPECT_EQ(menu->PriceText02[slot02]->text(), c.label02);
        // Fighter 6 is locked in each case, so the unlock rows take the place of both Fight and
        // Upgrade.
        EXPECT_FALSE(Shown(menu->FightButton));
        EXPECT_FALSE(Shown(menu->UpgradeButton));
    }
}

TEST(ChooseFighterMenuUnlock, TheFifthAdvertisementOfTheSecondRowUnlocksSelectsAndResorts) {
    UnlockWorld world(
        {Priced(6, CurrencyType::GOLD, 5000, CurrencyType::ADS, 5), Priced(7, CurrencyType::GOLD, 9)});
    ChooseFighterMenu* menu = world.Show(6);
    // The first four views only raise the counter shown on the label; no reward popup appears and
    // the fighter stays locked until the fifth.
    for (int view = 1; view <= 4; ++view) {
        world.Press(menu->BuyButton02[kAds]);
        EXPECT_EQ(menu->PriceText02[kAds]->text(), "Watch " + std::to_string(view) + "/5");
        EXPECT_EQ(RosterWorld::ShownReward(), nullptr);
    }
    EXPECT_FALSE(world.profile().IsUnlockedFighter(6));
    world.Press(menu->BuyButton02[kAds]);
    EXPECT_TRUE(world.profile().IsUnlockedFighter(6));
    ASSERT_NE(RosterWorld::ShownReward(), nullptr);
    EXPECT_EQ(RosterWorld::ShownReward()->reward(), RewardData(RewardType::CHARACTER, 6));
    // No gold was ever added, so the 5000 price of the first row played no part in this unlock.
    EXPECT_EQ(world.profile().GetSoftCurrency(), 0);
    // The unlock has to update three places together: the menu's selection, player one's slot for
    // the next fight and the saved last selection.
    EXPECT_EQ(menu->selectedId(), 6);
    EXPECT_EQ(GameManager::P1FighterID[0], 6);
    EXPECT_EQ(world.profile().LastSelectFighter().front(), 6);
    // Unlocked now, 6 sorts before the locked 7 and shows Fight instead of its rows.
    EXPECT_EQ(RosterWorld::ShownOrder(*menu), (std::vector<std::int32_t>{0, 1, 8, 6, 7}));
    EXPECT_TRUE(Shown(menu->FightButton));
    EXPECT_FALSE(menu->HolderBuyButton_02->activeInHierarchy());
}

TEST(ChooseFighterMenuUnlock, GoldUnlockPaysOnceAndAShortagePushesOnlyTheGoldPopup) {
    struct Case {
        const char* what;
        std::int32_t gold;
        bool ownedFirst;  // unlocked by another path before the button acts
        bool unlocked;
        std::int32_t goldAfter;
        // The complete list of screens opened by the purchase, so an extra popup fails the case as
        // well.
        std::vector<std::string> opened;
    };
    // The price is inclusive: 500 gold buys the fighter and leaves 0, while 499 buys nothing and
    // stays whole. An owned fighter costs nothing, so 500 remains.
    const Case cases[] = {
        {"exactly the price", 500, false, true, 0, {}},
        {"one short", 499, false, false, 499, {GlobalInfo::UINotCoinPopup}},
        {"owned already", 500, true, true, 500, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnlockWorld world({Priced(6, CurrencyType::GOLD, 500)});
        ChooseFighterMenu* menu = world.Show(6);
        world.profile().AddSoftCurrency(c.gold, "test");
        world.ForgetReports();
        // The unlock happens after the tile was drawn, so the menu still shows 6 as locked.
        // BuyFighter must then rely on the profile's current state to avoid charging for it.
        if (c.ownedFirst) world.profile().UnlockFighter(6, FighterUnlockReason::REWARD);
        menu->BuyFighter(menu->currentTile()->GetConfig(), false);
        world.harness().RunFrames(2);
        EXPECT_EQ(world.profile().IsUnlockedFighter(6), c.unlocked);
        EXPECT_EQ(world.profile().GetSoftCurrency(), c.goldAfter);
        EXPECT_EQ(world.Opened(), c.opened);
        if (c.unlocked && !c.ownedFirst) {
            EXPECT_EQ(menu->selectedId(), 6);
        }
    }
}

TEST(ChooseFighterMenuUnlock, TheRandomAdvertisementUnlocksTheFirstLockedAdvertisementFighter) {
    // 7 asks fewer advertisements, so it sorts before 6.
    UnlockWorld world({Priced(6, CurrencyType::ADS, 4), Priced(7, CurrencyType::ADS, 2)});
    ChooseFighterMenu* menu = world.Open();
    // Records the menu opened directly, so that Show would reuse it.
    world.menu = menu;
    // The 150 frames let the advertisement run to its end, since the unlock comes only after it
    // has been watched.
    const auto press = [&] {
        menu->ShowAdsRandomFighter();
        world.harness().RunFrames(150);
    };
    // One view is enough here although 7 asks for 2 and 6 asks for 4: this path ignores the
    // advertisement price.
    press();
    EXPECT_TRUE(world.profile().IsUnlockedFighter(7));
    EXPECT_FALSE(world.profile().IsUnlockedFighter(6));
    EXPECT_EQ(menu->currentTile()->GetConfig().id, 7);
    EXPECT_EQ(world.profile().LastSelectFighter().front(), 7);
    press();
    EXPECT_TRUE(world.profile().IsUnlockedFighter(6));
    // Taken once both advertisement fighters are owned, so the last press is compared with a state
    // that has nothing left to unlock.
    const auto before = world.profile().GetData();
    press();  // none left: nothing changes
    EXPECT_EQ(menu->currentTile()->GetConfig().id, 6);
    EXPECT_EQ(world.profile().GetData(), before);
}

TEST(ChooseFighterMenuUnlock, UpgradeByLevel) {
    struct Case {
        const char* what;
        std::int32_t level;
        // How many cost entries are kept. Entries are indexed by current level, so four entries
        // cover levels 0 to 3 only.
        size_t costEntries;
        std::int32_t levelAfter;
        std::int32_t paid;
        std::string message;  // the message popup's title, empty for none
        bool buttonAfter;
    };
    // At level 6 the cost is entry 6, 160, which leaves 840 of the 1000 gold, and reaching 7
    // already hides the button. At level 5 with four costs there is no entry to pay from, so
    // nothing changes and no message appears.
    const Case cases[] = {
        {"level 6 pays its cost and reaches 7", 6, 8, 7, 160, "", false},
        {"level 1", 1, 8, 2, 110, "", true},
        {"level 8", 8, 8, 8, 0, "Max Level", false},
        {"locked", 0, 8, 0, 0, "Character Is Locked", false},
        {"level 5 with four costs", 5, 4, 5, 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnlockWorld world({Priced(6, CurrencyType::GOLD, 500)});
        for (auto& upgrade : ConfigDataManager::configValueUpgradeLevel->records)
            upgrade.Rewards.resize(c.costEntries);
        // Two upgrade tasks stand on either side of a win task. Counters of {1, 0, 1} then show
        // that an upgrade advances each matching task and leaves the other alone.
        GlobalInfo::ConfigTask.assign(3, {});
        GlobalInfo::ConfigTask[0].Task = TaskType::UpgradeHeroes;
        GlobalInfo::ConfigTask[1].Task = TaskType::WinMatch;
        GlobalInfo::ConfigTask[2].Task = TaskType::UpgradeHeroes;
        // Called once the tasks are in place, because the counters read later must have one entry
        // per task.
        world.daily().AddStatusClaimDaily();
        // Vibration is switched on so that an upgrade can produce a pulse. The recorded pulses are
        // static and outlive a case, so they are cleared before counting.
        world.profile().SetVibrationStatus(true);
        engine::Haptics::Clear();
        world.LevelTo(6, c.level);
        world.profile().AddSoftCurrency(1000, "test");
        ChooseFighterMenu* menu = world.Show(6);
        world.ForgetReports();
        // Called directly instead of through the button, so the refusals can be tested at levels
        // where no upgrade button is on offer.
        menu->Upgrade();
        world.harness().RunFrames(2);
        EXPECT_EQ(world.profile().GetLevelFighter(6), c.levelAfter);
        EXPECT_EQ(world.profile().GetSoftCurrency(), 1000 - c.paid);
        // A case with no payment is a refused upgrade, which must leave the task counters at zero
        // and send no pulse.
        const bool upgraded = c.paid > 0;
        const std::vector<std::int32_t> counters =
            upgraded ? std::vector<std::int32_t>{1, 0, 1} : std::vector<std::int32_t>{0, 0, 0};
        EXPECT_EQ(world.daily().ListCounterDailyTask(), counters);
        EXPECT_EQ(engine::Haptics::pulses().size(), upgraded ? 1u : 0u);
        auto* message = RosterWorld::Shown(GlobalInfo::UIMessagePopup);
        EXPECT_EQ(message != nullptr, !c.message.empty());
        EXPECT_EQ(Shown(menu->UpgradeButton), c.buttonAfter);
        if (c.buttonAfter) {
            // The label shows the cost of the next step: after going from level 1 to 2 it reads
            // 120, not the 110 just paid.
            EXPECT_EQ(menu->AmountUpgradeText->text(), std::to_string(100 + 10 * c.levelAfter));
        }
    }
}

TEST(ChooseFighterMenuUnlock, ControlsReportOnlyWhenTheyAppear) {
    UnlockWorld world({Priced(6, CurrencyType::GOLD, 500), Priced(7, CurrencyType::GOLD, 600)});
    world.Show(1);
    // Showing fighter 1 may already have reported the upgrade button, so counting starts from
    // here.
    world.ForgetReports();
    world.Show(6);
    world.Show(7);  // the unlock row stays up: no second report
    EXPECT_EQ(world.Analytics("UNLOCK_HEROES").size(), 1u);
    world.Show(1);
    world.Show(8);  // the upgrade button stays up
    world.Show(6);
    // Going back to an owned fighter hid the unlock row, so its return for 6 is a new appearance
    // and the second report.
    EXPECT_EQ(world.Analytics("UNLOCK_HEROES").size(), 2u);
    // The single report comes from returning to 1 after the locked fighters; moving on to 8 keeps
    // the button up and adds none.
    EXPECT_EQ(world.Analytics("HEROES_UPGRADE").size(), 1u);
}

TEST(ChooseFighterMenuUnlock, AStoryButtonFightsOutsideAdsPackModeAndOpensThePassInIt) {
    for (const bool passMode : {false, true}) {
        SCOPED_TRACE(passMode ? "ads-pack mode with the pass" : "ordinary");
        UnlockWorld world({Priced(6, CurrencyType::STORY, 0)});
        global_info_world::InstallRewardFighters({{6, 12}});
        // Both settings change together, so the cases compare everything on with everything off.
        // They are set before Show because the menu draws its rows from them.
        GameRemoteConfig::I()->ShowIAP_Ads = passMode;
        GameRemoteConfig::I()->ShowBattlePass = passMode;
        ChooseFighterMenu* menu = world.Show(6);
        world.ForgetReports();
        world.Press(menu->BuyButton01[kStory]);
        const std::vector<std::string>& opened = world.Opened();
        const auto has = [&](const char* path) { return std::count(opened.begin(), opened.end(), path) > 0; };
        // The two checks are opposites: a press leads to the pass or to the pre-battle screen,
        // never to both.
        EXPECT_EQ(has(GlobalInfo::UIBattlePassMenu), passMode);
        EXPECT_EQ(has(GlobalInfo::UIPreBattle), !passMode);
        // The fight is the selected player one's, never the story fighter's.
        if (!passMode) {
            EXPECT_EQ(GameManager::P1FighterID[0], 1);
        }
    }
}

}  // namespace
}  // namespace game
