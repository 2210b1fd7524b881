/*
 * Draws one daily task and runs its claim, for normal cells and the chest alike. SetData must come
 * before UpdateUI, which reads the counter and claim flag from DailyRewardManager and hands them
 * to the chest or normal drawing and then to the progress bar. Claim counts the chest, marks the
 * task, grants and saves, and then fades the popup out to show rewards; EndClaim later fades the
 * list back in or closes it. The callbacks hold a Ref and test it again, since the cell may be
 * gone by then.
 */
#include "game/ui/events/DailyTaskItem.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "framework/core/SaveGameManager.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/data/RewardPopupChain.h"
#include "game/services/GameRemoteConfig.h"
#include "game/ui/battle/BattlePopupSteps.h"
#include "game/ui/events/DailyTaskPopup.h"

namespace game {
namespace {

constexpr float kFillSeconds = 1.0f;
// A glow preset that ends at or below this alpha hides its frame once it has faded.
constexpr float kGlowHiddenAlpha = 0.02f;

DailyRewardManager& Daily() { return *DailyRewardManager::I(); }

// The index of today's last task, the chest; -1 on a day without tasks.
std::int32_t ChestIndex() { return static_cast<std::int32_t>(GlobalInfo::ConfigTask.size()) - 1; }

void SetNoelSprite(const engine::Ref<engine::Image>& image, const char* name) {
    const auto& atlas = GlobalInfo::I()->UI_Noel_Atlas;
    if (engine::Image* target = image.get(); target && atlas) target->SetSprite(atlas->GetSprite(name));
}

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* target = image.get()) target->gameObject().SetActive(shown);
}

// A reward the popups show: the others are granted silently.
bool HasPopup(const RewardData& reward) {
    return reward.Amount() >= 1 && reward.Type() != RewardType::CUSTOM;
}

}  // namespace

void DailyTaskItem::Awake() {
    // IsChest looks at the AreaGlow reference alone, so this choice does not depend on SetData
    // having run.
    if (!IsChest()) mListGrayImg = {Frame, RewardBG, IconReward};
    if (GameRemoteConfig::I()->IsEventNoel) {
        if (!IsChest()) {
            SetNoelSprite(BG, GlobalInfo::BG_MISSON);
            SetNoelSprite(Frame, GlobalInfo::GUI_CANDY_FRAME_2);
        }
        SetNoelSprite(IconReward, IsChest() ? GlobalInfo::GUI_DAILY_TASK_CHEST : GlobalInfo::SHOP_COIN_2);
    }
    if (engine::Image* fill = ProgressAmountImg.get()) fill->SetFillAmount(0.0f);
    if (engine::Button* button = ClaimButton.get()) button->onClick.AddListener(this, [this] { Claim(); });
}

void DailyTaskItem::SetData(const ConfigDailyTaskRecord& config, DailyTaskPopup* parentMenu) {
    mConfig = config;
    mParentMenu = parentMenu;
}

void DailyTaskItem::UpdateUI() {
    const bool claimed = Daily().GetClaimDailyTask(mConfig.id);
    const std::int32_t counter = Daily().GetCounterDailyTask(mConfig.id);
    // Reaching the target is enough: a counter of 3 for a level of 3 is claimable, while a claimed
    // task is not, however high its counter.
    const bool claimable = counter >= mConfig.level && !claimed;
    if (engine::Label* text = TaskContentText.get()) text->SetText(mConfig.strContent);
    if (engine::Button* button = ClaimButton.get()) button->SetInteractable(claimable);
    if (IsChest()) {
        UpdateChest(claimed, counter);
    } else {
        UpdateNormal(claimed, claimable);
    }
    UpdateProgress(counter);
}

