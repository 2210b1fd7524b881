#pragma once
// A milestone cell on the dice board's lap bar: claimable once the laps reach its count, claimed
// once for the life of the save (grey, its button inactive). Its claim grants by the board's reward
// rule and shows the reward popup. While claimable its button pulses; a redraw does not restart the
// pulse.
//
//   cell->SetData(row, board);
//   cell->UpdatePos(lastRow.HookFlagAmount);   // the last milestone sits at the bar's top
//   cell->UpdateUI(daily->ValueFlag());

#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIComp.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/data/ConfigProgressDiceEvent.h"

namespace game {

class InfoRewardProgress : public brume::BaseUIComp {
public:
    engine::Ref<engine::Button> ClaimButton;
    engine::Ref<engine::Label> HookAmountText;  // the lap count
    engine::Ref<engine::Image> GlowOutLine;
    engine::Ref<engine::Image> BG;
    engine::Ref<engine::Image> Glow;
    engine::Ref<engine::Image> RewardIcon;
    engine::Ref<engine::SceneObject> AreaCharacter;
    engine::Ref<engine::Image> Avatar;
    engine::Ref<engine::SceneObject> EffectSelect;
    engine::Ref<engine::Image> AmountBG;
    engine::Ref<engine::Image> Frame;
    engine::Ref<engine::Label> AmountText;

    ENGINE_REFLECT(ClaimButton, HookAmountText, GlowOutLine, BG, Glow, RewardIcon, AreaCharacter, Avatar,
                   EffectSelect, AmountBG, Frame, AmountText)

    const ConfigProgressDiceEventRecord& GetConfig() const { return mConfig; }
    bool isAnim() const { return mIsAnim; }

    void SetData(const ConfigProgressDiceEventRecord& config, brume::BaseUIMenu* menu);
    void UpdatePos(float maxLengthProgess);
    void UpdateUI(std::int32_t valueProgress);
    void Claim();

protected:
    void Awake() override;

private:
    void ShowReward(const RewardData& reward);
    bool Claimable(std::int32_t valueProgress) const;
    void StopPulse();

    std::int32_t hookAmount = 0;
    bool mIsAnim = false;
    ConfigProgressDiceEventRecord mConfig;
    engine::Ref<brume::BaseUIMenu> mParentMenu;
};

}  // namespace game
