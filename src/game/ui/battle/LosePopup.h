#pragma once
// The lose popup at "Popup/LosePopup", which the battle screen opens when the player's fighter
// falls. Once per visit to the main menu it offers a revive for a rewarded advertisement under a
// 25-second countdown (a tap on the countdown takes 5 seconds off): the fighter comes back with half
// its health and the fight's start sequence runs again. Otherwise, or when the player declines or
// the countdown runs out, it resets the win-in-a-row tasks, opens a follow-up offer (the damage
// offer on the visit where the offers' counter is 2 and that reward is off, else the ad-unlock
// fighter offer) and, when that offer closes, returns to the main menu or the tournament.
//
// Every opening counts a lost fight, so a revived fight lost again counts twice. One choice per
// opening: once the revive advertisement is asked for or a decline has begun, the buttons, the
// countdown's end and the back key do nothing until that advertisement fails or none is available;
// the follow-up offer and the return happen once.

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/TweenPreset.h"

namespace engine {
class SceneObject;
}

namespace game {

class LosePopup : public brume::BaseUIMenu {
public:
    // Seconds the defeat message stays before the popup declines by itself.
    static constexpr float kDelayAutoClose = 2.0f;

    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<engine::SceneObject> AreaPopup;  // the revive offer
    engine::Ref<engine::SceneObject> AreaLose;   // the plain defeat message
    engine::Ref<engine::Button> CutSeconsButton;
    engine::Ref<engine::Button> ReplayButton;
    engine::Ref<engine::Button> NoThankButton;
    engine::Ref<engine::Image> CountDownImg;  // filled: full at 25 s left
    engine::Ref<engine::Label> CountDownText;
    engine::Ref<engine::SceneObject> AreaEventNoel;
    // Ease, delay, flags and loops of the ring and the counter; their durations are the countdown's.
    brume::TweenPreset valueCounter;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, AreaPopup, AreaLose, CutSeconsButton, ReplayButton,
                           NoThankButton, CountDownImg, CountDownText, AreaEventNoel, valueCounter)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override { NoThank(); }

    void CutSecons();
    void Replay();
    void NoThank();

protected:
    void Awake() override;

private:
    enum class Choice { Open, AdRequested, Taken };

    void UpdateUI();
    void PlayAnimCounter();
    void RunCountdown(float seconds);
    void StopCountdown();
    void Fade(bool shown, std::function<void()> then = {});
    void Revive();
    void OpenFollowUpOffer();
    static void CheckDailyTask();
    static void CheckResetDailyTask();
    static void Leave(const std::string& location);
    engine::Routine AutoClose();
    engine::Routine CheckShowNoThankButton();

    Choice mChoice = Choice::Open;
    engine::RoutineHandle mAutoClose;
    engine::RoutineHandle mNoThankRoutine;
};

}  // namespace game
