/*
 * Exercises two sides of GlobalInfo: leaving a fight through ChangeScence, and the story progress,
 * reward-fighter ladder and arena index that AddWinBattle moves. The first fixture builds a fight
 * in progress; its tests enter an arena with EnterFight, leave it, and then read the reported
 * analytics lines, the open screens and the loaded scenes. The second fixture installs a small
 * reward table, writes the saved profile, and compares the ladder after a call. GlobalInfo's state
 * is static and the cases of a loop share one World, so each loop sets or relaunches what its next
 * case depends on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchRig.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleManager.h"
#include "game/data/GlobalInfo.h"
#include "game/data/GlobalInfoTestWorld.h"

namespace game {
namespace {

using global_info_world::InstallArenas;
using global_info_world::InstallRewardFighters;
using global_info_world::World;

// Four scenes cover arenas 0 to 3, the widest range the winter draw gives, so whichever arena
// Random_Map_ID returns has a scene to load.
constexpr int kArenas = 4;

// A fight in progress: an arena scene with its battle manager, the touch controls up, the menu
// camera off, the battle screen (a stand-in full screen) and a booster taken.
class GlobalInfoChangeScenceTest : public ::testing::Test {
protected:
    // The build list has to be in place before EnterFight loads by build index. The rig and camera
    // are kept as pointers because the leaving test checks both: the rig must end up inactive and
    // the camera enabled.
    void SetUp() override {
        // Arena m is the scene of build index m + 1. The game scene's objects are made by the test
        // itself, so it needs no entry.
        std::vector<engine::SceneDefinition> scenes = {{"Filter", {}}};
        for (int i = 0; i < kArenas; ++i) {
            // The manager is created as part of the arena scene, so finding no BattleManager after
            // the unload shows that the scene's objects went with it.
            scenes.push_back({"Arena" + std::to_string(i), [] {
                                  engine::SceneObject::Create("BattleManager")->AddComponent<BattleManager>();
                              }});
        }
        scenes_().SetBuildList(std::move(scenes));

        rig = engine::SceneObject::Create("TouchRig")->AddComponent<engine::TouchRig>();
        world.info().GameInputController = rig;
        menuCamera = engine::SceneObject::Create("MenuCamera")->AddComponent<engine::Camera>();
        world.gameManager()->MenuCamera = menuCamera;

        // Fighter 8 and story level 5 come back in the expected analytics lines as heroes=8 and
        // level=5. The booster set here is there to be cleared by leaving.
        GameManager::P1FighterID = {8};
        world.profile().SetStoryModeProgress(5);
        world.daily().AddStatusBooster(3);
        world.daily().SetStatusBooster(1);
    }

    engine::SceneManager& scenes_() { return engine::Runtime::Current().scenes(); }

    // What the pre-battle screen does: loads the arena of the fight and reaches its manager.
    void EnterFight(int arena) {
        // Additive loading keeps the objects made in SetUp alive beside the arena. The load is
        // asynchronous, so the scene can be looked up only after some frames have run.
        scenes_().LoadSceneAsync(arena + 1, engine::LoadSceneMode::Additive);
        // ASSERT_TRUE needs a function that returns void, and a failure returns from this helper
        // rather than from the test that called it.
        ASSERT_TRUE(world.harness().RunUntil(
            [&] { return scenes_().GetSceneByBuildIndex(arena + 1) != nullptr; }, 5));
        // Called after the wait because the manager object comes from the arena scene. The result
        // is dropped, as no test uses it.
        BattleManager::I();
        // Switched off so that finding it enabled later proves that leaving the fight turned it
        // back on.
        menuCamera->SetEnabled(false);
        brume::CanvasManager::Push("Menu/TestMenuB");  // the battle screen
        // Drops what entering the fight reported, so that later reads of Analytics() and Opened()
        // hold just what happens from here on.
        world.ForgetReports();
    }

    World world;
    engine::TouchRig* rig = nullptr;
    engine::Camera* menuCamera = nullptr;
};

// The result is taken from what is open at the moment of leaving, not from what was opened during
// the fight. Each case replays its popups over a new fight in arena 0 and expects exactly one END
// line.
TEST_F(GlobalInfoChangeScenceTest, LeavingReportsTheResultOfTheResultPopupThatIsUp) {
    struct Case {
        std::vector<std::string> popups;  // opened over the fight, in order; "-" closes the last
        const char* result;
    };
    const std::vector<Case> cases = {
        {{"Popup/WinPopup"}, "win"},
        {{"Popup/LosePopup"}, "lose"},
        {{"Popup/PausePopup"}, "exit"},                          // the pause screen's way out
        {{"Popup/LosePopup", "-", "Popup/TestPopupA"}, "exit"},  // a closed result popup is not up
        {{}, "exit"},
    };
    // A bare BaseUIMenu is enough here: the case needs a popup that is up and is neither the win
    // nor the lose popup.
    world.harness().resources().AddText(
        "UI/Popup/PausePopup", R"({"type": "Template", "components": {"BaseUIMenu": {"_UILayer": 2}}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        EnterFight(0);
        // Null until a path has been pushed, so "-" must never be the first entry of a case.
        brume::BaseUIMenu* last = nullptr;
        for (const std::string& path : c.popups) {
            // For the fourth case this closes LosePopup before TestPopupA opens, so a popup is up
            // but the result is "exit" and not "lose".
            if (path == "-") {
                last->Pop();
            } else {
                last = brume::CanvasManager::Push(path);
            }
        }
        // A set flag is reported as revive=no. It is set again for each case so that the expected
        // line does not depend on the case before.
        GlobalInfo::IsShowReplay = true;
        GlobalInfo::ChangeScence("Menu/TestMenuA");
        EXPECT_EQ(world.Analytics("END"), std::vector<std::string>{"END(result=" + std::string(c.result) +
                                                                   ", heroes=8, revive=no, level=5)"});
        // Gives the unload some frames before the next case loads the same arena again.
        world.harness().RunFrames(5);
    }
}

// Versus and story fights report END with the story level, a tournament fight reports
// END_TOURNAMENT with the round in its place, and training and survival report neither.
TEST_F(GlobalInfoChangeScenceTest, TheEndEventFollowsTheGameMode) {
    struct Case {
        GameMode mode;
        bool revived;
        std::vector<std::string> events;
    };
    // Appears unchanged as Round=2 in the tournament line: the stored index is reported without
    // adding one.
    world.profile().SetIndexMatchTournament(2);
    const std::vector<Case> cases = {
        {GameMode::VERSUS, false, {"END(result=exit, heroes=8, revive=no, level=5)"}},
        {GameMode::STORY, true, {"END(result=exit, heroes=8, revive=yes, level=5)"}},
        {GameMode::TOURNAMENT, true, {"END_TOURNAMENT(result=exit, heroes=8, revive=yes, Round=2)"}},
        {GameMode::TRAINING, false, {}},
        {GameMode::SURVIVAL, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EnterFight(0);
        // The mode and the replay flag are read when the fight is left, so both must be set before
        // ChangeScence.
        world.profile().SetCurrentGameMode(c.mode);
        // The main menu sets the flag at every visit; a revive clears it.
        GlobalInfo::IsShowReplay = !c.revived;
        GlobalInfo::ChangeScence("Menu/TestMenuA");
        // Both event names are gathered into one list, so a case also fails when the wrong event
        // is sent or when both are.
        std::vector<std::string> ends = world.Analytics("END");
        for (const std::string& line : world.Analytics("END_TOURNAMENT")) ends.push_back(line);
        EXPECT_EQ(ends, c.events);
        world.harness().RunFrames(5);
    }
}

TEST_F(GlobalInfoChangeScenceTest, LeavingTakesTheFightDownAndOpensTheNextScreenAlone) {
    // The saved arena index agrees with the arena entered below. Arena 2 has build index 3, the
    // index the unload is checked with.
    world.profile().SetMiniMap(2);
    EnterFight(2);
    // Leaves a popup open above the battle screen, so that the checks below cover both layers
    // being closed.
    brume::CanvasManager::Push("Popup/WinPopup");
    world.ForgetReports();

    GlobalInfo::ChangeScence("Menu/TestMenuA");

    // The unload's first step has run inside the call.
    EXPECT_TRUE(menuCamera->enabled());
    EXPECT_FALSE(rig->gameObject().activeSelf());
    // Every full screen closed, every popup with them, the next screen open.
    EXPECT_EQ(brume::CanvasManager::openedScreens(brume::eUILayer::Menu).size(), 1u);
    EXPECT_NE(World::Shown("Menu/TestMenuA"), nullptr);
    EXPECT_FALSE(brume::CanvasManager::IsPopupShown());
    EXPECT_EQ(world.Opened(), std::vector<std::string>{"Menu/TestMenuA"});
    // SetUp had turned one booster on, so three false flags mean that leaving the fight used it
    // up.
    EXPECT_EQ(world.daily().StatusBooster(), (std::vector<bool>{false, false, false}));

    // The rest of the unload is spread over later frames, so the scene and its manager can be
    // checked as gone only after this wait.
    ASSERT_TRUE(world.harness().RunUntil([&] { return scenes_().GetSceneByBuildIndex(3) == nullptr; }, 5));
    EXPECT_EQ(engine::FindObjectOfType<BattleManager>(), nullptr);
}

// In the winter theme the arena comes from the draw and not from the saved index. The saved index
// is held at 0, so whenever the draw gives 1, 2 or 3, unloading by the saved index would leave the
// drawn scene loaded and the wait would fail.
TEST_F(GlobalInfoChangeScenceTest, TheWinterArenaThatWasDrawnIsTheOneUnloaded) {
    GameRemoteConfig::I()->IsEventNoel = true;
    world.profile().SetMiniMap(0);
    const int arena = GlobalInfo::Random_Map_ID();
    EnterFight(arena);

    GlobalInfo::ChangeScence("Menu/TestMenuA");

    EXPECT_TRUE(
        world.harness().RunUntil([&] { return scenes_().GetSceneByBuildIndex(arena + 1) == nullptr; }, 5));
}

// Leaving must cope with there being no fight: the next screen still opens, and looking for a
// manager must not create one as a side effect.
TEST_F(GlobalInfoChangeScenceTest, LeavingWithNoArenaLoadedMakesNoBattleManager) {
    brume::CanvasManager::Push("Menu/TestMenuB");

    GlobalInfo::ChangeScence("Menu/TestMenuA");
    world.harness().RunFrames(3);

    EXPECT_EQ(engine::FindObjectOfType<BattleManager>(), nullptr);
    EXPECT_NE(World::Shown("Menu/TestMenuA"), nullptr);
}

// --- The story ladder --------------------------------------------------------------------------------

class GlobalInfoStoryLadderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Row 0 has no fighter; the others are won at story levels 2, 5, 6 and 9.
        InstallRewardFighters({{0, 1}, {11, 2}, {12, 5}, {13, 6}, {14, 9}});
    }

    // Ids are returned in stored order, so comparisons check the order of the ladder as well as
    // its content.
    std::vector<std::int32_t> Ladder() {
        std::vector<std::int32_t> ids;
        for (const auto& row : world.profile().GetRewardFighter()) ids.push_back(row.id);
        return ids;
    }

    // Replaces the whole ladder; an empty list leaves it empty. Only the id is filled in, since
    // Ladder() reads nothing else.
    void FillLadder(std::vector<std::int32_t> ids) {
        world.profile().ClearRewardFighter();
        for (const std::int32_t id : ids) {
            ConfigRewardFigwhterRecord row;
            row.id = id;
            world.profile().AddRewardFighter(row);
        }
    }

    World world;
};

// AddRewardFighter searches from the saved index for the first row that has a fighter and a win
// level strictly above the story. It stores that row's position and, if the ladder is empty, fills
// it with up to three rows from there.
TEST_F(GlobalInfoStoryLadderTest, TheLadderHoldsTheThreeRowsFromTheNextFighterWonAboveTheStory) {
    struct Case {
        const char* name;
        std::int32_t story;
        std::int32_t indexBefore;
        std::vector<std::int32_t> ladderBefore;
        std::int32_t index;
        std::vector<std::int32_t> ladder;
    };
    // At story 4, row 0 has no fighter and row 1 (level 2) is passed, so the index becomes 2. At
    // story 5, row 2 is level 5 and not above it, so the index becomes 3. At story 20 the search
    // runs off the five rows and stores 5.
    const std::vector<Case> cases = {
        {"new player", 0, 0, {}, 1, {11, 12, 13}},
        {"rows below the story are passed", 4, 0, {}, 2, {12, 13, 14}},
        {"the last rows give a shorter ladder", 7, 0, {}, 4, {14}},
        {"a filled ladder only moves the index", 5, 0, {11, 12, 13}, 3, {11, 12, 13}},
        {"rows before the index are passed", 0, 3, {}, 3, {13, 14}},
        {"nothing left to win", 20, 0, {}, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Relaunching resets the index to 0, so the case's own index must be set afterwards. The
        // reward table is installed again for the new launch.
        world.Relaunch();
        InstallRewardFighters({{0, 1}, {11, 2}, {12, 5}, {13, 6}, {14, 9}});
        world.profile().SetStoryModeProgress(c.story);
        GlobalInfo::SetIndexRewardFighter(c.indexBefore);
        FillLadder(c.ladderBefore);

        GlobalInfo::AddRewardFighter();

        EXPECT_EQ(GlobalInfo::IndexRewardFighter(), c.index);
        EXPECT_EQ(Ladder(), c.ladder);
    }
}

// Unlike a table whose fighters have all been passed, where the index moves to the row count, a
// table with no fighter at all keeps the old index: 1 here, not 2.
TEST_F(GlobalInfoStoryLadderTest, ATableOfRowsWithoutFightersLeavesTheIndexAlone) {
    InstallRewardFighters({{0, 3}, {0, 8}});
    GlobalInfo::SetIndexRewardFighter(1);
    GlobalInfo::AddRewardFighter();
    EXPECT_EQ(GlobalInfo::IndexRewardFighter(), 1);
    EXPECT_TRUE(Ladder().empty());
}

// The win raises the story from 3 to 4 and fills the empty ladder from the first fighter above 4,
// which is fighter 12 at level 5.
TEST_F(GlobalInfoStoryLadderTest, AWinCountsAndMovesTheStoryOn) {
    world.profile().SetStoryModeProgress(3);
    GlobalInfo::AddWinBattle();
    EXPECT_EQ(world.profile().GetWinCount(), 1);
    EXPECT_EQ(world.profile().GetStoryModeProgress(), 4);
    EXPECT_EQ(Ladder(), (std::vector<std::int32_t>{12, 13, 14}));
}

TEST_F(GlobalInfoStoryLadderTest, TheStoryArenaNeverLeavesTheArenaTable) {
    struct Case {
        const char* name;
        bool winter;
        bool lastLevel;
        std::int32_t miniMap;
        std::int32_t miniMapAfter;
        bool ladderEmptied;
    };
    // Five arenas. Outside the winter theme the story turns back before the last one; in the
    // theme it may reach it but goes back to the first instead of past the table.
    const std::vector<Case> cases = {
        {"a strip's last level moves to the next arena", false, true, 1, 2, true},
        {"the arena before the last goes back to the first", false, true, 3, 0, true},
        {"another level keeps the arena", false, false, 3, 3, false},
        {"winter reaches the last arena", true, true, 3, 4, true},
        {"winter goes back to the first after the last", true, true, 4, 0, true},
        {"winter mends an arena already past the table", true, true, 7, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Relaunch();
        // Arenas 0 to 4. Outside winter, 1 moves to 2, but 3 goes to 0 because 4 is held back. In
        // winter, 3 may move to 4, while 4 and the out-of-range 7 both go to 0.
        InstallArenas(5);
        InstallRewardFighters({{0, 1}, {11, 2}, {12, 5}, {13, 6}, {14, 9}});
        GameRemoteConfig::I()->IsEventNoel = c.winter;
        GlobalInfo::SetIsLastLevel(c.lastLevel);
        world.profile().SetMiniMap(c.miniMap);
        // The win moves the story to 2 before the refill. At story 1 fighter 11 (level 2) would
        // still qualify, so a ladder starting with 12 proves that order.
        world.profile().SetStoryModeProgress(1);
        // Starting from a full ladder separates the two outcomes: if it is not emptied it stays as
        // it is, even though the story has passed fighter 11.
        FillLadder({11, 12, 13});

        GlobalInfo::AddWinBattle();

        EXPECT_EQ(world.profile().GetMiniMap(), c.miniMapAfter);
        // An emptied ladder is refilled from the next fighter above the story (now 2).
        const std::vector<std::int32_t> refilled = {12, 13, 14};
        const std::vector<std::int32_t> kept = {11, 12, 13};
        EXPECT_EQ(Ladder(), c.ladderEmptied ? refilled : kept);
    }
}

}  // namespace
}  // namespace game
