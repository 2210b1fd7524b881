// The pre-battle screen in a booted game: its one-second floor over fast and slow arena loads, the
// order of its steps, the skin materials it keeps, the winter theme's random arena and a stale
// story arena.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/BootedFight.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Expect.h"
#include "framework/ui/CanvasManager.h"
#include "game/battle/BattleManager.h"
#include "game/data/ConfigMap.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/GameManager.h"
#include "game/ui/battle/PreBattle.h"
#include "game/ui/roster/ChangeFighterItem.h"
#include "game/ui/roster/ChooseFighterMenu.h"

namespace duel::testing {
namespace {

bool IsUp(const char* path) { return brume::CanvasManager::IsSpecificUIShown(path) != nullptr; }

// What the screen did, frame by frame, from its push to the battle screen's.
struct PreBattleRun {
    // Game time in seconds, read just before the screen is pushed; the fast case measures the
    // one-second floor from here.
    double initAt = 0.0;
    // Negative means not seen yet. Run fills this once, after the first tick at which the arena's
    // scene can be found, so it is exact to about a frame.
    double arenaLoadedAt = -1.0;
    // Doubles as the loop's stop condition in Run. It stays at -1 if the battle screen never
    // comes, which the tests catch by requiring a value above zero.
    double battleScreenAt = -1.0;
    bool cameraOnDuringBattleLoad = false;
    bool previewShownAtPush = false;
    bool preBattleUpAtPush = false;
    bool preBattleUpAfter = true;
    std::vector<std::string> materialsAfterInit;
};

// The game member is built before the constructor body runs, so the fighter choice and preview
// objects below are set up in an already booted game.
class PreBattleTest : public ::testing::Test {
protected:
    PreBattleTest() {
        game::GameManager::P1FighterID = {1};
        game::GameManager::P2FighterID = {2};
        game::GameManager::IndexSkinP2 = 0;
        // Run reads the first preview's active state when the battle screen is pushed, so the
        // static slots need live objects here.
        for (auto* preview :
             {&game::ChooseFighterMenu::FighterAnimP1, &game::ChooseFighterMenu::FighterAnimP2})
            *preview = engine::SceneObject::Create("Preview")->AddComponent<game::ChangeFighterItem>();
    }

    engine::Runtime& runtime() { return game.boot().runtime(); }
    double Now() { return runtime().time().time(); }
    void Tick() { runtime().Tick(engine::FrameClock::kDefaultFrame); }

    // The arena number does not choose the arena; it tells the loop which scene to watch for.
    PreBattleRun Run(int arena) {
        PreBattleRun run;
        // The callback holds references to this function's locals, so it has to be unsubscribed
        // before returning.
        const engine::SubscriptionToken token =
            brume::CanvasManager::EventOnMenuPushed.Subscribe([&](brume::BaseUIMenu* screen) {
                if (screen->UIIdentifier != game::GlobalInfo::UIBattleMenu) return;
                run.battleScreenAt = Now();
                run.previewShownAtPush = game::ChooseFighterMenu::FighterAnimP1->gameObject().activeSelf();
                run.preBattleUpAtPush = IsUp(game::GlobalInfo::UIPreBattle);
            });
        run.initAt = Now();
        brume::CanvasManager::Push(game::GlobalInfo::UIPreBattle);
        // Read before any tick, so the list shows what the push itself cached.
        run.materialsAfterInit = game::GameManager::CachedSkinMaterialNames();
        const engine::Camera* camera = engine::FindObjectOfType<game::GameManager>()->MenuCamera.get();
        // At 60 frames a second this gives up after 10 seconds, so a stuck load fails the test
        // instead of hanging it.
        for (int frame = 0; frame < 600 && run.battleScreenAt < 0.0; ++frame) {
            Tick();
            const int scene = game::ArenaSceneBuildIndex(arena);
            if (run.arenaLoadedAt < 0.0 && runtime().scenes().GetSceneByBuildIndex(scene) != nullptr)
                run.arenaLoadedAt = Now();
            const game::BattleManager* battle = game::BattleManager::Find();
            if (battle != nullptr && battle->PlayerCharacter && camera->enabled())
                run.cameraOnDuringBattleLoad = true;
        }
        // The push callback sees the pre-battle screen still up; by the end of that same tick it
        // must be gone.
        run.preBattleUpAfter = IsUp(game::GlobalInfo::UIPreBattle);
        brume::CanvasManager::EventOnMenuPushed.Unsubscribe(token);
        return run;
    }

