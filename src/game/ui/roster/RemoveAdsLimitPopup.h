#pragma once
// The limited remove-ads offer at "Popup/RemoveAdsLimitPopup", offered in the ads-pack mode: three
// rewarded advertisements (counted in the saved profile, so the count survives closing and
// restarting) end the interstitials for the next 5 matches, 8 the first time, when the gold of the
// "removeads" package is paid too. The first completion's gold is granted with the ad-free matches,
// before the reward popups show them.
//
//   CanvasManager::Push(GlobalInfo::UIRemoveAdsLimitPopup, {std::any(continuation)});   // or none
//
// The continuation runs once per opening, when the popup closes. No thanks shows after 3 seconds;
// the back key declines at once.

#include <cstdint>
#include <functional>

#include "engine/routine/Routine.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIMenu.h"

namespace engine {
class SceneObject;
}

namespace game {

class RemoveAdsLimitPopup : public brume::BaseUIMenu {
public:
    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<engine::Label> ContentText;
    engine::Ref<engine::SceneObject> BonusBG;  // the first-time bonus badge
    engine::Ref<engine::Label> BonusText;
    engine::Ref<engine::Label> AmountGold;  // "+" and the first-time gold
    engine::Ref<engine::Button> WatchAdsButton;
    engine::Ref<engine::Label> WatchAdsText;
    engine::Ref<engine::Button> NoThanksButton;
    engine::Ref<engine::SceneObject> AreaEventNoel;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, ContentText, BonusBG, BonusText, AmountGold,
                           WatchAdsButton, WatchAdsText, NoThanksButton, AreaEventNoel)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override { NoThanks(); }

    void WatchAds();
    void NoThanks();
    void UpdateUI();

    std::int32_t totalAmount() const { return mTotalAmount; }
    std::int32_t duration() const { return mDuration; }

protected:
    void Awake() override;

private:
    enum class Choice { Open, AdRequested, Closing };

    void OnReward();
    void Complete();
    void ShowWatchAdsText(std::int32_t needed);
    void CloseAndContinue();
    engine::Routine CheckShowNoThanksButton();

    std::int32_t mTotalAmount = 0;
    std::int32_t mDuration = 0;
    std::int32_t mCounterVisit = 0;
    std::function<void()> mAction;
    Choice mChoice = Choice::Open;
    engine::RoutineHandle mNoThanksRoutine;
};

}  // namespace game
