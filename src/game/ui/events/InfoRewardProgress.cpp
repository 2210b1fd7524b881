/*
 * Fills one milestone cell, redraws it for a given progress value and grants its reward. SetData
 * has to come first, because it stores the record and threshold that UpdatePos, Claimable and
 * UpdateUI read. Whether the milestone is claimed is not kept here: it is asked of
 * DailyRewardManager under the record's id at each check. Claim changes that status and then calls
 * UpdateUI itself, so the cell turns grey without help from its owner.
 */
#include "game/ui/events/InfoRewardProgress.h"

#include <any>
#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GlobalInfo.h"
#include "game/ui/battle/BattlePopupSteps.h"
#include "game/ui/events/DiceEventReward.h"

namespace game {
namespace {

constexpr const char* kClaimReason = "Claim Progress Dice Event";

// Accepts a Ref to a scene object or to a component; a component is shown or hidden through the
// object that carries it. An unset Ref is skipped, so a layout may leave out parts.
template <class T>
void Show(const engine::Ref<T>& ref, bool shown) {
    if (T* t = ref.get()) {
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            t->SetActive(shown);
        } else {
            t->gameObject().SetActive(shown);
        }
    }
}

}  // namespace

void InfoRewardProgress::Awake() {
    if (engine::Button* button = ClaimButton.get()) button->onClick.AddListener(this, [this] { Claim(); });
}

void InfoRewardProgress::SetData(const ConfigProgressDiceEventRecord& config, brume::BaseUIMenu* menu) {
    mConfig = config;
    mParentMenu = engine::Ref<brume::BaseUIMenu>(menu);
    hookAmount = config.HookFlagAmount;
    if (engine::Label* label = HookAmountText.get()) label->SetText(std::to_string(hookAmount));
    ShowReward(ShownBoardReward(config.Reward, config.NameSkin, config.RewardAlternative));
}

// A fighter reward carries the fighter's id in Amount, so it selects a portrait and is not printed
// as a number. The two layouts exclude each other, and both are switched each time because a
// redraw may change the kind of reward.
void InfoRewardProgress::ShowReward(const RewardData& reward) {
    const bool fighter = reward.Type() == RewardType::CHARACTER;
    Show(RewardIcon, !fighter);
    Show(AmountBG, !fighter);
    Show(AreaCharacter, fighter);
    if (fighter) {
        if (engine::Image* avatar = Avatar.get())
            avatar->SetSprite(SkinPortrait(reward.Amount(), mConfig.NameSkin));
    } else if (engine::Label* amount = AmountText.get()) {
        amount->SetText(std::to_string(reward.Amount()));
    }
}

// Places the cell by anchor, as a fraction of the bar's height: 5 laps on a bar of 20 give 5 / 20
// = 0.25. Both anchors get the same point, and the y offset is cleared so that only the fraction
// decides the height. A length of zero or less leaves the cell where it is, which also avoids
// dividing by zero.
void InfoRewardProgress::UpdatePos(float maxLengthProgess) {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr || maxLengthProgess <= 0.0f) return;
    const engine::Vector2 anchor{0.0f, static_cast<float>(hookAmount) / maxLengthProgess};
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition({rect->anchoredPosition().x, 0.0f});
}

bool InfoRewardProgress::Claimable(std::int32_t valueProgress) const {
    return valueProgress >= hookAmount && !DailyRewardManager::I()->GetStatusClaimProgress(mConfig.id);
}

void InfoRewardProgress::UpdateUI(std::int32_t valueProgress) {
    const GlobalInfo* info = GlobalInfo::I();
    const bool claimed = DailyRewardManager::I()->GetStatusClaimProgress(mConfig.id);
    const bool claimable = Claimable(valueProgress);
    if (engine::Image* bg = BG.get(); bg && info)
        bg->SetSprite((claimable ? info->BG_Progress_DE_Current : info->BG_Progress_DE_Normal).shared());
    Show(GlowOutLine, claimable);
    Show(EffectSelect, claimable);
    Show(Glow, claimable);
    for (const engine::Ref<engine::Image>& image : {BG, AmountBG, RewardIcon, Avatar, Frame}) {
        if (engine::Image* i = image.get(); i && info)
            i->SetMaterial(claimed ? info->GreyMaterial.shared() : nullptr);
    }
    // A fighter milestone is resolved again on each redraw, so the cell follows whatever
    // ShownBoardReward answers now between the fighter, its skin and the alternative.
    if (mConfig.Reward.Type() == RewardType::CHARACTER)
        ShowReward(ShownBoardReward(mConfig.Reward, mConfig.NameSkin, mConfig.RewardAlternative));

    engine::Button* button = ClaimButton.get();
    if (button == nullptr) return;
    button->SetInteractable(claimable);
    // mIsAnim stays true until StopPulse, which is what lets repeated redraws pass without
    // touching a running pulse.
    if (!claimable || mIsAnim || info == nullptr) return;
    mIsAnim = true;
    engine::Transform& shape = button->gameObject().transform();
    engine::KillTweens(engine::TweenTarget(shape));
    shape.SetLocalScale(engine::Vector3::one());
    const brume::TweenPreset& pulse = info->valueEffectScale;
    pulse.Apply(engine::TweenScale(shape, pulse.FloatEnd, pulse.Duration));
}

void InfoRewardProgress::Claim() {
    DailyRewardManager* daily = DailyRewardManager::I();
    // Checked against the current progress, since the button's state dates from the last UpdateUI.
    // A second call after a claim ends here.
    if (!Claimable(daily->ValueFlag())) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    daily->SetStatusClaimProgressReward(mConfig.id);
    const BoardGrant grant =
        GrantBoardReward(mConfig.Reward, mConfig.NameSkin, mConfig.RewardAlternative, kClaimReason);
    brume::CanvasManager::Push(GlobalInfo::UIRewardPopup, {grant.reward, std::any(), grant.nameSkin});
    // UpdateUI never ends a pulse by itself, so it is stopped here, before the redraw.
    StopPulse();
    UpdateUI(daily->ValueFlag());
}

void InfoRewardProgress::StopPulse() {
    mIsAnim = false;
    if (engine::Button* button = ClaimButton.get()) {
        engine::Transform& shape = button->gameObject().transform();
        engine::KillTweens(engine::TweenTarget(shape));
        shape.SetLocalScale(engine::Vector3::one());
    }
}

}  // namespace game
