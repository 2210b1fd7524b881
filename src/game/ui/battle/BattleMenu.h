#pragma once
// The battle screen at "Menu/BattleMenu", over the arena for the whole of a fight. It shows the two
// fighter panels, the pause button, the READY, FIGHT and KO banners and the double-damage badge,
// and runs the fight's frame: the start sequence that holds both fighters until FIGHT, double
// damage 30 seconds of game time after FIGHT, and the knock-out that ends the fight with the win or
// the lose popup. Until the battle tutorial is done, FIGHT hands the fight to the tutorial instead
// of starting the double-damage timer.
//
//   CanvasManager::Push(GlobalInfo::UIBattleMenu);     // the pre-battle screen, once the battle is loaded
//   BattleMenu::EventUpdateStartBattle.Invoke();      // a revive: READY and FIGHT again, a fresh 30 s
//
// It also carries the battle-wide events and flags through which the panels, the lose popup, the
// tutorial and the fight talk to each other:
//
//   BattleMenu::EventUpdateBlackSceenP1.Add(this, [this](bool on, engine::Transform* body) { ... });
//   BattleMenu::IsUltimateP2   // the opponent's ultimate is running
//
// Each is a static of the class: class defaults at every launch, subscribers removed. Every wait
// runs on game time, so the pause (time scale 0) holds the sequences and the 30 s timer.

#include "engine/routine/Routine.h"
#include "engine/rt/MulticastDelegate.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/TweenPreset.h"
#include "game/shell/MenuSound.h"
#include "game/ui/battle/BattleInfo.h"

namespace engine {
class SceneObject;
class TouchRig;
class Transform;
}  // namespace engine

namespace game {

class AudioManager;
class BaseCharacter;
class BattleManager;
class GlobalInfo;

class BattleMenu : public brume::BaseUIMenu {
public:
    // Restart the start sequence (a revive, the tutorial's end).
    static engine::MulticastDelegate<> EventUpdateStartBattle;
    // A fighter's health reached zero (raised by its panel).
    static engine::MulticastDelegate<> EventUpdateEndBattle;
    // Double damage switched on.
    static engine::MulticastDelegate<> EventUpdateX2Damge;
    // The player's (P1) or the opponent's (P2) ultimate starts (true) or ends (false); the body
    // transform of that fighter.
    static engine::MulticastDelegate<bool, engine::Transform*> EventUpdateBlackSceenP1;
    static engine::MulticastDelegate<bool, engine::Transform*> EventUpdateBlackSceenP2;
    // That side's ultimate is running.
    static bool IsUltimateP1;
    static bool IsUltimateP2;

    // Seconds of game time between the start sequence and READY.
    static constexpr float kDelayReady = 0.5f;

    engine::Ref<engine::CanvasGroup> Holder;  // the whole battle display
    engine::Ref<engine::Button> PauseButton;
    engine::Ref<BattleInfo> AreaP1;  // the player's panel
    engine::Ref<BattleInfo> AreaP2;  // the opponent's
    // Each banner plays when shown and calls OnCompleteAnim when its animation ends.
    engine::Ref<engine::SceneObject> READY_Anim;
    engine::Ref<engine::SceneObject> FIGHT_Anim;
    engine::Ref<engine::SceneObject> KO_Anim;
    engine::Ref<engine::SceneObject> X2DamgeObj;  // the double-damage badge
    // The fade of Holder: V2End.x shown, V2End.y hidden.
    brume::TweenPreset valueCanvasGroup;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, PauseButton, AreaP1, AreaP2, READY_Anim, FIGHT_Anim,
                           KO_Anim, X2DamgeObj, valueCanvasGroup)

    void Init(const brume::InitParams& initParams) override;

    // Handlers of EventUpdateStartBattle and EventUpdateEndBattle.
    void OnStartBattle();
    void OnEndBattle();
    // Fills both panels and gives each fighter its panel.
    void UpdateUI();
    // The pause button.
    void Pause();
    // Called by the banners when their animation has ended.
    void OnCompleteAnim() { mIsCompleteAnim = true; }
    // Fades Holder in (status) or out by valueCanvasGroup.
    void PlayAnimCanvasGroup(bool status);

    // The fight is running: from the start sequence until the knock-out begins.
    bool isLive() const { return mIsLive; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine StartBattle();
    engine::Routine BattleKO();

    BaseCharacter* Player() const;
    BaseCharacter* Enemy() const;
    void GiveSkillButtonsToPlayerPanel();
    void SwapComboAreas();
    void ShowMirrorArrows();
    void HoldFighters(bool paused);
    void ShowBanner(const engine::Ref<engine::SceneObject>& banner, bool shown);
    void ShowPauseButton(bool shown);
    // Locks the touch controls (the tutorial unlocks them one at a time) while the tutorial is not done.
    void LockControls(bool locked);
    void ApplyControlOptions(bool tutorialDone);
    void StopMovementSounds();
    void PlayKnockOut(BaseCharacter* player, BaseCharacter* enemy, bool playerWon);
    engine::TouchRig* Rig() const;
    void PlaySound(MenuSoundIndex sound) const;

    engine::Ref<engine::TouchRig> inputRig;
    engine::Ref<BattleManager> battleManager;
    bool mIsCompleteAnim = false;
    bool mIsLive = true;
    engine::Ref<GlobalInfo> globalInfo;
    engine::Ref<AudioManager> audioManager;
    engine::RoutineHandle mStartBattle;
    engine::RoutineHandle mBattleKO;
};

}  // namespace game
