/*
 * Runs the fighter selection menu inside a simulated RosterWorld and checks what it selects, draws
 * and opens. Each test first sets up the profile, config tables or counters, then opens the menu,
 * because opening is what turns that state into tiles, a selection and an opponent. Results are
 * read from the menu, from the profile and from GameManager's static fighter slots. A tap is
 * followed by a run of frames before anything is checked, so the screens have time to react.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Ui.h"
#include "game/data/DailyRewardManager.h"
#include "game/ui/roster/BoosterPopup.h"
#include "game/ui/roster/ChooseFighterMenu.h"
#include "game/ui/roster/RosterWorld.h"

namespace game {
namespace {

using roster_world::RosterWorld;
using roster_world::ScriptedRange;

// Searches the menu's current tiles by config id and gives null when none matches. Callers
// dereference the result at once, so they must ask for an id that has a tile.
FighterItems* Tile(const ChooseFighterMenu& menu, std::int32_t id) {
    for (FighterItems* tile : menu.fighterItems()) {
        if (tile->GetConfig().id == id) return tile;
    }
    return nullptr;
}

// activeInHierarchy also takes the parents into account, so a button under a hidden holder counts
// as not shown. The reference itself must be set.
bool Shown(const engine::Ref<engine::Button>& button) { return button->gameObject().activeInHierarchy(); }

TEST(ChooseFighterMenu, RosterOrderAndALockedTileKeepsTheLastUnlockedFighter) {
    RosterWorld world;
    // Owning 3 before the menu opens moves its 300 gold tile out of the locked group, which leaves
    // 4 and 2 at the end.
    world.profile().UnlockFighter(3, FighterUnlockReason::GOLD);
    ChooseFighterMenu* menu = world.Open();
    ASSERT_NE(menu, nullptr);
    // The free tile, the unlocked ones by priority (gold 0, gold 0, gold 300), then the locked
    // ones (advertisements before gold); the fighter not for sale has no tile.
    EXPECT_EQ(RosterWorld::ShownOrder(*menu), (std::vector<std::int32_t>{0, 1, 8, 3, 4, 2}));
    EXPECT_EQ(menu->selectedId(), 1);
    EXPECT_EQ(world.profile().LastSelectFighter().front(), 1);
    EXPECT_TRUE(Shown(menu->FightButton));

    engine::Ui::Tap(*Tile(*menu, 3)->FighterButton);
    world.harness().RunFrames(30);
    EXPECT_EQ(menu->selectedId(), 3);
    engine::Ui::Tap(*Tile(*menu, 2)->FighterButton);
    world.harness().RunFrames(30);
    // Viewing and selecting are separate: the tap makes 2 the current tile, while the selection
    // stays on 3 because 2 is locked.
    EXPECT_EQ(menu->currentTile()->GetConfig().id, 2);
    EXPECT_EQ(menu->selectedId(), 3);
    // Fight follows the viewed tile, not the selection: 3 is owned and still selected, yet the
    // button hides while 2 is on view.
    EXPECT_FALSE(Shown(menu->FightButton));
    EXPECT_EQ(menu->AreaP1->NameFighter->text(), "Fighter2");
}

TEST(ChooseFighterMenu, ReselectionNeverPicksALockedOrRandomFighter) {
    struct Case {
        // Only the value {3} changes the set-up below; {1, 8} describes what the standard table
        // already gives.
        std::vector<std::int32_t> owned;
        std::int32_t saved;
        std::int32_t expected;
    };
    const Case cases[] = {
        {{1, 8}, 5, 1},  // a saved fighter without a tile: the first unlocked tile priced 0
        {{1, 8}, 2, 2},  // a saved fighter with a tile stays, even locked, as the game did
        {{3}, -7, 3},    // no unlocked tile priced 0: the first unlocked tile
    };
    for (const Case& c : cases) {
        std::vector<ConfigFighterRecord> rows = roster_world::Table();
        RosterWorld world(rows);
        // Fighters 1 and 8 cost 0 and would satisfy the price rule first. Removing them is what
        // lets the last case reach the fallback to an unlocked fighter with a price.
        if (c.owned == std::vector<std::int32_t>{3}) {
            // No fighter at all is owned but 3; 1 and 8 are taken off the roster.
            std::erase_if(rows, [](const ConfigFighterRecord& r) { return r.id == 1 || r.id == 8; });
            // The shortened table replaces the one the world was built with, and must be in place
            // before Open creates the tiles.
            global_info_world::InstallRoster(rows);
            world.profile().UnlockFighter(3, FighterUnlockReason::GOLD);
        }
        world.profile().SetLastSelectFighter({c.saved});
        ChooseFighterMenu* menu = world.Open();
        EXPECT_EQ(menu->currentTile()->GetConfig().id, c.expected) << "saved " << c.saved;
    }
}

TEST(ChooseFighterMenu, OpponentPrecedenceAndKeepingIt) {
    RosterWorld world;
    auto range = std::make_shared<ScriptedRange>(std::deque<int>{1});
    world.Script(range);
    ConfigLevelMapNPCRecord story;
    story.id = 3;
    story.HP = 1234;
    // A single record keeps the table short, so story progress 1 further down is already past its
    // end.
    ConfigDataManager::configLevelMapNPC->records = {story};
    ChooseFighterMenu* menu = world.Open();
    EXPECT_EQ(GameManager::P2FighterID[0], 3);  // the story level's fighter
    EXPECT_EQ(GameManager::IndexSkinP2, 2);
    EXPECT_EQ(menu->AreaP2->StatHPText->text(), "1234");

    // Back from another screen: the same opponent, the panel redrawn.
    menu->Pop();
    // The false argument marks a return to the menu instead of a fresh visit; the later calls
    // leave it out.
    world.Open({false});
    EXPECT_EQ(GameManager::P2FighterID[0], 3);

    // Past the story table: a random candidate other than the previous opponent.
    world.profile().SetStoryModeProgress(1);
    menu->Pop();
    world.Open();
    // The previous opponent 3 is excluded, and so are 0, the free tile, and 5, which has no tile
    // in this roster.
    EXPECT_NE(GameManager::P2FighterID[0], 3);
    EXPECT_NE(GameManager::P2FighterID[0], 0);
    EXPECT_NE(GameManager::P2FighterID[0], 5);

    // A boss node wins over the story table.
    ConfigDataManager::configLevelMapNPC->records = {story, story, story};
    global_info_world::InstallRewardFighters({{8, 2}});
    // The profile's reward list is emptied before AddRewardFighter, so that it reflects the row
    // installed just above.
    world.profile().ClearRewardFighter();
    GlobalInfo::AddRewardFighter();
    menu->Pop();
    world.Open();
    EXPECT_EQ(GameManager::P2FighterID[0], 8);
}

TEST(ChooseFighterMenu, ShowingTheOpponentLeavesThePlayersHatFlag) {
    RosterWorld world;
    ConfigLevelMapNPCRecord story;
    story.id = 8;
    ConfigDataManager::configLevelMapNPC->records = {story};
    // Fighter 8 is made both the player's character with an active hat and the story opponent.
    // Drawing the opponent's panel must not write its own hat choice into the player's progress.
    world.profile().GetCharacterProgress(8).SetIsActiveSkinMask(true);
    world.Open();
    EXPECT_EQ(GameManager::P2FighterID[0], 8);
    EXPECT_TRUE(world.profile().GetCharacterActiveSkinMask(8));
}

TEST(ChooseFighterMenu, FightGoesToThePreBattleScreenAndTheBoosterPopupOnlyAfterAMatch) {
    for (int matches : {0, 1}) {
        RosterWorld world;
        for (int i = 0; i < matches; ++i) world.profile().AddMatchCount();
        ChooseFighterMenu* menu = world.Open();
        // Opening the menu leaves reports of its own. Dropping them here means Opened() lists only
        // what the tap on Fight caused.
        world.ForgetReports();
        engine::Ui::Tap(*menu->FightButton);
        world.harness().RunFrames(120);
        const auto& opened = world.Opened();
        const bool booster =
            std::find(opened.begin(), opened.end(), GlobalInfo::UIBoosterPopup) != opened.end();
        EXPECT_EQ(booster, matches > 0) << matches << " matches";
        // With no matches played the popup is absent, the cast gives null and this step is
        // skipped. After a match the popup has its own Fight button, which must be tapped before
        // the menu hands over.
        if (auto* popup = dynamic_cast<BoosterPopup*>(world.Shown(GlobalInfo::UIBoosterPopup))) {
            engine::Ui::Tap(*popup->FightButton);  // the fight starts from the popup
            world.harness().RunFrames(120);
            EXPECT_FALSE(popup->gameObject().activeSelf());
        }
        EXPECT_FALSE(menu->gameObject().activeSelf()) << "the menu hands over to the pre-battle screen";
        if (matches == 0) {
            EXPECT_EQ(GameManager::P1FighterID[0], 1);
        }
    }
}

// The booster popup opens after a first match while some booster is left; an empty flag list
// counts as none taken.
TEST(ChooseFighterMenu, FightOpensTheBoosterPopupOnlyAfterAMatchAndWhileABoosterIsLeft) {
    struct Case {
        int matches;
        // One flag per booster, in slot order; true means taken.
        std::vector<bool> taken;
        bool opens;
    };
    const std::vector<Case> cases = {
        {0, {}, false},
        {1, {}, true},
        {1, {true, false, true}, true},
        {1, {true, true, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.matches) + " matches, " + std::to_string(c.taken.size()) + " flags");
        RosterWorld world;
        for (int i = 0; i < c.matches; ++i) world.profile().AddMatchCount();
        // The order matters: clear old flags, create one slot per entry, then mark the taken ones
        // by index. For {true, false, true} slots 0 and 2 are marked and slot 1 is left, so the
        // popup opens.
        DailyRewardManager::I()->ResetAllStatusBooster();
        DailyRewardManager::I()->AddStatusBooster(static_cast<std::int32_t>(c.taken.size()));
        for (std::size_t k = 0; k < c.taken.size(); ++k) {
            if (c.taken[k]) DailyRewardManager::I()->SetStatusBooster(static_cast<std::int32_t>(k));
        }
        ChooseFighterMenu* menu = world.Open();
        world.ForgetReports();
        engine::Ui::Tap(*menu->FightButton);
        world.harness().RunFrames(120);
        const auto& opened = world.Opened();
        // Exact counts show that Fight opens one of the two screens once, and that the pre-battle
        // screen does not open behind the popup.
        EXPECT_EQ(std::count(opened.begin(), opened.end(), GlobalInfo::UIBoosterPopup), c.opens ? 1 : 0);
        EXPECT_EQ(std::count(opened.begin(), opened.end(), GlobalInfo::UIPreBattle), c.opens ? 0 : 1);
    }
}

TEST(ChooseFighterMenu, CreationStartsTheWatchersAndFillsTheLadder) {
    RosterWorld world;
    global_info_world::InstallRewardFighters({{2, 3}, {3, 6}, {4, 9}, {8, 12}});
    world.profile().ClaimReward(RewardType::DMGBOOST, 60, "", "", false, {});
    world.profile().ClaimReward(RewardType::MPBOOST, 60, "", "", false, {});
    brume::SaveGameManager::I()->Save(true, true, false);
    world.Relaunch();
    // Two hours pass after the relaunch and before the menu exists. The damage boost still reads
    // as enabled below, so its expiry depends on what Open starts.
    world.harness().clock().Advance(2 * 3600.0);
    global_info_world::InstallRewardFighters({{2, 3}, {3, 6}, {4, 9}, {8, 12}});
    EXPECT_TRUE(world.profile().IsEnableRewardDmg());
    EXPECT_TRUE(world.profile().GetRewardFighter().empty());
    world.Open();
    EXPECT_FALSE(world.profile().IsEnableRewardDmg());
    EXPECT_FALSE(world.profile().IsEnableRewardFullMP());
    // The list was empty just before Open, so these three entries were added by opening the menu.
    EXPECT_EQ(world.profile().GetRewardFighter().size(), 3u);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(ChooseFighterMenu, TheLimitedRemoveAdsOfferOpensOnTheFirstVisitOnceItsAdFreeFightsAreOver) {
    // With 0 fights left, opening the menu ends the limited period and shows the offer. With 2
    // left the period stays active and no popup appears.
    for (int adFreeFights : {0, 2}) {
        roster_world::RosterWorld world;
        GameRemoteConfig::I()->ShowIAP_Ads = true;
        world.profile().SetIsActiveRemoveAdsLimit(true);
        world.profile().SetCounterShowAdsRemoveAdsLimit(adFreeFights);
        world.Open();
        const bool shown = world.Shown(GlobalInfo::UIRemoveAdsLimitPopup) != nullptr;
        EXPECT_EQ(shown, adFreeFights == 0) << adFreeFights << " ad-free fights left";
        EXPECT_EQ(world.profile().IsRemoveAdsLimit(), adFreeFights > 0);
    }
}

}  // namespace
}  // namespace game
