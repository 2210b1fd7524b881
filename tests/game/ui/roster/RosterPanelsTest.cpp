/*
 * Checks the numbers and marks that the roster's tile, stat panels and story strip derive from the
 * saved profile and the config tables. Apart from the pure bar fill test, each test first builds a
 * RosterWorld, which installs the static tables the panels read. It then changes a level, the
 * story progress or a global and asks the panel to update, since the change alone redraws nothing.
 * Results are read from labels and also from GlobalInfo, where the player's panel publishes its
 * upgrade fractions.
 */
#include <gtest/gtest.h>

#include "game/ui/roster/ChooseFighterMenu.h"
#include "game/ui/roster/RosterWorld.h"

namespace game {
namespace {

using roster_world::RosterWorld;

// Finds a tile by fighter id, not by position. It returns null for an id without a tile, and the
// callers here use the result unchecked, so they must ask for ids in the world's table.
FighterItems* Tile(const ChooseFighterMenu& menu, std::int32_t id) {
    for (FighterItems* tile : menu.fighterItems()) {
        if (tile->GetConfig().id == id) return tile;
    }
    return nullptr;
}

// Levels up one step at a time until the target is reached. A fighter already at or above it is
// left alone, so this cannot lower a level.
void RaiseTo(GameData& profile, std::int32_t id, int level) {
    while (profile.GetLevelFighter(id) < level) profile.GetCharacterProgress(id).LevelUp();
}

TEST(RosterPanels, TileDamageAddsTheUpgradeStepsOfTheSavedLevel) {
    RosterWorld world;
    ChooseFighterMenu* menu = world.Open();
    FighterItems* tile = Tile(*menu, 2);
    EXPECT_EQ(tile->DmgText->text(), "100");  // locked: the base
    // Level 3 adds the first three steps, 0.0 + 0.1 + 0.1 = 0.2, so the base damage of 100 becomes
    // 120 once UpdateStat reads the saved level.
    RaiseTo(world.profile(), 2, 3);
    tile->UpdateStat();
    EXPECT_EQ(tile->DmgText->text(), "120");
    EXPECT_EQ(Tile(*menu, 0)->NameFighterText->text(), "???");
}

TEST(RosterPanels, PlayerPanelShowsAndPublishesTheUpgrades) {
    RosterWorld world;
    ChooseFighterMenu* menu = world.Open();
    StatFighterItems& area = *menu->AreaP1;
    const ConfigFighterRecord row = roster_world::Row(1, CurrencyType::GOLD, 0);
    RaiseTo(world.profile(), 1, 3);
    area.UpdateUI(nullptr, row, false, true);
    // The panel gets 60 frames to settle before its labels are read. At level 3 the fraction is
    // 0.2, which gives 1000 + 200 health and 100 + 20 damage.
    world.harness().RunFrames(60);
    EXPECT_EQ(area.StatHPText->text(), "1200");
    EXPECT_EQ(area.StatDMGText->text(), "120");
    EXPECT_FLOAT_EQ(GlobalInfo::PercentValueHP_P1, 0.2f);
    EXPECT_FLOAT_EQ(GlobalInfo::PercentValueDMG_P1, 0.2f);
    EXPECT_TRUE(area.ValueUpgradeStatHPText->gameObject().activeSelf());
    EXPECT_EQ(area.ValueUpgradeStatHPText->text(), "+ 200");
    EXPECT_EQ(area.ValueUpgradeStatDMGText->text(), "+ 20");

    // Moving on to a locked fighter must clear the published fraction, or the previous fighter's
    // 0.2 would carry over to one without upgrades.
    const ConfigFighterRecord locked = roster_world::Row(2, CurrencyType::GOLD, 500);
    area.UpdateUI(&row, locked, false, true);
    world.harness().RunFrames(60);
    EXPECT_FALSE(area.ValueUpgradeStatHPText->gameObject().activeSelf());
    EXPECT_EQ(area.StatHPText->text(), "1000");
    EXPECT_FLOAT_EQ(GlobalInfo::PercentValueHP_P1, 0.0f);
}

TEST(RosterPanels, OpponentPanelUsesTheDrawnLevelAndTheStoryHealth) {
    RosterWorld world;
    ConfigLevelMapNPCRecord story;
    story.id = 3;
    story.HP = 800;
    ConfigDataManager::configLevelMapNPC->records = {story};
    // Nothing raises fighter 3 in the profile, so the fraction comes from this drawn level: 0.0 +
    // 0.1 = 0.1. Health is then 800 + 0.1 * 1000 = 900.
    GameManager::LevelPowerP2 = 2;
    const FighterStats stats =
        StatFighterItems::ComputeStats(roster_world::Row(3, CurrencyType::GOLD, 300), true);
    EXPECT_FLOAT_EQ(stats.hpFraction, 0.1f);
    EXPECT_EQ(stats.hp, 900);  // the story level's health plus the fraction of the fighter's own
}

TEST(RosterPanels, BarFillMapsTheRangeOntoATenthToWhole) {
    struct Case {
        int value, min, delta;
        float fill;
    };
    // The cases fit 0.1 + 0.9 * (value - min) / delta, held between 0 and 1. A value of 1000 gives
    // 0.1 + 0.9 * 0.5 = 0.55, and 0 gives -0.35, held at 0. A delta of 0 would divide by zero and
    // counts as a full bar.
    for (const Case& c :
         {Case{500, 500, 1000, 0.1f}, Case{1500, 500, 1000, 1.0f}, Case{3000, 500, 1000, 1.0f},
          Case{1000, 500, 1000, 0.55f}, Case{0, 500, 1000, 0.0f}, Case{100, 100, 0, 1.0f}}) {
        EXPECT_FLOAT_EQ(StatFighterItems::BarFill(c.value, c.min, c.delta), c.fill)
            << c.value << " in " << c.min << " + " << c.delta;
    }
}

TEST(RosterPanels, StoryStripPlacesTheCurrentNodeAndTheBosses) {
    RosterWorld world;
    // The reward levels count from 1 and the nodes from 0: fighter 2 at level 5 sits on node 4,
    // and fighter 3 at level 11 on node 10.
    global_info_world::InstallRewardFighters({{2, 5}, {3, 11}});
    ChooseFighterMenu* menu = world.Open();
    MiniMapManager& strip = *menu->MiniMapHolder;
    ASSERT_EQ(strip.mListPasseds.size(), 11u);
    const auto raised = [&](int j) {
        return strip.mListPasseds[static_cast<size_t>(j)]->PassedBG->transform().localPosition().y;
    };
    const auto marked = [&](int j) {
        return strip.mListPasseds[static_cast<size_t>(j)]->PaddsedIcon->gameObject().activeSelf();
    };
    const auto boss = [&](int j) {
        return strip.mListPasseds[static_cast<size_t>(j)]->IconBoss->activeSelf();
    };

    struct Case {
        int progress;
        // The position on the page of eleven nodes: progress 10 is its last node, and progress 11
        // starts the next page at node 0.
        int current;
        bool last;
        int bossFighter;  // -1: no boss record
    };
    // Progress only grows, so the cases run in its order.
    for (const Case& c : {Case{0, 0, false, -1}, Case{4, 4, false, 2}, Case{6, 6, false, -1},
                          Case{10, 10, true, 3}, Case{11, 0, false, -1}}) {
        world.profile().SetStoryModeProgress(c.progress);
        strip.UpdateUI();
        SCOPED_TRACE("progress " + std::to_string(c.progress));
        EXPECT_FLOAT_EQ(raised(c.current), PassedItem::kCurrentHeight);
        // The mark covers the passed nodes and the current one. After the page turns at progress
        // 11, only node 0 keeps it.
        for (int j = 0; j < 11; ++j) EXPECT_EQ(marked(j), j <= c.current) << "node " << j;
        EXPECT_EQ(GlobalInfo::IsLastLevel(), c.last);
        const ConfigFighterRecord* record = GlobalInfo::ConfigBoss();
        EXPECT_EQ(record ? record->id : -1, c.bossFighter);
        // The ladder's two rewards sit on nodes 4 and 10 of every page.
        EXPECT_TRUE(boss(4));
        EXPECT_TRUE(boss(10));
        EXPECT_FALSE(boss(5));
    }
}

}  // namespace
}  // namespace game
