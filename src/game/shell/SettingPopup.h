#pragma once
// The settings popup at "Popup/SettingPopup": music and sound volumes on two sliders (scroll bars
// from 0 to 1) and vibration on a third bar that only shows 0 or 1, all stored in the profile.
// Moving a slider stores the volume and applies it to every entry of the audio manager at once.
// Close (its button and the back key) fades out and closes.
//
// The two tester buttons (unlock every fighter, add 1000 of each currency) sit in AreaCheat, which
// the popup destroys when it is created.

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Scrollbar.h"
#include "framework/ui/BaseUIMenu.h"

namespace engine {
class SceneObject;
}

namespace game {

class AudioManager;
class GameData;
class GlobalInfo;

class SettingPopup : public brume::BaseUIMenu {
public:
    static constexpr const char* kPath = "Popup/SettingPopup";

    engine::Ref<engine::CanvasGroup> Holder;  // the content that fades
    engine::Ref<engine::Scrollbar> ScrollbarMusic;
    engine::Ref<engine::Scrollbar> ScrollbarSound;
    engine::Ref<engine::Scrollbar> ScrollbarHaptic;
    engine::Ref<engine::Button> HapticButton;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::SceneObject> AreaEventNoel;
    engine::Ref<engine::SceneObject> AreaCheat;
    engine::Ref<engine::Button> UnlockAllFighterButton;
    engine::Ref<engine::Button> Add1000AllMoneyButton;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, ScrollbarMusic, ScrollbarSound, ScrollbarHaptic,
                           HapticButton, CloseButton, AreaEventNoel, AreaCheat, UnlockAllFighterButton,
                           Add1000AllMoneyButton)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override { Close(); }

    // The sliders' change handlers: store the volume, apply it to every entry, and show the stored
    // value. No click is played for a slider move.
    void ChangeMusic(float value);
    void ChangeSound(float value);
    // Plays CLICK and flips vibration; turning it on gives one light haptic pulse.
    void ChangeHaptic();
    // Plays BACK, fades out, then closes.
    void Close();
    // Tester buttons.
    void UnlockAllFighter();
    void Add1000AllMoney();

protected:
    void Awake() override;

private:
    void ShowHaptic(bool on);

    GameData* gameData = nullptr;
    engine::Ref<GlobalInfo> globalInfo;
    engine::Ref<AudioManager> audioManager;
};

}  // namespace game