// Once every normal task is claimed, each redraw brings the chest one step nearer its target.
void DailyTaskItem::UpdateChest(bool claimed, std::int32_t counter) {
    const std::vector<bool>& flags = Daily().StatusClaimTask();
    // The last flag is the chest's own and is left out: {true, true, false} counts as all normal
    // tasks claimed. The size test keeps end() - 1 valid and stops a chest-only day from passing
    // with nothing to check.
    const bool allNormalClaimed =
        flags.size() >= 2 && std::all_of(flags.begin(), flags.end() - 1, [](bool f) { return f; });
    const bool waiting = !claimed && allNormalClaimed;
    // CounterDailyTask is given a position in ConfigTask, whereas the getters and ClaimDailyTask
    // are given the record's id. The level test stops the counting at the target.
    if (waiting && counter < mConfig.level) Daily().CounterDailyTask(ChestIndex());
    if (engine::SceneObject* glow = AreaGlow.get()) glow->SetActive(waiting);
}

void DailyTaskItem::UpdateNormal(bool claimed, bool claimable) {
    engine::Transform& place = transform();
    // Cells move only when claimed or claimable; the rest are left where they stand. Redrawn in
    // list order, claimable tasks 0 and 2 end up as 2, 0, because the later one goes in front.
    if (claimed) {
        place.SetAsLastSibling();
    } else if (claimable) {
        place.SetAsFirstSibling();
    }
    Show(EffectGlow, claimable);
    Show(Glow, claimable);
    Show(TickDoneIcon, claimed);
    GlobalInfo* info = GlobalInfo::I();
    if (engine::Image* plate = RewardBG.get())
        plate->SetSprite(claimable ? info->BG_DR_Current.shared() : info->BG_DR_Normal.shared());
    if (engine::Label* amount = AmountText.get())
        amount->SetText(mConfig.listReward.empty() ? std::string()
                                                   : std::to_string(mConfig.listReward[0].Amount()));
    for (const engine::Ref<engine::Image>& grey : mListGrayImg) {
        if (engine::Image* image = grey.get())
            image->SetMaterial(claimed ? info->GreyMaterial.shared() : nullptr);
    }
    UpdateGlowFrame(claimable);
}

// Fades the frame to its state, then a claimable frame pulses by the shared glow preset.
void DailyTaskItem::UpdateGlowFrame(bool claimable) {
    engine::Image* glow = GlowFrame.get();
    if (glow == nullptr) return;
    const brume::TweenPreset& preset = GlobalInfo::I()->valueGlowFrameAvatar;
    glow->gameObject().SetActive(true);
    // An earlier fade or pulse still running would fight the new one over the same alpha.
    engine::KillTweens(*glow);
    engine::TweenHandle fade = engine::TweenFade(*glow, claimable ? 1.0f : 0.0f, preset.Duration);
    fade.SetEase(preset.ease).SetSpeedBased(preset.IsSpeedBased).SetRelative(preset.IsRelative);
    if (!claimable) return;
    engine::Ref<engine::Image> target = glow;
    // The pulse starts after the fade has ended. Both callbacks copy the preset and look the image
    // up again, because they run after this method has returned.
    fade.OnComplete([target, preset] {
        engine::Image* image = target.get();
        if (image == nullptr) return;
        preset.Apply(engine::TweenFade(*image, preset.FloatEnd, preset.Duration))
            .OnComplete([target, preset] {
                if (engine::Image* faded = target.get(); faded && preset.FloatEnd <= kGlowHiddenAlpha)
                    faded->gameObject().SetActive(false);
            });
    });
}

void DailyTaskItem::UpdateProgress(std::int32_t counter) {
    const std::int32_t target = mConfig.level;
    if (engine::Image* fill = ProgressAmountImg.get()) {
        engine::KillTweens(*fill);
        // A task with no positive target counts as full, which also avoids a division by zero; 2
        // of 5 gives 0.4.
        const float fraction = target > 0 ? static_cast<float>(counter) / static_cast<float>(target) : 1.0f;
        engine::TweenFillAmount(*fill, fraction, kFillSeconds).SetEase(engine::Ease::Linear);
    }
    // The text is clamped, so a counter of 7 for a target of 5 reads 5/5. The inner max keeps
    // clamp's upper bound from falling below its lower one, which would be undefined.
    if (engine::Label* text = ProgressAmountText.get())
        text->SetText(std::to_string(std::clamp(counter, 0, std::max(target, 0))) + "/" +
                      std::to_string(target));
}

