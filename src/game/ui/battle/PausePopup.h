#pragma once
// The pause popup at "Popup/PausePopup", which the battle screen's pause button opens while it
// brings the game's time to a stop. It holds both fighters, offers the music and sound volumes and
// vibration (saved in the profile and applied at once), resumes the fight (its button and the back
// key), opens the help popup, and quits the fight: to the main menu, or in the tournament after a
// confirmation that the fight counts as lost. A quit sends the end report with "exit" and counts no
// lost fight.
//
//   CanvasManager::Push(GlobalInfo::UIPausePopup);                        // fades in
//   CanvasManager::Push(GlobalInfo::UIPausePopup, {std::any(false)});     // back from help: no fade
//
// Resuming and quitting cancel the battle screen's slow-time ease before they set the time scale to
// 1, so the game cannot stop again once the popup is gone.

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Scrollbar.h"
#include "framework/ui/BaseUIMenu.h"

namespace engine {
class SceneObject;
}

namespace game {

class PausePopup : public brume::BaseUIMenu {
public:
    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<engine::Scrollbar> ScrollbarMusic;
    engine::Ref<engine::Scrollbar> ScrollbarSound;
    engine::Ref<engine::Scrollbar> ScrollbarHaptic;  // shows vibration: 1 on, 0 off
    engine::Ref<engine::Button> HapticButton;
    engine::Ref<engine::Button> HomeButton;
    engine::Ref<engine::Button> ResumeButton;
    engine::Ref<engine::Button> HelpButton;
    engine::Ref<engine::SceneObject> AreaEventNoel;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, ScrollbarMusic, ScrollbarSound, ScrollbarHaptic,
                           HapticButton, HomeButton, ResumeButton, HelpButton, AreaEventNoel)

    // [false] opens without the fade-in; no parameter fades in.
    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override { Resume(); }

    void ChangeMusic(float value);
    void ChangeSound(float value);
    void ChangeHaptic();
    void Resume();
    void Help();
    void Home();
    // Destroys every scene object carrying the tag.
    static void DestroyAllSkillPrefab(const std::string& tag);

protected:
    void Awake() override;

private:
    void UpdateUI();
    void ChangeStatusPauseCharacter(bool status);
    // Time back to 1, the fight's projectiles and ultimate clones gone.
    void StopFight();
    void Leave();
    void Fade(bool shown, std::function<void()> then = {});

    bool mIsPlayAnim = true;
    // Resume or quit has begun in this opening; further presses do nothing.
    bool mClosing = false;
};

}  // namespace game
