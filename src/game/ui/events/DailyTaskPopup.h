#pragma once
// The daily-task popup at "Popup/DailyTaskPopup": today's tasks, claimable ones first and claimed
// ones last, the chest task last of all, and the time left to the daily reset. The first time a
// normal task, and later the chest, can be claimed, a one-time guide points at it and locks the
// back button and scrolling while it shows (the back key still closes). The popup closes by itself
// after the day's last claim.
//
//   CanvasManager::Push("Popup/DailyTaskPopup");   // no parameters
//
// Its cells are built once, when the popup object is created, from the task list of that moment.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/ui/events/DailyTaskItem.h"

namespace game {

class DailyTaskPopup : public brume::BaseUIMenu {
public:
    static constexpr const char* kPath = "Popup/DailyTaskPopup";
    // Guide steps: the first normal task that can be claimed, then the chest.
    static constexpr std::size_t kStepNormal = 0;
    static constexpr std::size_t kStepFinal = 1;

    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<engine::Label> CounterTimeText;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::ScrollRect> ScrollDailyTask;
    engine::Ref<DailyTaskItem> DailyItemPrefab;  // a normal cell; hidden once the cells are built
    engine::Ref<DailyTaskItem> DailyItemFinal;   // the chest cell
    engine::Ref<engine::SceneObject> AreaTutorial;
    std::vector<engine::Ref<engine::CanvasGroup>> StepTutorialClaim;  // one per guide step
    std::vector<engine::Ref<engine::RectTransform>> AreaArrow;
    std::vector<engine::Ref<engine::RectTransform>> ArrowTarget;
    engine::Ref<engine::SceneObject> AreaEventNoel;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, CounterTimeText, BackButton, ScrollDailyTask,
                           DailyItemPrefab, DailyItemFinal, AreaTutorial, StepTutorialClaim, AreaArrow,
                           ArrowTarget, AreaEventNoel)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override;

    void UpdateUI();
    void Back();
    void AnimFadePopup(bool isDisablePopup, std::function<void()> action);
    void CheckTutorial();
    void PlayAnimArrow(std::size_t index);
    void DisableStepTutorialClaim();

    // Normal cells in list order, then the chest cell.
    const std::vector<engine::Ref<DailyTaskItem>>& items() const { return mListDailyTaskItem; }
    DailyTaskItem* chestItem() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void BuildItems();
    // Shows the guide step when the phase is reached and its saved flag is not set; answers whether
    // the phase was reached.
    bool CheckStep(std::size_t step, bool reached, bool done);
    void LockForGuide(bool locked);

    std::vector<engine::Ref<DailyTaskItem>> mListDailyTaskItem;
    bool mClosing = false;
};

}  // namespace game
