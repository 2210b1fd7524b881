#pragma once
// The not-enough-gold popup at "Popup/NotCoinPopup", pushed with no parameters when a gold payment
// falls short or the top bar's plus is tapped: one rewarded advertisement for the reward gold (20, 40
// in the winter theme), 10 more on the profile's very first claim. No thanks shows after 3 seconds;
// the back key declines at once. Nothing runs after it closes: the player repeats the payment.

#include "engine/routine/Routine.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/ui/events/RewardItems.h"

namespace engine {
class SceneObject;
}

namespace game {

class NotCoinPopup : public brume::BaseUIMenu {
public:
    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<RewardItems> HolderReward;  // shows and grants the gold
    engine::Ref<engine::Button> RewardAdsButton;
    engine::Ref<engine::Button> NoThanksButton;
    engine::Ref<engine::SceneObject> AreaEventNoel;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, HolderReward, RewardAdsButton, NoThanksButton,
                           AreaEventNoel)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override { NoThanks(); }

    void RewardAds();
    void NoThanks();
    void UpdateUI();

protected:
    void Awake() override;

private:
    enum class Choice { Open, AdRequested, Closing };

    void Claim();
    engine::Routine CheckShowNoThanksButton();

    Choice mChoice = Choice::Open;
    engine::RoutineHandle mNoThanksRoutine;
};

}  // namespace game
