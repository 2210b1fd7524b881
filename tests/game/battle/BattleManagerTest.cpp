#include <gtest/gtest.h>

#include "engine/input/TouchRig.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/battle/ArenaExtents.h"
#include "game/battle/ArenaWorld.h"
#include "game/shell/PoolManager.h"
#include "game/skills/BaseEffect.h"

namespace game {
namespace {

using arena_world::ArenaWorld;

constexpr int kDojo = 0;

// The load as one timeline: each step on its own frame, the fighters falling under gravity between
// their creation and their placement, then both idle and paused on the spawn points.
TEST(BattleManagerTest, LoadsOneStepPerFrameWithGravityBeforePlacement) {
    ArenaWorld w;
    ArenaWorld::SetFighters(1, 2);
    // A pool entry for the player's fighter, so the warm-up shows.
    w.harness().resources().AddText(
        "Test/Spark", R"({"type": "Template", "name": "Spark", "components": {"BaseEffect": {}}})");
    auto info = engine::Resources::Load<CharacterInfo>("CharacterInfo/kaito");
    info->cacheData = {{7, engine::Resources::Load<engine::Template>("Test/Spark"), 2}};
    ASSERT_TRUE(w.LoadArena(kDojo));
    BattleManager* manager = ArenaWorld::manager();
    ASSERT_NE(manager, nullptr);
    // Fighters are made at the manager; raised, they fall until they are placed.
    manager->transform().SetPosition({0.0f, 3.0f, 0.0f});

    engine::RoutineHandle load = GameManager::I()->StartCoroutine(manager->LoadBattle());
    // Step 1 runs inside the call.
    EXPECT_EQ(manager->MapBound().size(), (engine::Vector3{24.0f, 10.0f, 0.0f}));
    EXPECT_EQ(ArenaWorld::camera()->MinGroundToCameraOffsetY, 1.5f);  // the Dojo row's ViewY
    EXPECT_EQ(ArenaWorld::player(), nullptr);

    w.harness().Tick();  // step 2
    ASSERT_NE(ArenaWorld::player(), nullptr);
    EXPECT_EQ(ArenaWorld::opponent(), nullptr);
    EXPECT_EQ(ArenaWorld::player()->transform().parent(), &manager->transform());

    w.harness().Tick();  // step 3
    ASSERT_NE(ArenaWorld::opponent(), nullptr);
    EXPECT_EQ(w.runtime().FindObject("Spark Pool"), nullptr);

    w.harness().Tick();  // step 4: the player's pools
    EXPECT_NE(w.runtime().FindObject("Spark Pool"), nullptr);
    EXPECT_NE(PoolManager::I()->SpawnObject(1, 7), nullptr);

    w.harness().Tick();  // step 5
    const float fallen = ArenaWorld::player()->transform().position().y;
    EXPECT_LT(fallen, 3.0f);
    EXPECT_EQ(ArenaWorld::player()->stateID(), StateID::NullStateID);
    EXPECT_EQ(ArenaWorld::player()->opponent(), nullptr);

    w.harness().Tick();  // step 6
    EXPECT_TRUE(load.isDone());
    BaseCharacter* player = ArenaWorld::player();
    BaseCharacter* opponent = ArenaWorld::opponent();
    EXPECT_EQ(player->transform().position(), ArenaWorld::map()->p1SpawmPoint->transform().position());
    EXPECT_EQ(opponent->transform().position(), ArenaWorld::map()->p2SpawmPoint->transform().position());
    EXPECT_EQ(player->opponent(), opponent);
    EXPECT_EQ(opponent->opponent(), player);
    for (BaseCharacter* fighter : {player, opponent}) {
        EXPECT_EQ(fighter->stateID(), StateID::IdleStateID);
        EXPECT_TRUE(fighter->isPause());
    }
    EXPECT_TRUE(ArenaWorld::camera()->isInitDone());
}

TEST(BattleManagerTest, TheSameFighterOnBothSidesIsBuiltTwice) {
    ArenaWorld w;
    ArenaWorld::SetFighters(3, 3);
    ASSERT_TRUE(w.LoadArena(kDojo));
    ASSERT_TRUE(w.LoadBattle());
    EXPECT_NE(ArenaWorld::player(), ArenaWorld::opponent());
    EXPECT_EQ(ArenaWorld::player()->CharacterId(), 3);
    EXPECT_EQ(ArenaWorld::opponent()->CharacterId(), 3);
}

// With a 2:1 screen and a default size of 3: the camera box adds the view's width and height.
TEST(BattleManagerTest, BoundsComeFromTheArenaEdgesAndTheView) {
    ArenaWorld w;
    w.runtime().device().SetScreenSize(2000, 1000);
    GameManager::SetCameraOrthoDefaultSize(3.0f);
    w.UseEdges(kDojo, -10.0f, 10.0f, -2.0f, 8.0f);
    ASSERT_TRUE(w.LoadArena(kDojo));
    // The camera's own start would size the view from the screen; keep the size of the case.
    GameManager::SetCameraOrthoDefaultSize(3.0f);
    BattleManager* manager = ArenaWorld::manager();
    GameManager::I()->StartCoroutine(manager->LoadBattle());

    EXPECT_EQ(manager->CameraMapBound().center, (engine::Vector3{0.0f, 3.0f, 0.0f}));
    EXPECT_EQ(manager->CameraMapBound().size(), (engine::Vector3{32.0f, 13.0f, 0.0f}));
    EXPECT_EQ(manager->MapBound().size(), (engine::Vector3{20.0f, 10.0f, 0.0f}));
    struct Case {
        engine::Vector3 point;
        bool inside;
    };
    const Case cases[] = {{{16.0f, 3.0f, 0.0f}, true},
                          {{-16.0f, -3.5f, 99.0f}, true},
                          {{16.001f, 3.0f, 0.0f}, false},
                          {{0.0f, 9.501f, 0.0f}, false},
                          {{0.0f, 9.5f, -5.0f}, true}};
    for (const Case& c : cases)
        EXPECT_EQ(manager->IsObjectInMap(c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST(BattleManagerTest, AnArenaOffTheOriginMeasuresRightMinusLeftAndSaysSo) {
    ArenaWorld w;
    ArenaWorld::SetFighters(1, 2);
    w.UseEdges(kDojo, 2.0f, 26.0f, 1.0f, 11.0f);
    ASSERT_TRUE(w.LoadArena(kDojo));
    GameManager::I()->StartCoroutine(ArenaWorld::manager()->LoadBattle());
    EXPECT_EQ(ArenaWorld::manager()->MapBound().size(), (engine::Vector3{24.0f, 10.0f, 0.0f}));
    EXPECT_EQ(ArenaWorld::manager()->MapBound().center, (engine::Vector3{14.0f, 6.0f, 0.0f}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "does not straddle the origin"));
    w.harness().RunFrames(2);  // the arena's start
    EXPECT_EQ(ArenaWorld::map()->MapBound().size(), (engine::Vector3{24.0f, 10.0f, 1.0f}));
}

// A missing input stops the load at its step with one error and nothing half-built.
TEST(BattleManagerTest, AMissingInputStopsTheLoadWithALoggedError) {
    struct Case {
        const char* name;
        int miniMap;
        int player;
        int opponent;
        const char* error;
    };
    const Case cases[] = {
        {"arena past the table", 5, 1, 2, "arena 5 is not in the arena table"},
        {"negative arena", -1, 1, 2, "arena -1 is not in the arena table"},
        {"player without a row", 0, 99, 2, "the player's fighter 99 is not in the fighter table"},
        {"opponent without a row", 0, 1, -1, "the opponent's fighter -1 is not in the fighter table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArenaWorld w;
        ArenaWorld::SetFighters(c.player, c.opponent);
        ASSERT_TRUE(w.LoadArena(kDojo));
        GameData::I()->SetMiniMap(c.miniMap);
        const std::int64_t errors = engine::Log::ErrorCount();
        EXPECT_FALSE(w.LoadBattle());
        EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, c.error));
        if (BaseCharacter* player = ArenaWorld::player()) {
            EXPECT_EQ(player->stateID(), StateID::NullStateID);
        }
    }
}

// The unload takes the arena that was loaded, whatever the mini-map index says by then.
TEST(BattleManagerTest, UnloadRemovesTheArenaThatWasLoadedAndHidesTheFighters) {
    ArenaWorld w;
    ArenaWorld::SetFighters(1, 2);
    auto* menuCamera = engine::SceneObject::Create("MenuCamera")->AddComponent<engine::Camera>();
    menuCamera->SetEnabled(false);
    GameManager::I()->MenuCamera = menuCamera;
    auto* rig = engine::SceneObject::Create("Controls")->AddComponent<engine::TouchRig>();
    GlobalInfo::I()->GameInputController = rig;
    rig->gameObject().SetActive(false);

    ASSERT_TRUE(w.LoadArena(1));
    ASSERT_TRUE(w.LoadBattle());
    EXPECT_TRUE(rig->gameObject().activeSelf());
    BaseCharacter* player = ArenaWorld::player();
    GameData::I()->SetMiniMap(3);  // a story win moved the index on

    GameManager::I()->StartCoroutine(ArenaWorld::manager()->UnloadBattle());
    EXPECT_FALSE(player->gameObject().activeSelf());
    EXPECT_TRUE(menuCamera->enabled());
    EXPECT_FALSE(rig->gameObject().activeSelf());
    w.harness().RunFrames(4);
    EXPECT_EQ(w.runtime().scenes().GetSceneByBuildIndex(ArenaSceneBuildIndex(1)), nullptr);
    EXPECT_EQ(ArenaWorld::manager(), nullptr);
}

// An arena whose battle never loaded is still taken away: the manager's own scene.
TEST(BattleManagerTest, UnloadWithoutALoadedBattleRemovesTheManagersOwnScene) {
    ArenaWorld w;
    ASSERT_TRUE(w.LoadArena(2));
    GameData::I()->SetMiniMap(0);
    EXPECT_EQ(ArenaWorld::manager()->loadedArena(), std::nullopt);
    GameManager::I()->StartCoroutine(ArenaWorld::manager()->UnloadBattle());
    w.harness().RunFrames(4);
    EXPECT_EQ(w.runtime().scenes().GetSceneByBuildIndex(ArenaSceneBuildIndex(2)), nullptr);
}

// Without an arena the accessors find nothing and make nothing.
TEST(BattleManagerTest, WithNoArenaLoadedNothingIsFoundOrMade) {
    ArenaWorld w;
    EXPECT_EQ(BattleManager::Find(), nullptr);
    EXPECT_EQ(BattleCamera::Find(), nullptr);
    w.harness().RunFrames(2);
    EXPECT_EQ(w.runtime().FindObject("[@BattleManager]"), nullptr);
    EXPECT_EQ(w.runtime().FindObjectOfType<BattleManager>(), nullptr);

    ASSERT_TRUE(w.LoadArena(kDojo));
    ASSERT_NE(BattleManager::Find(), nullptr);
    EXPECT_EQ(BattleManager::Find()->gameObject().scene()->buildIndex(), ArenaSceneBuildIndex(kDojo));
}

TEST(ArenaExtentsTest, StraddlingTheOriginIsWhereTheOldFormsAgree) {
    EXPECT_TRUE((ArenaExtents{-10, 10, 8, -2}.StraddlesOrigin()));
    EXPECT_TRUE((ArenaExtents{0, 10, 8, 0}.StraddlesOrigin()));
    EXPECT_FALSE((ArenaExtents{2, 26, 11, 1}.StraddlesOrigin()));
    EXPECT_FALSE((ArenaExtents{-20, -4, 8, 0}.StraddlesOrigin()));
    EXPECT_EQ((ArenaExtents{-20, -4, 8, 0}.width()), 16.0f);
}

}  // namespace
}  // namespace game
