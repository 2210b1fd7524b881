// The start-up sequence on the game scene of the repository: flash screen, tables, records, the
// half-second settings, the wait for the remote parameters and the main menu, and the menu camera.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/SaveGameManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameManagerTestWorld.h"

namespace game {
namespace {

using testing_boot::GameWorld;

// Steps land on frame boundaries, so the tests look two frames before and two frames after an
// expected moment, 6.967 and 7.033 for 7 seconds, and allow 1.5 frames around a recorded time.
constexpr double kFrame = 1.0 / 60.0;

std::vector<std::string> RegisteredRecords() {
    std::vector<std::string> names;
    for (const auto& [name, record] : brume::SaveGameManager::I()->mandatoryRecords()) names.push_back(name);
    return names;
}

// The names are not in alphabetical order, so comparing against this list checks the order of
// registration as well as the set. The save file lists its records in this same order.
const std::vector<std::string> kRecordOrder = {"remote_config", "gameiap", "SaveGameData", "dailyreward",
                                               "ads"};

TEST(GameManagerStartupTest,
     TheStartFrameOpensTheFlashScreenAndWithEveryTableAtHandRegistersAndLoadsTheRecords) {
    GameWorld world;
    world.LoadGameScene();
    // All of it happened inside the game manager's start step.
    EXPECT_EQ(world.ChangeNames(), std::vector<std::string>{"push Menu/FlashScreen"});
    ASSERT_NE(world.manager()->flashScreen(), nullptr) << "the first screen is the flash screen";
    EXPECT_EQ(world.manager()->flashScreen()->UIIdentifier, "Menu/FlashScreen");
    EXPECT_TRUE(ConfigDataManager::I()->InitDone());
    EXPECT_TRUE(world.manager()->recordsLoaded());
    EXPECT_EQ(RegisteredRecords(), kRecordOrder);
    EXPECT_EQ(GameManager::P1FighterID, std::vector<std::int32_t>{-1});
    EXPECT_EQ(GameManager::P2FighterID, std::vector<std::int32_t>{-1});
    EXPECT_FALSE(world.MainMenuShown());
}

TEST(GameManagerStartupTest,
     WithoutRemoteParametersTheMainMenuOpensAfterSevenSecondsAndTheFlashScreenCloses) {
    GameWorld world;
    world.LoadGameScene();
    int raised = 0;
    GameRemoteConfig::EventUpdateParam.Subscribe([&] { ++raised; });

    world.RunUntilSince(7.0 - 2 * kFrame);
    EXPECT_FALSE(world.MainMenuShown());
    EXPECT_EQ(raised, 0);
    world.RunUntilSince(7.0 + 2 * kFrame);
    EXPECT_TRUE(world.MainMenuShown());
    EXPECT_EQ(raised, 1) << "the time-out raises the remote-parameters event itself";
    EXPECT_EQ(world.ChangeNames(),
              (std::vector<std::string>{"push Menu/FlashScreen", "push Menu/ChooseFighterMenu",
                                        "pop Menu/FlashScreen"}));
    EXPECT_NEAR(world.Find("push", "Menu/ChooseFighterMenu")->at, 7.0, 1.5 * kFrame);
    EXPECT_TRUE(world.manager()->mainMenuOpened());

    world.RunSeconds(10.0);
    EXPECT_EQ(world.changes().size(), 3u);
    EXPECT_EQ(raised, 1);
}

TEST(GameManagerStartupTest, RemoteParametersArrivingFirstOpenTheMenuAtOnceAndTheTimeOutNeverFires) {
    GameWorld world;
    world.LoadGameScene();
    int raised = 0;
    GameRemoteConfig::EventUpdateParam.Subscribe([&] { ++raised; });

    world.RunUntilSince(2.0);
    EXPECT_FALSE(world.MainMenuShown());
    GameRemoteConfig::EventUpdateParam.Invoke();  // the remote parameters were applied
    // No frame runs between the raise and this check: the menu is pushed inside Invoke itself.
    // That is also why the time below is matched to 1e-9 instead of 1.5 frames.
    EXPECT_TRUE(world.MainMenuShown());
    EXPECT_NEAR(world.Find("push", "Menu/ChooseFighterMenu")->at, 2.0, 1e-9);
    ASSERT_NE(world.Find("pop", "Menu/FlashScreen"), nullptr);

    // Seven seconds pass without another raise; a later raise pushes nothing more.
    world.RunUntilSince(9.0);
    // At 9 seconds, seven have passed since the start and seven since the raise at 2. The count of
    // one is the raise made by hand; a time-out still running would have made it two.
    EXPECT_EQ(raised, 1);
    GameRemoteConfig::EventUpdateParam.Invoke();
    EXPECT_EQ(world.ChangeNames(),
              (std::vector<std::string>{"push Menu/FlashScreen", "push Menu/ChooseFighterMenu",
                                        "pop Menu/FlashScreen"}));
}

TEST(GameManagerStartupTest, RemoteParametersArrivingAfterTheTimeOutPushNothingMore) {
    GameWorld world;
    world.LoadGameScene();
    world.RunUntilSince(8.0);
    ASSERT_TRUE(world.MainMenuShown());
    // Counted after the time-out at 7 seconds has opened the menu, so a push caused by the late
    // raise would show as a difference.
    const std::size_t changes = world.changes().size();
    GameRemoteConfig::EventUpdateParam.Invoke();
    world.RunSeconds(1.0);
    EXPECT_EQ(world.changes().size(), changes);
    EXPECT_EQ(brume::CanvasManager::openedScreens(brume::eUILayer::Menu).size(), 1u);
}

TEST(GameManagerStartupTest, TheFlashScreensBackKeyOpensTheMainMenuAfterItsFadeOut) {
    GameWorld world;
    world.LoadGameScene();
    int raised = 0;
    GameRemoteConfig::EventUpdateParam.Subscribe([&] { ++raised; });
    world.RunUntilSince(3.0);
    // The key starts the fade-out, and the flash screen raises the event at its end; start-up
    // answers that raise as it would the remote parameters. The limit of 120 frames is two
    // seconds, so the menu must come before second 5, well ahead of the time-out at 7.
    engine::Keyboard::Current().TapKey(engine::KeyCode::Escape);
    ASSERT_TRUE(world.harness().RunUntil([&] { return world.MainMenuShown(); }, 120));
    EXPECT_LT(world.Since(), 5.0);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(world.ChangeNames(),
              (std::vector<std::string>{"push Menu/FlashScreen", "push Menu/ChooseFighterMenu",
                                        "pop Menu/FlashScreen"}));
    world.RunUntilSince(8.0);
    EXPECT_EQ(raised, 1) << "the time-out was stopped";
    EXPECT_EQ(world.changes().size(), 3u);
}

TEST(GameManagerStartupTest, WhenTheMenuOpensTheSnowFallsOnTopDuringTheWinterThemeAndGoesOtherwise) {
    for (const bool winter : {true, false}) {
        SCOPED_TRACE(winter ? "winter" : "not winter");
        GameWorld world;
        world.LoadGameScene();
        // Snow is created before Clouds and so starts at sibling index 0; index 1 later proves
        // that it was moved to the end.
        engine::SceneObject* sky = engine::SceneObject::Create("Sky");
        auto* snow = engine::SceneObject::Create("Snow", sky)->AddComponent<engine::ParticleSystem>();
        engine::SceneObject::Create("Clouds", sky);
        snow->Stop();
        GlobalInfo::I()->SnowEffect = snow;
        GameRemoteConfig::I()->IsEventNoel = winter;

        GameRemoteConfig::EventUpdateParam.Invoke();
        // The frame lets the destruction take effect before the children of Sky are counted; the
        // one child left is Clouds.
        world.harness().Tick();
        if (winter) {
            ASSERT_NE(GlobalInfo::I()->SnowEffect.get(), nullptr);
            EXPECT_TRUE(snow->isPlaying());
            EXPECT_EQ(snow->gameObject().siblingIndex(), 1) << "drawn above its siblings";
        } else {
            EXPECT_EQ(GlobalInfo::I()->SnowEffect.get(), nullptr) << "its object is destroyed";
            EXPECT_EQ(sky->childCount(), 1);
        }
    }
}

TEST(GameManagerStartupTest, HalfASecondInTheSavedVolumesTheVersusModeAndTheFirstRunFightersApply) {
    GameWorld world;
    world.LoadGameScene();
    // Designer volumes of 1 on one music and one sound entry; the profile of a new player holds 0.5.
    AudioManager* audio = AudioManager::I();
    audio->musics.push_back(Music{});
    audio->sounds.push_back(MenuSound{});
    GameData* profile = GameData::I();
    // Set to something other than VERSUS so that the switch at half a second is visible, and so
    // that the earlier check can show it has not happened yet.
    profile->SetCurrentGameMode(GameMode::TOURNAMENT);

    world.RunUntilSince(0.5 - 2 * kFrame);
    EXPECT_FLOAT_EQ(audio->musics[0].volume, 1.0f);
    EXPECT_EQ(GameManager::P1FighterID[0], -1);
    EXPECT_EQ(profile->CurrentGameMode(), GameMode::TOURNAMENT);

    world.RunUntilSince(0.5 + 2 * kFrame);
    EXPECT_FLOAT_EQ(audio->musics[0].volume, profile->GetMusicStatus());
    EXPECT_FLOAT_EQ(audio->sounds[0].volume, profile->GetSoundStatus());
    EXPECT_EQ(profile->CurrentGameMode(), GameMode::VERSUS);
    EXPECT_EQ(GameManager::P1FighterID, std::vector<std::int32_t>{8});
    EXPECT_EQ(GameManager::P2FighterID, std::vector<std::int32_t>{1});
    EXPECT_EQ(profile->LastSelectFighter(), std::vector<std::int32_t>{8});
}

TEST(GameManagerStartupTest, ALaterLaunchKeepsTheSavedChoiceAndLeavesTheSlotsEmpty) {
    GameWorld world;
    world.LoadGameScene();
    // One second is past the half-second step that picks fighter 8 and short of the periodic save
    // at 5, so the pause is what writes the choice.
    world.RunUntilSince(1.0);
    world.harness().Pause(true);  // the player leaves: the first-run choice is saved

    world.RelaunchGameScene();
    world.RunUntilSince(1.0);
    EXPECT_EQ(GameData::I()->LastSelectFighter(), std::vector<std::int32_t>{8});
    // The half-second step is behind us again, yet the slots stay at -1: fighters 8 and 1 are
    // filled in on the first run, not when a saved choice exists.
    EXPECT_EQ(GameManager::P1FighterID, std::vector<std::int32_t>{-1});
    EXPECT_EQ(GameManager::P2FighterID, std::vector<std::int32_t>{-1});
}

TEST(GameManagerStartupTest, ATableThatNeverLoadsLeavesTheGameOnTheFlashScreenWithNothingLoadedOrSaved) {
    GameWorld world;
    // The booster table's path holds something that is not a booster table.
    world.harness().resources().AddText("DataTable/ConfigBooster", R"({"type": "Material", "fields": {}})");
    world.LoadGameScene();
    // Twelve seconds take in the time-out at 7 and the saves due at 5 and 10, so neither opens the
    // menu nor writes a file while a table has not loaded. The pause below writes nothing either,
    // as no records are registered.
    world.RunSeconds(12.0);
    EXPECT_FALSE(world.manager()->recordsLoaded());
    EXPECT_TRUE(RegisteredRecords().empty());
    EXPECT_EQ(world.ChangeNames(), std::vector<std::string>{"push Menu/FlashScreen"});
    EXPECT_FALSE(std::filesystem::exists(world.SaveFile()));
    world.harness().Pause(true);
    EXPECT_FALSE(std::filesystem::exists(world.SaveFile()));
}

TEST(GameManagerStartupTest, TheMenuCameraIsSizedFromTheScreenAspect) {
    // On the two narrower screens the size is 6.5 divided by the aspect: 6.5 / (1920/1080) =
    // 3.65625 and 6.5 / (1024/768) = 4.875. On the wider one it grows with the aspect instead:
    // 2400/1080 = 2.2222, times about 1.3863, gives 3.0807.
    struct Case {
        int width, height;
        float size;
    };
    // Below the meeting aspect 2.1653333 the height stays 13 units; from it on the width rules.
    for (const Case& c : {Case{1920, 1080, 3.65625f}, Case{2400, 1080, 3.0807f}, Case{1024, 768, 4.875f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        GameWorld world;
        // The camera is sized during start-up, so the screen size has to be set before the scene
        // loads.
        world.harness().device().SetScreenSize(c.width, c.height);
        world.LoadGameScene();
        EXPECT_NEAR(GameManager::CameraOrthoDefaultSize(), c.size, 1e-4f);
        ASSERT_NE(world.manager()->MenuCamera.get(), nullptr);
        EXPECT_FLOAT_EQ(world.manager()->MenuCamera->orthographicSize(),
                        GameManager::CameraOrthoDefaultSize());
    }
    // At aspect 2.165333 both rules give about 3.0018, as 6.5 / 2.165333 and as 1.3863 times
    // 2.165333, so the size does not jump where one hands over to the other. It is also the
    // smallest size.
    EXPECT_NEAR(GameManager::OrthoSizeForScreen(2165333, 1000000), 3.0018473f, 1e-5f) << "the rules meet";
}

TEST(GameManagerStartupTest, TheWholeBootFromTheFilterSceneReachesTheMainMenu) {
    GameWorld world;
    world.LoadFilterScene();
    world.RunUntilSince(7.5);
    EXPECT_TRUE(world.MainMenuShown());
    // The test loads the filter scene alone, so index 1 shows that the boot moved on to the game
    // scene by itself. The 7.5 seconds count from the game manager's start, whatever time the
    // filter scene took.
    EXPECT_EQ(engine::Runtime::Current().scenes().activeScene()->buildIndex(), 1);
}

}  // namespace
}  // namespace game
