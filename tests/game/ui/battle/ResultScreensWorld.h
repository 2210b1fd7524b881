#pragma once
// The world of the popups around a fight's end: the shared board world (the shipped board, the
// screen stack, the profile and daily state, analytics ready, a fixed clock) with the game's
// advertising over the simulated ad network, its units loaded.
//
//   ResultScreensWorld w;
//   auto* win = Push<WinPopup>(GlobalInfo::UIWinPopup);
//   Tap(win->NoThanksButton);           // through the engine's tap path, then a few frames
//   LetTheAdEnd();                      // a rewarded or interstitial showing runs to its end

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Keyboard.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Ui.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/GlobalInfoTestWorld.h"
#include "game/services/GameAds.h"
#include "game/shell/RegisterGameTypes.h"

namespace game::result_screens {

inline constexpr const char* kRewardedUnit = "sample-rewarded";
inline constexpr const char* kInterstitialUnit = "sample-interstitial";

class ResultScreensWorld : public ::testing::Test {
protected:
    ResultScreensWorld() { StartAds(); }

    void StartAds() {
        auto* ads = engine::SceneObject::Create("GameAds")->AddComponent<GameAds>();
        ads->_Config = engine::AssetRef<brume::FrameworkGlobalConfig>(
            engine::Resources::Load<brume::FrameworkGlobalConfig>("Config/FrameworkGlobalConfig"));
        ads->SetData("");
        ads->OnAllDataLoaded();
        // Both kinds loaded, each ready one second of game time after its load.
        Frames(180);
    }

    engine::testkit::Harness& h() { return world.harness(); }
    engine::SimulatedAdMediation& Network() { return engine::Sdk::Current().simulatedAdMediation(); }
    void Script(const char* unit, engine::AdUnitScript script) { Network().SetUnitScript(unit, script); }
    std::size_t Calls(const char* method) { return Network().calls().Count(method); }

    void Frames(int frames) { h().RunFrames(frames); }
    void Seconds(double seconds) {
        h().RunFrames(static_cast<int>(seconds / engine::testkit::Harness::kFrame + 0.5));
    }
    // Long enough for a showing to end, its reward wait included, and the fades after it.
    void LetTheAdEnd() { Frames(120); }

    template <class Screen>
    Screen* Push(const char* path, brume::InitParams params = {}) {
        auto* screen = dynamic_cast<Screen*>(brume::CanvasManager::Push(path, std::move(params)));
        EXPECT_NE(screen, nullptr) << path;
        return screen;
    }
    template <class Screen>
    static Screen* Shown(const char* path) {
        return dynamic_cast<Screen*>(brume::CanvasManager::IsSpecificUIShown(path));
    }
    // A tap through the engine's input path, delivered in the next frame.
    void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button) << "no such button";
        engine::Ui::Tap(*button);
        Frames(1);
    }
    void PressBack() {
        engine::Keyboard::Current().TapKey(engine::KeyCode::Escape);
        Frames(1);
    }
    // The end reports since the last ForgetReports.
    std::vector<std::string> Ends() const { return world.Analytics("END"); }
    int Opened(const std::string& path) const {
        const auto& opened = world.Opened();
        return static_cast<int>(std::count(opened.begin(), opened.end(), path));
    }

    struct Registered {
        Registered() { RegisterGameTypes(); }
    };
    Registered registered;
    global_info_world::World world;
};

}  // namespace game::result_screens
