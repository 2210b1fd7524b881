#pragma once
// The win screen's reward cell with its multiplier wheel. For gold an arrow swings over a row of
// multiplier cells; each angle zone lights one cell, from the end of the row (zone 0 the last
// cell), and the lit cell's multiplier is Multi, which an advertisement reward pays. A fighter
// reward has no wheel and is granted once, unmultiplied.
//
//   wheel->SetData(reward, 20);   // the win screen, at every opening
//   wheel->UpdateUI(true);        // the arrow starts from 0 degrees with a fresh zone memory
//   wheel->Pause();               // the advertisement runs; Play() when it fails
//   wheel->AddRewards("ADS", "Popup/WinPopup", wheel->Multi(), true, next);
//
// Multi and each cell's rewritten multiplier live on the pooled win screen from one win to the
// next; Multi is 0 until the arrow first leaves its starting zone.

#include <cstdint>
#include <vector>

#include "game/ui/events/PassRewardItem.h"
#include "game/ui/events/RewardItems.h"

namespace game {

class RandomRewardItem : public RewardItems {
public:
    // Zone thresholds in degrees: the zone is the first threshold above the arrow's angle.
    std::vector<float> AngleToReward;
    engine::Ref<engine::SceneObject> SliderBG;  // the wheel, shown only for a reward that is not a fighter
    std::vector<engine::Ref<PassRewardItem>> PassItem;  // at least as many as AngleToReward
    engine::Ref<engine::Image> Aim_Arrow;

    ENGINE_REFLECT_DERIVED(RewardItems, AngleToReward, SliderBG, PassItem, Aim_Arrow)

    void SetData(const RewardData& rewardData, std::int32_t amountView) override;
    void UpdateUI(bool isUpdateSkin) override;
    // Grants the reward times `multip` (a fighter once); no bonus. A multiplier below 1 (the arrow
    // never left its starting zone) pays once.
    void AddRewards(const std::string& reason, const std::string& local, std::int32_t multip, bool havePopup,
                    std::function<void()> callback) override;
    // "Get x" + Multi into XRewardText, the amount times Multi into Pricetext.
    void UpdateAdsAmount(engine::Label* Pricetext, engine::Label* XRewardText) override;

    void Pause();
    void Play();
    // The zone test, run on every step of the arrow's swing: lights the cell of the arrow's zone
    // when the zone changed, takes its multiplier and raises the win screen's text event.
    void CheckZone();

    std::int32_t Multi() const { return mMulti; }

private:
    void PlayAnim();
    // The arrow's z angle in degrees, 0 to 360.
    float ArrowAngle() const;

    std::int32_t mMulti = 0;
    std::int32_t mOldIndex = 0;
};

}  // namespace game
