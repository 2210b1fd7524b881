/*
 * Goes through the shipped arena table and checks that its scenes match it and can host a battle.
 * A first world reads the table and compares it with the build list; then each arena gets a fresh
 * world, in which arena and battle are loaded and run for half a second. After that come the
 * checks on the log, the spawn points and the references that the scene must have filled in.
 */
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "engine/res/BuildList.h"
#include "engine/scene/Scene.h"
#include "game/battle/ArenaExtents.h"
#include "game/battle/ArenaWorld.h"

namespace game {
namespace {

using arena_world::ArenaWorld;

// Every arena of the table: its scene sits where the arena index says, loads strictly, and a
// battle loads in it without a logged error, on spawn points that stand on its floor.
TEST(ArenaScenesContent, EveryArenaOfTheTableHoldsABattleAtItsBuildIndex) {
    int arenas = 0;
    {
        ArenaWorld w;
        arenas = ConfigDataManager::configMap->rowCount();
        auto list = engine::Resources::Load<engine::BuildList>("Scenes/BuildList");
        // The index one past the last arena equals the list's length, so the arenas must be the
        // final entries of the build list.
        ASSERT_EQ(list->scenes.size(), static_cast<size_t>(ArenaSceneBuildIndex(arenas)));
        for (int m = 0; m < arenas; ++m) {
            EXPECT_EQ(list->scenes[static_cast<size_t>(ArenaSceneBuildIndex(m))],
                      "Arenas/" + ConfigDataManager::configMap->records[static_cast<size_t>(m)].nameMap);
        }
    }
    ASSERT_GE(arenas, 4);  // the winter theme draws arenas 0 to 3
    for (int m = 0; m < arenas; ++m) {
        SCOPED_TRACE(m);
        ArenaWorld w;
        ArenaWorld::SetFighters(1, 2);
        // Counts are compared before and after, so that anything logged while the world was set up
        // isn't held against the arena.
        const std::int64_t errors = engine::Log::ErrorCount();
        const std::int64_t warnings = engine::Log::WarningCount();
        ASSERT_TRUE(w.LoadArena(m));
        ASSERT_TRUE(w.LoadBattle());
        // Gives the fighters time to settle on the floor before their height and footing are
        // checked.
        w.harness().RunFrames(30);
        EXPECT_EQ(engine::Log::ErrorCount(), errors);
        EXPECT_EQ(engine::Log::WarningCount(), warnings);

        EXPECT_EQ(ArenaWorld::manager()->gameObject().scene()->buildIndex(), ArenaSceneBuildIndex(m));
        const MapInfo& map = *ArenaWorld::map();
        // The outer parentheses are needed because the macro would split the braces at their
        // commas.
        EXPECT_TRUE((ArenaExtents{map.left, map.right, map.sky, map.ground}.StraddlesOrigin()));
        for (const BaseCharacter* fighter : {ArenaWorld::player(), ArenaWorld::opponent()}) {
            const engine::Vector3 at = fighter->transform().position();
            EXPECT_GT(at.x, map.left);
            EXPECT_LT(at.x, map.right);
            EXPECT_NEAR(at.y, map.ground, 1e-4f);
            EXPECT_TRUE(fighter->physicHandler()->IsGrounded());
        }
        // The player must start to the left of the opponent.
        EXPECT_LT(ArenaWorld::player()->transform().position().x,
                  ArenaWorld::opponent()->transform().position().x);
        // Asserted, because the next lines go through the camera; the references after it are only
        // compared with null, so one run can report several gaps.
        ASSERT_NE(ArenaWorld::camera(), nullptr);
        EXPECT_NE(ArenaWorld::camera()->mCameraShake.get(), nullptr);
        EXPECT_NE(ArenaWorld::camera()->CutScene_BG_P1.get(), nullptr);
        EXPECT_NE(ArenaWorld::camera()->CutScene_BG_P2.get(), nullptr);
        EXPECT_NE(map.Cutscene_UltiSkill_P1.get(), nullptr);
        EXPECT_NE(map.Cutscene_UltiSkill_P2.get(), nullptr);
        EXPECT_NE(map.VFX_X2_Damage.get(), nullptr);
        EXPECT_FALSE(map.mapObjs.empty());
    }
}

}  // namespace
}  // namespace game
