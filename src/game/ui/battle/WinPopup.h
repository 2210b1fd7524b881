#pragma once
// The win popup at "Popup/WinPopup", which the battle screen opens when the player wins. In versus
// mode it shows the fight's reward (gold, or after a story boss that boss as a new fighter) in the
// multiplier wheel's cell, offers a rewarded advertisement that multiplies gold by the lit cell,
// counts the day's win tasks and returns to the main menu, where the story win is counted after
// the fight's end report. In the tournament it shows nothing and returns to the tournament screen.
//
// One choice per opening: once the advertisement is asked for, or a decline (no-thanks, claim, the
// back key) has begun, every other button and the back key do nothing until that advertisement
// fails or none is available. So a win grants once, reports its end once and counts once.

#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/rt/MulticastDelegate.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/data/RewardData.h"
#include "game/ui/events/RandomRewardItem.h"
#include "game/ui/roster/RewardFighterItem.h"

namespace engine {
class SceneObject;
}

namespace game {

class WinPopup : public brume::BaseUIMenu {
public:
    // Raised by the wheel whenever the multiplier under its arrow changes.
    static engine::MulticastDelegate<> EventUpdateRewardText;
    // Closes without an advertisement reward since the last one; 0 when the popup is first made in
    // a run and after every advertisement reward. Every multiple of 3 turns the wheel's top cells to 5.
    static std::int32_t CounterNoThanks;

    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<engine::SceneObject> AreaPopup;   // the body; hidden in the tournament
    engine::Ref<engine::Button> ClaimButton;      // takes a fighter reward
    engine::Ref<engine::Button> RewardAdsButton;  // its parent is hidden while the advertisement runs
    engine::Ref<engine::Label> Decription;        // "Get x" and the multiplier
    engine::Ref<engine::Label> AmountAdsText;     // the multiplied amount
    engine::Ref<engine::Button> NoThanksButton;
    engine::Ref<RewardFighterItem> AreaCharacterSkin;
    engine::Ref<RandomRewardItem> HolderReward;
    std::vector<engine::Ref<engine::SceneObject>> AreaEventNoel;
    engine::Ref<engine::SceneObject> AreaX2Gold;  // winter badge of a gold reward
    engine::Ref<engine::SceneObject> CandyFrame;
    engine::Ref<engine::Image> SliderBG;
    engine::Ref<engine::Image> Aim_Arrow;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, AreaPopup, ClaimButton, RewardAdsButton, Decription,
                           AmountAdsText, NoThanksButton, AreaCharacterSkin, HolderReward, AreaEventNoel,
                           AreaX2Gold, CandyFrame, SliderBG, Aim_Arrow)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override { NoThanks(); }

    void RewardAds();
    void NoThanks();
    void UpdateShowTextReward();

    const RewardData& rewardData() const { return mRewardData; }

    static void ResetStatics();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Choice { Open, AdRequested, Taken };

    void CheckDailyTask();
    void UpdateUI();
    void UpdateStatusAllButton(bool isFighter);
    void ShowAdsParent(bool shown);
    void LeaveTournament();
    void LeaveToMainMenu();
    void Fade(bool shown, std::function<void()> then = {});
    engine::Routine CheckShowNoThanksButton();
    engine::Routine GrantAfterAd();

    RewardData mRewardData;
    Choice mChoice = Choice::Open;
    engine::RoutineHandle mNoThanksRoutine;
};

}  // namespace game
