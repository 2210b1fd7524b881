/*
 * Adds a swinging-arrow multiplier to the base reward cell. UpdateUI shows the wheel and starts
 * PlayAnim, whose tween calls CheckZone as it updates; CheckZone turns ArrowAngle into a zone and
 * keeps the lit cell's multiplier in mMulti. UpdateAdsAmount prints mMulti, while AddRewards pays
 * the multiplier its caller passes in.
 */
#include "game/ui/events/RandomRewardItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/ui/battle/WinPopup.h"

namespace game {

void RandomRewardItem::SetData(const RewardData& rewardData, std::int32_t amountView) {
    RewardItems::SetData(rewardData, amountView);
    for (std::size_t i = 0; i < PassItem.size(); ++i) {
        if (PassRewardItem* cell = PassItem[i].get()) cell->SetData(static_cast<std::int32_t>(i));
    }
}

void RandomRewardItem::UpdateUI(bool isUpdateSkin) {
    RewardItems::UpdateUI(isUpdateSkin);
    const bool wheel = mCurrentReward.Type() != RewardType::CHARACTER;
    if (engine::SceneObject* slider = SliderBG.get()) slider->SetActive(wheel);
    if (wheel) PlayAnim();
}

void RandomRewardItem::PlayAnim() {
    // Matches the arrow's start in zone 0, so nothing is lit or announced until it enters another
    // zone.
    mOldIndex = 0;
    engine::Image* arrow = Aim_Arrow.get();
    if (arrow == nullptr) return;
    engine::Transform& transform = arrow->transform();
    // Without this, a second UpdateUI would leave two tweens turning the same arrow.
    engine::KillTweens(transform);
    transform.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    const brume::TweenPreset& preset = GlobalInfo::I()->valueAimArrow;
    // The 180 degrees are relative, so they count from the zero rotation set above.
    preset.Apply(engine::TweenLocalRotateZ(transform, 180.0f, preset.Duration))
        .SetRelative(true)
        .OnUpdate([this] { CheckZone(); });
}

float RandomRewardItem::ArrowAngle() const {
    const engine::Image* arrow = Aim_Arrow.get();
    if (arrow == nullptr) return 0.0f;
    // fmod keeps the sign, so -30 stays -30 here and becomes 330 below.
    const float angle = std::fmod(arrow->transform().localEulerAngles().z, 360.0f);
    return angle < 0.0f ? angle + 360.0f : angle;
}

void RandomRewardItem::CheckZone() {
    const float angle = ArrowAngle();
    // Thresholds must ascend. With 30, 60, 90, an angle of 30 is not below 30 and falls in zone 1;
    // 90 or more matches none and leaves the last choice standing.
    const auto zone = std::find_if(AngleToReward.begin(), AngleToReward.end(),
                                   [angle](float threshold) { return angle < threshold; });
    if (zone == AngleToReward.end()) return;
    const auto index = static_cast<std::int32_t>(zone - AngleToReward.begin());
    if (index == mOldIndex) return;
    mOldIndex = index;
    const auto count = static_cast<std::int32_t>(std::min(AngleToReward.size(), PassItem.size()));
    for (std::int32_t j = 0; j < count; ++j) {
        PassRewardItem* cell = PassItem[static_cast<std::size_t>(j)].get();
        if (cell == nullptr) continue;
        // The row is mirrored: with five cells, zone 1 lights cell 3.
        const bool lit = j == count - 1 - index;
        cell->UpdateUI(lit);
        if (!lit) continue;
        // Stored before the event, so a listener that reads Multi gets the new value.
        mMulti = cell->GetMultiReward();
        WinPopup::EventUpdateRewardText.Invoke();
    }
}

void RandomRewardItem::Pause() {
    if (engine::Image* arrow = Aim_Arrow.get()) engine::PauseTweens(arrow->transform());
}

void RandomRewardItem::Play() {
    if (engine::Image* arrow = Aim_Arrow.get()) engine::PlayTweens(arrow->transform());
}

void RandomRewardItem::AddRewards(const std::string& reason, const std::string& local, std::int32_t multip,
                                  bool havePopup, std::function<void()> callback) {
    const bool fighter = mCurrentReward.Type() == RewardType::CHARACTER;
    const std::int32_t amount =
        fighter ? mCurrentReward.Amount() : Multiplied(mCurrentReward.Amount(), std::max(multip, 1));
    GameData::I()->ClaimReward(mCurrentReward.Type(), amount, reason, local, havePopup, std::move(callback),
                               mNameSkin);
}

void RandomRewardItem::UpdateAdsAmount(engine::Label* Pricetext, engine::Label* XRewardText) {
    if (XRewardText) XRewardText->SetText("Get x" + std::to_string(mMulti));
    if (Pricetext) Pricetext->SetText(std::to_string(Multiplied(mCurrentReward.Amount(), mMulti)));
}

}  // namespace game
