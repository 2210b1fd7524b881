/*
 * Runs the battle lesson as a coroutine: CheckTutorial walks the step indices and awaits RunStep
 * for the usable ones. Meanwhile Update turns raw touch state into a press counter and a held
 * flag, which RunStep's waits read through Pressed and Released. One index picks the panel, arrow,
 * arrow target and touch control, so those lists must keep the same order. The profile's game mode
 * is saved and switched to training at the start, and comes back in Finish, which runs as the
 * callback handed to the done popup.
 */
#include "game/ui/battle/TutorialBattleMenu.h"

#include <any>
#include <string>

#include "engine/input/TouchControl.h"
#include "engine/input/TouchStickRegion.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "framework/ui/BruBaseAnimator.h"
#include "framework/ui/CanvasManager.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CharacterUltimateSkillState.h"
#include "game/battle/MapInfo.h"
#include "game/data/CharacterInfo.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/AudioHandle.h"
#include "game/ui/battle/BattleMenu.h"

namespace game {
namespace {

constexpr float kDelayClearBlack = 0.5f;  // seconds before the black screen clears again

// The values are list indices as well as step numbers, so reordering them means reordering the
// template's lists and the board's controls too.
enum Step { kStick = 0, kControl1 = 1, kControl2 = 2, kNormalSkill = 3, kUltimate = 4 };

// Guards the upper bound and an unset entry. A negative index passes the first test, so callers
// must rule it out beforehand, as FadeStep does.
template <class T>
bool Has(const std::vector<engine::Ref<T>>& list, int index) {
    return index < static_cast<int>(list.size()) && list[static_cast<std::size_t>(index)].get() != nullptr;
}

const std::vector<engine::Ref<engine::TouchControl>>& Controls() { return GlobalInfo::I()->touchButtonRigs; }

engine::TouchStickRegion* StickRegion() { return GlobalInfo::I()->touchDynamicJoyRigs.get(); }

// Needs both the character's current state and the skill's own end flag, because either can change
// first. No player counts as not running, which lets a wait for the end finish.
bool UltimateRunning(const BaseCharacter* player) {
    return player != nullptr && player->ultimateSkillState && !player->ultimateSkillState->IsEndSkill &&
           player->stateID() == StateID::UltimateSkillStateID;
}

}  // namespace

// The flag starts as true, which keeps Update idle until the profile has been read here or in
// Init.
void TutorialBattleMenu::Awake() { mIsDoneTutorialBattle = GameData::I()->IsDoneTutorialBattle(); }

void TutorialBattleMenu::Init(const brume::InitParams& /*initParams*/) {
    mIsDoneTutorialBattle = GameData::I()->IsDoneTutorialBattle();
    GlobalInfo::I()->AnimFadePopup(Holder.get(), false, {});
    UpdateUI();
}

void TutorialBattleMenu::UpdateUI() {
    if (engine::CanvasGroup* black = BlackSceen.get()) black->SetAlpha(0.0f);
    for (const engine::Ref<engine::CanvasGroup>& panel : StepTutorialBattle) {
        if (panel) panel->SetAlpha(0.0f);
    }
    // A run left from an earlier opening is stopped first, otherwise two coroutines would move the
    // same step and counter.
    mTutorial.Stop();
    mTutorial = StartCoroutine(CheckTutorial());
}

// A press counts in the frame it begins: a control held since an earlier frame never counts again.
void TutorialBattleMenu::Update() {
    if (mIsDoneTutorialBattle) return;
    const auto& controls = Controls();
    const engine::TouchStickRegion* region = StickRegion();
    // The stick region is folded into each control's test, so with five controls one stick press
    // adds 5 to the counter. That does no harm, since Pressed asks for at least 1.
    const bool stick = region != nullptr && region->isPressed();
    bool any = false;
    for (const engine::Ref<engine::TouchControl>& control : controls) {
        const bool pressed = stick || (control && control->isPressed());
        if (pressed && mIsCanTouch) mCounterInput += 1;
        any = any || pressed;
    }
    // Changed after the loop, so the controls pressed in one frame are all judged against the
    // frame before. From the next frame a held touch finds this false and adds nothing.
    mIsCanTouch = !any;
    mIsCanTouchHold = any;
}

engine::Routine TutorialBattleMenu::CheckTutorial() {
    GameData* profile = GameData::I();
    // Must be read before the switch to training, since Finish restores the mode from this member.
    mGameMode = profile->CurrentGameMode();
    profile->SetCurrentGameMode(GameMode::TRAINING);
    mStep = -1;
    ReportMissingSteps();
    for (int index = 0; index < kSteps; ++index) {
        if (!StepUsable(index)) continue;
        co_await RunStep(index);
    }

    // The result is stored before the popup opens, so it does not depend on the player pressing
    // continue. The member flag beside it stops Update from counting touches.
    profile->SetIsDoneTutorialBattle(true);
    mIsDoneTutorialBattle = true;
    co_await engine::WaitForEndOfFrame{};
    // The last step can end with a fighter still walking or running, so the looped movement sounds
    // and the animation are settled before the popup covers the fight.
    for (BaseCharacter* fighter : {Player(), Enemy()}) {
        if (fighter == nullptr) continue;
        if (AudioHandle* sound = fighter->audioHandle()) {
            sound->StopSound(SoundIndex::WALK);
            sound->StopSound(SoundIndex::RUN);
        }
        if (fighter->animInfo() != nullptr)
            fighter->PlayAnimation(fighter->animInfo()->idleAnim, false, false);
    }
    co_await engine::WaitForEndOfFrame{};
    // std::any keeps the exact type, so the popup can only take this out as std::function<void()>;
    // storing the bare lambda would make that cast fail. It captures this menu, which must
    // therefore still exist when the popup calls it.
    std::function<void()> finish = [this] { Finish(); };
    brume::CanvasManager::Push(GlobalInfo::UIDoneTutorialBattlePopup, {std::any(std::move(finish))});
}

// Expects an index that StepUsable accepted, as the helpers called here read the lists without
// further checks.
engine::Routine TutorialBattleMenu::RunStep(int index) {
    const float d = Duration();
    // Added to the fade time in the default branch below: with a fade of 0.5 s and clips of 0.4 s
    // and 0.6 s, the step lasts 1.5 s after release.
    const float skillWait = index == kNormalSkill ? NormalSkillSeconds() : 0.0f;
    GetPosMasked(index);
    CheckTouchButton(index);
    // FadeStep works on mStep, so this has to be set before the fade below.
    mStep = index;
    // An earlier fade still running on this panel would pull its alpha against the new one.
    if (engine::CanvasGroup* panel = StepTutorialBattle[static_cast<std::size_t>(index)].get())
        engine::KillTweens(*panel);
    FadeStep(1.0f);
    // The counter still holds the previous step's press; without this reset the wait below would
    // end at once.
    Arm();
    co_await engine::WaitUntil([this] { return Pressed(); });
    mIsCanTouch = false;

    switch (index) {
        // Fades out and waits before looking for the release, so a control held for longer than
        // the fade adds only the extra time. The default branch adds its delay after the release
        // instead.
        case kControl1:
            FadeStep(0.0f);
            co_await engine::WaitForSeconds(d);
            co_await engine::WaitUntil([this] { return Released(); });
            break;
        case kUltimate:
            co_await engine::WaitForEndOfFrame{};
            // The panel stays up until the player really enters the ultimate, however long that
            // takes after the press.
            co_await engine::WaitUntil([this] { return UltimateRunning(Player()); });
            FadeStep(0.0f);
            // Leaving the ultimate's state ends the wait too: a state left early never reports the
            // skill's end.
            co_await engine::WaitUntil([this] { return !UltimateRunning(Player()); });
            co_await engine::WaitForSeconds(d);
            co_await engine::WaitUntil([this] { return Released(); });
            break;
        default:
            FadeStep(0.0f);
            co_await engine::WaitUntil([this] { return Released(); });
            co_await engine::WaitForSeconds(d + skillWait);
            break;
    }
}

// Pressed means a new press in this step; a control held from before must be let go first.
void TutorialBattleMenu::Arm() {
    mCounterInput = 0;
    // With a finger still down this gives false. The first Update that sees nothing pressed makes
    // it true, and the next press takes the counter from 0 to 1.
    mIsCanTouch = !mIsCanTouchHold;
}

// The one gate in front of the unchecked indexing in RunStep, GetPosMasked and PlayAnimArrow; a
// new per-step list belongs in this test as well.
bool TutorialBattleMenu::StepUsable(int index) const {
    return Has(StepTutorialBattle, index) && Has(AreaArrow, index) && Has(ArrowTarget, index) &&
           Has(Controls(), index);
}

void TutorialBattleMenu::ReportMissingSteps() const {
    std::string missing;
    for (int index = 0; index < kSteps; ++index) {
        if (StepUsable(index)) continue;
        // The separator goes in front of each entry but the first, so steps 1 and 4 read "1, 4".
        missing += (missing.empty() ? "" : ", ") + std::to_string(index);
    }
    if (missing.empty()) return;
    engine::Log::Error("UI/" + UIIdentifier +
                       ": the tutorial needs a step panel, an arrow, an arrow target and a "
                       "touch control for each of its " +
                       std::to_string(kSteps) + " steps; skipping step(s) " + missing);
}

void TutorialBattleMenu::GetPosMasked(int index) {
    engine::RectTransform* mask = Masked.get();
    const engine::TouchControl* control = Controls()[static_cast<std::size_t>(index)].get();
    const auto* from = control ? control->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    // Anchors, pivot and position are copied as plain numbers, so the cut-out lands on the control
    // only where the panel's rectangle matches the one the control is laid out in. Without a mask
    // or a source rectangle the arrow still plays.
    if (mask != nullptr && from != nullptr) {
        mask->SetPivot(from->pivot());
        mask->SetAnchorMin(from->anchorMin());
        mask->SetAnchorMax(from->anchorMax());
        mask->SetAnchoredPosition(from->anchoredPosition());
        engine::CanvasGroup* panel = StepTutorialBattle[static_cast<std::size_t>(index)].get();
        mask->gameObject().SetParent(&panel->gameObject(), false);
        mask->gameObject().SetAsFirstSibling();
    }
    PlayAnimArrow(index);
}

void TutorialBattleMenu::PlayAnimArrow(int index) {
    // The bounce loops without end, so the previous step's arrow would keep moving unless it is
    // killed here.
    for (const engine::Ref<engine::RectTransform>& arrow : AreaArrow) {
        if (arrow) engine::KillTweens(arrow->transform());
    }
    engine::RectTransform* arrow = AreaArrow[static_cast<std::size_t>(index)].get();
    const engine::RectTransform* target = ArrowTarget[static_cast<std::size_t>(index)].get();
    const brume::TweenPreset& preset = GlobalInfo::I()->valueTutorialBattle;
    // Half the duration goes each way: with a preset of 0.6 s the arrow travels 0.3 s out and 0.3
    // s back. The goal is a local position, so arrow and target need the same parent space.
    engine::TweenLocalMove(arrow->transform(), target->transform().localPosition(), preset.Duration * 0.5f)
        .SetEase(preset.ease)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void TutorialBattleMenu::CheckTouchButton(int index) {
    const auto& controls = Controls();
    for (std::size_t k = 0; k < controls.size(); ++k) {
        if (engine::TouchControl* control = controls[k].get())
            control->SetTouchForbidden(static_cast<int>(k) != index);
    }
    // The stick has two inputs, control 0 and the region, and both are open in its step. In the
    // other steps the region is closed along with the unused controls.
    if (engine::TouchStickRegion* region = StickRegion()) region->SetTouchForbidden(index != kStick);
}

// The touch locks sit on the shared controls held by GlobalInfo, not on this menu, so they would
// outlast the tutorial if they were not lifted.
void TutorialBattleMenu::AllowEveryControl() {
    for (const engine::Ref<engine::TouchControl>& control : Controls()) {
        if (control) control->SetTouchForbidden(false);
    }
    if (engine::TouchStickRegion* region = StickRegion()) region->SetTouchForbidden(false);
}

void TutorialBattleMenu::FadeStep(float alpha) {
    // The sign is tested first because Has lets a negative index through; -1 means no step has
    // begun.
    if (mStep < 0 || !Has(StepTutorialBattle, mStep)) return;
    engine::CanvasGroup* panel = StepTutorialBattle[static_cast<std::size_t>(mStep)].get();
    const brume::TweenPreset& preset = GlobalInfo::I()->valueTutorialBattle;
    // Once: the board's preset loops for the arrow's bounce, and a looping fade would never leave the
    // panel shown or hidden.
    preset.Apply(engine::TweenFade(*panel, alpha, preset.Duration)).SetLoops(1);
}

float TutorialBattleMenu::NormalSkillSeconds() const {
    const BaseCharacter* player = Player();
    const brume::BruBaseAnimator* animator = player ? player->Animator() : nullptr;
    if (animator == nullptr || player->animInfo() == nullptr) return 0.0f;
    float seconds = 0.0f;
    for (const std::string& clip : player->animInfo()->normalMoveData.animeName) {
        const float length = animator->GetAnimDuration(clip);
        // A clip whose length comes back as zero or less is passed over, so it cannot shorten the
        // total.
        if (length > 0.0f) seconds += length;
    }
    return seconds;
}

float TutorialBattleMenu::Duration() const { return GlobalInfo::I()->valueTutorialBattle.Duration; }

// Looked up on each call instead of being kept, so the waits follow the current battle; null when
// there is none.
BaseCharacter* TutorialBattleMenu::Player() const {
    BattleManager* battle = BattleManager::Find();
    return battle ? battle->PlayerCharacter.get() : nullptr;
}

BaseCharacter* TutorialBattleMenu::Enemy() const {
    BattleManager* battle = BattleManager::Find();
    return battle ? battle->EnemyCharacter.get() : nullptr;
}

// The mode comes back before health and energy are set, so they are set as in a real fight.
void TutorialBattleMenu::Finish() {
    // Both fighters are held still first, because the mode change below ends the training rules
    // while they are still on the field.
    for (BaseCharacter* fighter : {Player(), Enemy()}) {
        if (fighter) fighter->SetIsPause(true);
    }
    GameData::I()->SetCurrentGameMode(mGameMode);
    engine::CanvasGroup* black = BlackSceen.get();
    const brume::TweenPreset& preset = GlobalInfo::I()->valueTutorialBattle;
    // Kept as a continuation so that the refill and the move to the spawn points happen behind
    // full black. The preset is copied into it for the second fade.
    const auto clear = [this, preset] {
        for (BaseCharacter* fighter : {Player(), Enemy()}) {
            if (fighter == nullptr) continue;
            fighter->SetHP(fighter->maxHP());
            fighter->SetMP(fighter->maxMP() * 0.5f);
        }
        AllowEveryControl();
        PlaceOnSpawnPoints();
        const auto restart = [this] {
            // The event goes out before Pop, while this menu is still open.
            BattleMenu::EventUpdateStartBattle.Invoke();
            Pop();
        };
        engine::CanvasGroup* group = BlackSceen.get();
        // The restart hangs on the fade's completion, so with no black panel it has to be called
        // directly or the fight would never resume.
        if (group == nullptr) {
            restart();
            return;
        }
        // A single pass replaces the preset's own looping; an endless fade would never complete
        // and restart would not run.
        preset.Apply(engine::TweenFade(*group, 0.0f, preset.Duration))
            .SetDelay(kDelayClearBlack)
            .SetLoops(1)
            .OnComplete(restart);
    };
    if (black == nullptr) {
        clear();
        return;
    }
    preset.Apply(engine::TweenFade(*black, 1.0f, preset.Duration)).SetLoops(1).OnComplete(clear);
}

void TutorialBattleMenu::PlaceOnSpawnPoints() {
    BattleManager* battle = BattleManager::Find();
    const MapInfo* map = battle ? battle->CurrentMap() : nullptr;
    // With no battle or map both fighters stay where they are; a single missing spawn point leaves
    // just that fighter in place.
    if (map == nullptr) return;
    const auto place = [](BaseCharacter* fighter, const engine::Ref<engine::SceneObject>& spawn) {
        if (fighter && spawn) fighter->transform().SetPosition(spawn->transform().position());
    };
    place(Player(), map->p1SpawmPoint);
    place(Enemy(), map->p2SpawmPoint);
}

}  // namespace game
