#pragma once
// One cell of the daily-task popup: a task's text, its progress toward its target, its first reward
// and the claim button; the chest cell (the one that has AreaGlow) is the day's last task, whose
// counter rises with every claim of the day.
//
// A claim grants every reward of the task and saves before anything is shown: the reward box (the
// chest) and the reward popups after it only show what is already the player's, so a game closed in
// the middle of the chain loses nothing.

#include <cstdint>
#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIComp.h"
#include "game/data/ConfigDailyTask.h"

namespace game {

class DailyTaskPopup;

class DailyTaskItem : public brume::BaseUIComp {
public:
    engine::Ref<engine::Image> BG;
    engine::Ref<engine::Label> TaskContentText;
    engine::Ref<engine::Image> ProgressAmountImg;  // filled to counter / target
    engine::Ref<engine::Label> ProgressAmountText;
    engine::Ref<engine::Image> GlowFrame;
    engine::Ref<engine::Image> RewardBG;
    engine::Ref<engine::Image> Glow;
    engine::Ref<engine::Image> Frame;
    engine::Ref<engine::Image> IconReward;
    engine::Ref<engine::Label> AmountText;
    engine::Ref<engine::Image> EffectGlow;
    engine::Ref<engine::Image> TickDoneIcon;
    engine::Ref<engine::SceneObject> AreaGlow;  // only on the chest cell
    engine::Ref<engine::Button> ClaimButton;

    ENGINE_REFLECT(BG, TaskContentText, ProgressAmountImg, ProgressAmountText, GlowFrame, RewardBG, Glow,
                   Frame, IconReward, AmountText, EffectGlow, TickDoneIcon, AreaGlow, ClaimButton)

    static constexpr const char* kClaimReason = "Claim Daily Task";

    void SetData(const ConfigDailyTaskRecord& config, DailyTaskPopup* parentMenu);
    void UpdateUI();
    void Claim();

    const ConfigDailyTaskRecord& GetConfig() const { return mConfig; }
    bool IsChest() const { return static_cast<bool>(AreaGlow); }

protected:
    void Awake() override;

private:
    void UpdateChest(bool claimed, std::int32_t counter);
    void UpdateNormal(bool claimed, bool claimable);
    void UpdateGlowFrame(bool claimable);
    void UpdateProgress(std::int32_t counter);
    // Grants the whole reward list without popups and saves; answers what the popups are to show.
    std::vector<RewardData> GrantRewards();
    void ShowRewards(std::vector<RewardData> shown);
    void EndClaim();

    ConfigDailyTaskRecord mConfig;
    engine::Ref<DailyTaskPopup> mParentMenu;
    std::vector<engine::Ref<engine::Image>> mListGrayImg;  // greyed once claimed; normal cells only
};

}  // namespace game
