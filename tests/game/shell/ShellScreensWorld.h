#pragma once
// The world the shell's screens live in: a fresh engine context with the screen stack opened on the
// real templates of assets/UI/ (the flash screen first, as at start-up), the shipped audio manager,
// the shared board with its popup fade and top-bar presets, the remote parameters, a loaded profile
// over a small fighter table, and stand-ins for the screens the shell opens but does not own.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Keyboard.h"
#include "engine/media/AudioRecorder.h"
#include "engine/res/Instantiate.h"
#include "engine/res/RegisterComponent.h"
#include "engine/res/Resources.h"
#include "engine/res/Sprite.h"
#include "engine/res/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "framework/core/TimeServer.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/CanvasManager.h"
#include "framework/ui/RegisterFrameworkUiComponents.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/ConfigFighter.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/AudioManager.h"
#include "game/shell/RegisterShellComponents.h"
#include "game/shell/RegisterShellScreens.h"

namespace game::shell_testing {

// A screen the shell opens but does not own (pause popup, gold offer, pre-battle, main menu): it
// keeps what it was opened with.
class StandInScreen : public brume::BaseUIMenu {
public:
    void Init(const brume::InitParams& initParams) override {
        params = initParams;
        ++inits;
    }
    brume::InitParams params;
    int inits = 0;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu)
};

struct Opened {
    std::string path;
    brume::InitParams params;
};

// Seconds of the popup fade and of the top bar's count in this world.
inline constexpr float kFadeSeconds = 0.3f;
inline constexpr float kCountSeconds = 0.5f;

class ShellScreensWorld : public ::testing::Test {
protected:
    ShellScreensWorld() {
        RegisterShellComponents();
        RegisterShellScreens();
        static const bool standInRegistered = [] {
            engine::RegisterComponent<StandInScreen, brume::BaseUIMenu>("StandInScreen");
            return true;
        }();
        (void)standInRegistered;
        AddStandIn("Popup/PausePopup", 2);
        AddStandIn("Popup/NotCoinPopup", 2);
        AddStandIn("Menu/PreBattle", 1);
        AddStandIn("Menu/ChooseFighterMenu", 1);

        engine::SceneObject::Create("TimeServer")->AddComponent<brume::TimeServer>();
        InstallFighters();
        GameData::I()->SetData("");
        MakeBoard();
        auto audio = engine::Resources::Load<engine::Template>("Audio/AudioManager");
        audioManager = engine::Instantiate(audio.get())->GetComponent<AudioManager>();
        engine::Canvas::Create()->gameObject().AddComponent<brume::CanvasManager>();
        brume::CanvasManager::EventOnMenuPushed.Subscribe([this](brume::BaseUIMenu* screen) {
            auto* standIn = dynamic_cast<StandInScreen*>(screen);
            opened.push_back({screen->UIIdentifier, standIn ? standIn->params : brume::InitParams{}});
        });
        brume::CanvasManager::Init("UI/", "Menu/FlashScreen");
        h.Tick();
        engine::AudioRecorder::Current().Clear();
        opened.clear();
    }

    // A stand-in screen template at the stack's path `path` on `layer`.
    void AddStandIn(const std::string& path, int layer) {
        h.resources().AddText("UI/" + path, R"({"type": "Template", "components": {"RectTransform": {},
            "StandInScreen": {"_UILayer": )" + std::to_string(layer) +
                                                "}}}");
    }

    // Fighters 1, 2 and 3, each with an avatar for its first skin; 1 is free.
    static void InstallFighters() {
        auto table = std::make_shared<ConfigFighter>();
        table->primaryKeyName = "id";
        for (std::int32_t id : {1, 2, 3}) {
            ConfigFighterRecord row;
            row.id = id;
            row.name = "Fighter" + std::to_string(id);
            row.price_type = CurrencyType::GOLD;
            row.unlock_price = id == 1 ? 0 : 500;
            SkinItem skin;
            skin.NameSkin = "Default";
            auto avatar = std::make_shared<engine::Sprite>();
            avatar->SetName("Avatar" + std::to_string(id));
            skin.AvatarSkin = avatar;
            row.skinItems.push_back(skin);
            table->records.push_back(row);
        }
        ConfigDataManager::configFighter = table;
    }

    void MakeBoard() {
        board = engine::SceneObject::Create("GlobalInfo")->AddComponent<GlobalInfo>();
        board->valueAnimPopup.V2End = {1.0f, 0.0f};
        board->valueAnimPopup.Duration = kFadeSeconds;
        board->valueTopBar.Duration = kCountSeconds;
        board->valueTopBar.ease = engine::Ease::Linear;
    }

    template <class T>
    T* Push(const std::string& path, brume::InitParams params = {}) {
        return dynamic_cast<T*>(brume::CanvasManager::Push(path, std::move(params)));
    }

    static bool IsOpen(const brume::BaseUIMenu* screen) {
        for (brume::BaseUIMenu* open : brume::CanvasManager::openedScreens(screen->UILayer())) {
            if (open == screen) return true;
        }
        return false;
    }

    // A touch on the button, delivered in the next frame.
    void Tap(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        engine::Ui::Tap(*button);
        h.Tick();
    }
    void PressBack() {
        engine::Keyboard::Current().TapKey(engine::KeyCode::Escape);
        h.Tick();
    }
    // Long enough for any fade to end.
    void LetFadesEnd() { h.RunFrames(static_cast<int>(kFadeSeconds * 60) + 5); }

    // The clips of the interface sounds played since the last check.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> clips;
        for (const engine::AudioRecord& r : engine::AudioRecorder::Current().records()) {
            if (r.event == engine::AudioEvent::Play) clips.push_back(r.clip);
        }
        engine::AudioRecorder::Current().Clear();
        return clips;
    }

    std::vector<std::string> OpenedPaths() const {
        std::vector<std::string> paths;
        for (const Opened& o : opened) paths.push_back(o.path);
        return paths;
    }

    engine::testkit::Harness h;
    GlobalInfo* board = nullptr;
    AudioManager* audioManager = nullptr;
    std::vector<Opened> opened;
};

}  // namespace game::shell_testing