void DailyTaskItem::Claim() {
    DailyTaskPopup* popup = mParentMenu.get();
    if (popup == nullptr || ChestIndex() < 0) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    // Disabled before the fade starts, so a second tap during it cannot claim again.
    if (engine::Button* button = ClaimButton.get()) button->SetInteractable(false);
    Daily().CounterDailyTask(ChestIndex());
    Daily().ClaimDailyTask(mConfig.id);
    std::vector<RewardData> shown = GrantRewards();
    engine::Ref<DailyTaskItem> self = this;
    popup->AnimFadePopup(true, [self, shown = std::move(shown)]() mutable {
        DailyTaskItem* item = self.get();
        if (item == nullptr) return;
        // A normal cell goes straight to the reward popups; the chest first pushes the box popup,
        // which is given the reward popups as a callback.
        if (!item->IsChest()) {
            item->ShowRewards(std::move(shown));
            return;
        }
        if (DailyTaskPopup* menu = item->mParentMenu.get()) menu->DisableStepTutorialClaim();
        const bool noel = GameRemoteConfig::I()->IsEventNoel;
        std::function<void()> open = [self, shown] {
            if (DailyTaskItem* cell = self.get()) cell->ShowRewards(shown);
        };
        brume::CanvasManager::Push(
            GlobalInfo::UIRewardBoxPopup,
            {std::move(open), std::string(noel ? "Box_DAILY_TASK" : "Box_Green"), noel});
    });
}

std::vector<RewardData> DailyTaskItem::GrantRewards() {
    std::vector<RewardData> shown;
    GameData* profile = GameData::I();
    // The popup's own identifier is the reward's location, with its path as the fallback once the
    // popup is gone.
    const std::string location = mParentMenu ? mParentMenu->UIIdentifier : std::string(DailyTaskPopup::kPath);
    for (const RewardData& reward : mConfig.listReward) {
        profile->ClaimReward(reward.Type(), reward.Amount(), kClaimReason, location, false);
        if (HasPopup(reward)) shown.push_back(reward);
    }
    brume::SaveGameManager::I()->Save(true, false, false);
    return shown;
}

void DailyTaskItem::ShowRewards(std::vector<RewardData> shown) {
    if (DailyTaskPopup* popup = mParentMenu.get()) popup->DisableStepTutorialClaim();
    std::vector<RewardPopupChain::Entry> entries;
    for (const RewardData& reward : shown) entries.push_back({reward, ""});
    engine::Ref<DailyTaskItem> self = this;
    RewardPopupChain::Show(std::move(entries), [self] {
        if (DailyTaskItem* item = self.get()) item->EndClaim();
    });
    DailyRewardManager::EventUpdateUIDailyTaskNotify.Invoke();
}

// Back to the list while a task of the day is still open; otherwise the popup has done its work.
void DailyTaskItem::EndClaim() {
    DailyTaskPopup* popup = mParentMenu.get();
    if (popup == nullptr) return;
    const std::vector<bool>& flags = Daily().StatusClaimTask();
    // An empty flag list counts as open, so the list comes back rather than the popup closing.
    // With {true, true, false} the chest is still open; with {true, true, true} the popup pops.
    const bool open = flags.empty() || std::any_of(flags.begin(), flags.end(), [](bool f) { return !f; });
    if (open) {
        engine::Ref<DailyTaskItem> self = this;
        popup->AnimFadePopup(false, [self] {
            DailyTaskItem* item = self.get();
            DailyTaskPopup* menu = item ? item->mParentMenu.get() : nullptr;
            if (menu == nullptr) return;
            menu->CheckTutorial();
            // The chest is redrawn along with this cell because the claim also counted towards it
            // and may have been the last normal one.
            if (DailyTaskItem* chest = menu->chestItem()) chest->UpdateUI();
            item->UpdateUI();
        });
    } else {
        popup->Pop();
    }
    DailyRewardManager::EventUpdateUIDailyTaskNotify.Invoke();
}

}  // namespace game
