#pragma once
// The battle tutorial at "Menu/TutorialBattleMenu", which the battle screen opens at FIGHT until the
// tutorial is done. It switches the game to training (nobody can lose, energy stays full, the
// opponent stands), then teaches five controls in order: the movement stick, two buttons, the
// normal skill and the ultimate. Each step darkens everything but its control, points a bouncing
// arrow at it, lets only that control take touches and waits until it is pressed (and for the two
// skills until the skill has played out). Then the tutorial is saved as done and
// "Popup/DoneTutorialBattlePopup" opens; its continue fades to black, puts both fighters back on
// their spawn points with full health and half energy, and restarts the fight with READY and FIGHT.
//
// A press counts in the frame it begins; a control still held when a step begins must be let go
// and pressed again. A step whose panel, arrow, arrow target or control is missing from the
// template or the board is skipped (the missing entries are reported once as a content error).
// The back key is ignored.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/data/SharedEnums.h"

namespace game {

class BaseCharacter;

class TutorialBattleMenu : public brume::BaseUIMenu {
public:
    static constexpr int kSteps = 5;

    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<engine::RectTransform> Masked;                         // the cut-out over the taught control
    std::vector<engine::Ref<engine::CanvasGroup>> StepTutorialBattle;  // one panel per step
    std::vector<engine::Ref<engine::RectTransform>> AreaArrow;         // one arrow per step
    std::vector<engine::Ref<engine::RectTransform>> ArrowTarget;       // where each arrow bounces to
    engine::Ref<engine::CanvasGroup> BlackSceen;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, Masked, StepTutorialBattle, AreaArrow, ArrowTarget,
                           BlackSceen)

    void Init(const brume::InitParams& initParams) override;

    // What the per-frame counting saw: presses in the current step, and whether a control is held.
    std::int32_t counterInput() const { return mCounterInput; }
    bool isCanTouchHold() const { return mIsCanTouchHold; }
    // The step being taught, -1 before the first.
    int step() const { return mStep; }

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateUI();
    engine::Routine CheckTutorial();
    engine::Routine RunStep(int index);
    bool StepUsable(int index) const;
    void ReportMissingSteps() const;
    void GetPosMasked(int index);
    void PlayAnimArrow(int index);
    void CheckTouchButton(int index);
    void AllowEveryControl();
    void FadeStep(float alpha);
    void Arm();
    bool Pressed() const { return mCounterInput >= 1; }
    bool Released() const { return !mIsCanTouchHold; }
    float NormalSkillSeconds() const;
    BaseCharacter* Player() const;
    BaseCharacter* Enemy() const;
    // The continuation the done popup runs.
    void Finish();
    void PlaceOnSpawnPoints();
    float Duration() const;

    std::int32_t mCounterInput = 0;
    bool mIsCanTouch = false;
    bool mIsCanTouchHold = false;
    bool mIsDoneTutorialBattle = true;
    int mStep = -1;
    GameMode mGameMode = GameMode::VERSUS;
    engine::RoutineHandle mTutorial;
};

}  // namespace game
