/*
 * Builds the day's cells once in Awake, then redraws them in each Init and refreshes the reset
 * countdown in each Update. The cells call back into it during a claim: they fade the panel out
 * and in, hide the guide and rerun CheckTutorial. CheckTutorial shows at most one guide step,
 * marks it done in the profile, and keeps the back button and scrolling locked until its next run.
 * Redrawing is not neutral, since the chest cell's UpdateUI can count towards its target.
 */
#include "game/ui/events/DailyTaskPopup.h"

#include <algorithm>
#include <utility>

#include "engine/res/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "framework/core/Utility.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/battle/BattlePopupSteps.h"

namespace game {
namespace {

DailyRewardManager& Daily() { return *DailyRewardManager::I(); }

// Looks at the counter alone, so a task already claimed still counts as reached.
bool Reached(const ConfigDailyTaskRecord& task) { return Daily().GetCounterDailyTask(task.id) >= task.level; }

}  // namespace

void DailyTaskPopup::Awake() {
    ShowAreaEventNoel(AreaEventNoel.get());
    BuildItems();
    if (engine::Button* button = BackButton.get()) button->onClick.AddListener(this, [this] { Back(); });
}

void DailyTaskPopup::BuildItems() {
    const std::vector<ConfigDailyTaskRecord>& tasks = GlobalInfo::ConfigTask;
    const std::size_t n = tasks.size();
    if (DailyTaskItem* prefab = DailyItemPrefab.get()) {
        engine::SceneObject* parent = prefab->gameObject().parent();
        // The last task belongs to the chest, so 4 tasks give cells 0 to 2. Written as i + 1 < n
        // because n - 1 would wrap round for an empty list.
        for (std::size_t i = 0; i + 1 < n; ++i) {
            DailyTaskItem* cell = engine::Instantiate(prefab, parent);
            cell->SetData(tasks[i], this);
            mListDailyTaskItem.emplace_back(cell);
        }
        // Hidden after the loop, because the clones are not activated separately.
        prefab->gameObject().SetActive(false);
    }
    if (DailyTaskItem* chest = DailyItemFinal.get()) {
        // A day without tasks has no chest either.
        chest->gameObject().SetActive(n > 0);
        if (n > 0) {
            chest->SetData(tasks[n - 1], this);
            mListDailyTaskItem.emplace_back(chest);
        }
    }
}

// Null unless BuildItems added the chest as the last cell, so a day without tasks gives null even
// though DailyItemFinal is set.
DailyTaskItem* DailyTaskPopup::chestItem() const {
    DailyTaskItem* chest = DailyItemFinal.get();
    return chest != nullptr && !mListDailyTaskItem.empty() && mListDailyTaskItem.back().get() == chest
               ? chest
               : nullptr;
}

void DailyTaskPopup::Init(const brume::InitParams& initParams) {
    brume::BaseUIMenu::Init(initParams);
    mClosing = false;
    AnimFadePopup(false, {});
    UpdateUI();
}

void DailyTaskPopup::Update() {
    if (engine::Label* text = CounterTimeText.get())
        text->SetText(brume::Utility::TimeFormat(static_cast<float>(Daily().NextResetRemainSeconds())));
}

void DailyTaskPopup::UpdateUI() {
    CheckTutorial();
    for (const engine::Ref<DailyTaskItem>& item : mListDailyTaskItem) {
        if (DailyTaskItem* cell = item.get()) cell->UpdateUI();
    }
}

void DailyTaskPopup::Back() {
    // exchange sets the flag and returns its old value, so only the first call closes; Init clears
    // it for the next opening.
    if (std::exchange(mClosing, true)) return;
    PlayMenuSound(MenuSoundIndex::BACK);
    AnimFadePopup(true, [this] { Pop(); });
}

void DailyTaskPopup::HandleSafeChoice() {
    brume::BaseUIMenu::HandleSafeChoice();
    Back();
}

void DailyTaskPopup::AnimFadePopup(bool isDisablePopup, std::function<void()> action) {
    FadePanel(Holder.get(), !isDisablePopup, std::move(action));
}

void DailyTaskPopup::CheckTutorial() {
    for (const engine::Ref<engine::CanvasGroup>& step : StepTutorialClaim) {
        if (engine::CanvasGroup* group = step.get()) group->SetAlpha(0.0f);
    }
    const std::size_t n = GlobalInfo::ConfigTask.size();
    const auto normal = GlobalInfo::ConfigTask.begin();
    // The range stops before the chest task. n > 0 is tested first so that n - 1 cannot wrap.
    const bool normalReached =
        n > 0 && std::any_of(normal, normal + static_cast<std::ptrdiff_t>(n - 1), Reached);
    GameData* profile = GameData::I();
    if (CheckStep(kStepNormal, normalReached, profile->IsDoneTutorialDailyTaskNormal())) {
        // Marked done as soon as the guide shows, so the next CheckTutorial, after the claim,
        // finds the step done and releases the lock.
        profile->SetIsDoneTutorialDailyTaskNormal(true);
        const float half = GlobalInfo::I()->valueTutorialBattle.Duration * 0.5f;
        if (engine::ScrollRect* scroll = ScrollDailyTask.get())
            engine::TweenVerticalNormalizedPosition(*scroll, 1.0f, half).SetEase(engine::Ease::Linear);
        // Stops here, because CheckStep for the chest would overwrite the area and the lock just
        // set.
        return;
    }
    const bool chestReached = n > 0 && Reached(GlobalInfo::ConfigTask[n - 1]);
    if (CheckStep(kStepFinal, chestReached, profile->IsDoneTutorialDailyTaskFinal()))
        profile->SetIsDoneTutorialDailyTaskFinal(true);
}

bool DailyTaskPopup::CheckStep(std::size_t step, bool reached, bool done) {
    // A step already shown answers false even when its phase is reached, which lets CheckTutorial
    // go on to the chest.
    const bool shows = reached && !done;
    if (engine::SceneObject* area = AreaTutorial.get()) area->SetActive(shows);
    LockForGuide(shows);
    if (!shows) return false;
    if (step < StepTutorialClaim.size()) {
        if (engine::CanvasGroup* group = StepTutorialClaim[step].get()) {
            engine::KillTweens(*group);
            const brume::TweenPreset& preset = GlobalInfo::I()->valueTutorialBattle;
            preset.Apply(engine::TweenFade(*group, 1.0f, preset.Duration));
        }
    }
    PlayAnimArrow(step);
    return true;
}

void DailyTaskPopup::LockForGuide(bool locked) {
    if (engine::Button* button = BackButton.get()) button->SetInteractable(!locked);
    if (engine::ScrollRect* scroll = ScrollDailyTask.get()) scroll->SetVertical(!locked);
}

void DailyTaskPopup::PlayAnimArrow(std::size_t index) {
    for (const engine::Ref<engine::RectTransform>& arrow : AreaArrow) {
        if (engine::RectTransform* rect = arrow.get()) engine::KillTweens(rect->gameObject());
    }
    if (index >= AreaArrow.size() || index >= ArrowTarget.size()) return;
    engine::RectTransform* arrow = AreaArrow[index].get();
    engine::RectTransform* target = ArrowTarget[index].get();
    if (arrow == nullptr || target == nullptr) return;
    const brume::TweenPreset& preset = GlobalInfo::I()->valueTutorialBattle;
    // The target's local position is used as the arrow's own, so both must lie in the same parent
    // space for the arrow to reach it.
    engine::TweenLocalMove(arrow->gameObject().transform(), target->gameObject().transform().localPosition(),
                           preset.Duration * 0.5f)
        .SetEase(preset.ease)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void DailyTaskPopup::DisableStepTutorialClaim() {
    const brume::TweenPreset& preset = GlobalInfo::I()->valueAnimPopup;
    for (const engine::Ref<engine::CanvasGroup>& step : StepTutorialClaim) {
        if (engine::CanvasGroup* group = step.get()) {
            // Ends a fade-in still running, which would otherwise pull the alpha the other way.
            // The area and the lock stay until the next CheckTutorial.
            engine::KillTweens(*group);
            preset.Apply(engine::TweenFade(*group, 0.0f, preset.Duration));
        }
    }
}

}  // namespace game
