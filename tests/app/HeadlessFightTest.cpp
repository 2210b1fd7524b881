// The fight through the pre-battle and battle screens: fighters idle, paused and at half energy
// once the battle screen is up, released by its start, the markers for a mirror match, double
// damage 30 seconds after FIGHT, the result popup at the end and the arena left behind after the
// unload.

#include <gtest/gtest.h>

#include "app/BootedFight.h"
#include "framework/ui/CanvasManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/MapInfo.h"
#include "game/battle/UpdatePosIndicatorArrow.h"
#include "game/data/ConfigMap.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"

namespace duel::testing {
namespace {

TEST(HeadlessFightTest, StartsAsTheBattleScreenDoesAndSwitchesOnDoubleDamageAfterThirtySeconds) {
    BootedGame game(1);
    game::GameData::I()->AddMatchCount();  // not the first match: the opponent at full health
    HeadlessFight fight(game.boot().runtime(), {5, 6, 0, 1});  // a fight that lasts past 30 s
    fight.Load();
    EXPECT_TRUE(game::GameData::I()->IsDoneTutorialBattle());
    EXPECT_EQ(game::GameData::I()->GetMatchCount(), 2);
    for (game::BaseCharacter* fighter : {fight.player(), fight.opponent()}) {
        EXPECT_TRUE(fighter->isPause());
        EXPECT_EQ(fighter->stateID(), game::StateID::IdleStateID);
        EXPECT_EQ(fighter->MP(), fighter->maxMP() * 0.5f);
    }
    fight.Start();
    for (game::BaseCharacter* fighter : {fight.player(), fight.opponent()}) {
        EXPECT_FALSE(fighter->isPause());
        EXPECT_FALSE(fighter->IndicatorArrow->gameObject().activeSelf());  // two characters
    }
    const game::MapInfo* map = game::BattleManager::Find()->CurrentMap();
    for (int frame = 1; frame < HeadlessFight::kDoubleDamageFrame; ++frame) ASSERT_TRUE(fight.Step());
    EXPECT_FALSE(game::GlobalInfo::IsMultipDame);
    EXPECT_FALSE(map->VFX_X2_Damage->activeSelf());
    ASSERT_TRUE(fight.Step());
    EXPECT_TRUE(game::GlobalInfo::IsMultipDame);
    EXPECT_TRUE(map->VFX_X2_Damage->activeSelf());

    while (fight.Step()) {
    }
    EXPECT_NE(brume::CanvasManager::IsSpecificUIShown(game::GlobalInfo::UIWinPopup), nullptr);
    fight.Unload();
    EXPECT_NE(brume::CanvasManager::IsSpecificUIShown(game::GlobalInfo::UIChooseFighterMenu), nullptr);
    EXPECT_EQ(game::BattleManager::Find(), nullptr);
    EXPECT_EQ(game.boot().runtime().scenes().GetSceneByBuildIndex(game::ArenaSceneBuildIndex(0)), nullptr);
    EXPECT_TRUE(game::GlobalInfo::IsMultipDame);  // the next battle screen's opening clears it
}

TEST(HeadlessFightTest, AMirrorMatchShowsAMarkerOverEachFightersHips) {
    BootedGame game(5);
    HeadlessFight fight(game.boot().runtime(), {8, 8, 3, 5});
    fight.Load();
    fight.Start();
    fight.Step();
    for (game::BaseCharacter* fighter : {fight.player(), fight.opponent()}) {
        game::UpdatePosIndicatorArrow* arrow = fighter->IndicatorArrow.get();
        EXPECT_TRUE(arrow->gameObject().activeSelf());
        ASSERT_NE(arrow->Target(), nullptr);
        EXPECT_EQ(arrow->Target()->gameObject().name(), "Character1_Hips");
    }
}

// The arena the battle was fought in comes from the profile's story arena, which is given back.
TEST(HeadlessFightTest, TheProfilesStoryArenaIsGivenBackAfterTheFight) {
    BootedGame game(3);
    game::GameData::I()->SetMiniMap(1);
    HeadlessFight fight(game.boot().runtime(), {3, 4, 2, 3});
    fight.Load();
    EXPECT_EQ(game::BattleManager::Find()->loadedArena(), 2);
    fight.Run();
    fight.Unload();
    EXPECT_EQ(game::GameData::I()->GetMiniMap(), 1);
    // Also when the fight stops half-way.
    {
        HeadlessFight stopped(game.boot().runtime(), {3, 4, 2, 3, 10});
        stopped.Load();
        EXPECT_EQ(game::GameData::I()->GetMiniMap(), 2);
        EXPECT_THROW(stopped.Run(), RunError);
    }
    EXPECT_EQ(game::GameData::I()->GetMiniMap(), 1);
}

}  // namespace
}  // namespace duel::testing