    BootedGame game{3};
};

TEST_F(PreBattleTest, HandsOverToTheBattleScreenAtLeastASecondAndAQuarterAfterItOpens) {
    struct Case {
        int latencyFrames;
        bool slow;
    };
    // Six frames is 0.1 s, well inside the one-second floor; 180 frames is 3 s, well past it.
    for (const Case c : {Case{6, false}, Case{180, true}}) {
        SCOPED_TRACE(c.latencyFrames);
        runtime().scenes().SetLatencyFrames(c.latencyFrames);
        // A leftover name that is not among the fight's materials: the comparison below fails if
        // the screen keeps it.
        game::GameManager::CacheSkinMaterial({"Stale_Material"}, false);
        const std::int32_t matches = game::GameData::I()->GetMatchCount();
        const PreBattleRun run = Run(0);

        ASSERT_GT(run.battleScreenAt, 0.0);
        EXPECT_EQ(game::GameData::I()->GetMatchCount(), matches + 1);
        // The cache keeps what the main menu's previews already loaded in its own order.
        std::vector<std::string> cached = run.materialsAfterInit;
        std::vector<std::string> fight = game::PreBattle::FightSkinMaterials();
        std::sort(cached.begin(), cached.end());
        std::sort(fight.begin(), fight.end());
        EXPECT_EQ(cached, fight);
        EXPECT_EQ(run.materialsAfterInit.size(), 2u);
        if (c.slow) {
            // The two quarter-second waits and the battle's six-frame load after the arena's.
            EXPECT_NEAR(run.battleScreenAt - run.arenaLoadedAt, 0.5 + 6.0 / 60.0, 2.5 / 60.0);
        } else {
            // Load, waits and battle load would take 0.1 + 0.6 = 0.7 s, less than the floor, so
            // the expected time is the full second plus a quarter.
            EXPECT_NEAR(run.battleScreenAt - run.initAt, 1.25, 1.5 / 60.0);
        }
        EXPECT_FALSE(run.cameraOnDuringBattleLoad);
        EXPECT_FALSE(run.previewShownAtPush);
        EXPECT_TRUE(run.preBattleUpAtPush);
        EXPECT_FALSE(run.preBattleUpAfter);
        EXPECT_TRUE(IsUp(game::GlobalInfo::UIBattleMenu));

        runtime().scenes().SetLatencyFrames(1);
        // The next case needs the battle and its arena gone, or Run would find the old scene on
        // its first tick and record a false load time.
        game::GlobalInfo::ChangeScence(game::GlobalInfo::UIChooseFighterMenu);
        for (int frame = 0; frame < 30; ++frame) Tick();
        ASSERT_EQ(game::BattleManager::Find(), nullptr);
    }
}

TEST_F(PreBattleTest, TheWinterThemeDrawsOneOfTheFirstFourArenas) {
    game::GameRemoteConfig::I()->IsEventNoel = true;
    for (int fight = 0; fight < 4; ++fight) {
        const std::int32_t arena = game::PreBattle::ChooseArena();
        EXPECT_GE(arena, 0);
        EXPECT_LE(arena, 3);
        // The draw is also stored globally, and both values must agree.
        EXPECT_EQ(arena, game::GlobalInfo::GetMap_ID);
    }
    game::GameRemoteConfig::I()->IsEventNoel = false;
}

TEST_F(PreBattleTest, AStoryArenaOutsideTheTableLoadsArenaZeroWithAnError) {
    game::GameData::I()->SetMiniMap(40);
    const PreBattleRun run = Run(0);
    EXPECT_TRUE(engine::testkit::Logged(engine::LogLevel::Error, "no arena 40"));
    // The bad number is replaced in the profile too, not just skipped for this fight.
    EXPECT_EQ(game::GameData::I()->GetMiniMap(), 0);
    EXPECT_GT(run.battleScreenAt, 0.0);
    EXPECT_EQ(game::BattleManager::Find()->loadedArena(), 0);
}

}  // namespace
}  // namespace duel::testing
