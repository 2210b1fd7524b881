/*
 * Counts rewarded advertisements in the profile and turns a full count into a timed boost. Init
 * stores the continuation through Open; each reward then reaches OnRewarded, which either reopens
 * the offer or grants the boost and hands CloseAndContinue to the reward popup. The derived popups
 * supply the text, the saved counter and the grant.
 */
#include "game/ui/battle/BattleBoostPopup.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/data/RewardData.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/battle/BattlePopupSteps.h"

namespace game {
namespace {

std::function<void()> ContinuationOf(const brume::InitParams& params) {
    if (params.empty()) return {};
    // The pointer form of any_cast gives null on another type instead of throwing. The match is
    // exact: a bare lambda stored in the std::any is not found and counts as no continuation.
    const auto* action = std::any_cast<std::function<void()>>(&params[0]);
    return action ? *action : std::function<void()>{};
}

}  // namespace

// ---- the shared offer -----------------------------------------------------------------------------

void BattleBoostPopup::Awake() {
    ShowAreaEventNoel(AreaEventNoel.get());
    if (engine::Label* text = ContentText.get()) text->SetText(OfferText());
    if (engine::Button* b = ShowAdsButton.get()) b->onClick.AddListener(this, [this] { ShowAds(); });
    if (engine::Button* b = NoThanksButton.get()) b->onClick.AddListener(this, [this] { NoThanks(); });
}

void BattleBoostPopup::Open(const brume::InitParams& initParams) {
    // Makes a popup that is shown again accept presses after an earlier Taken.
    mChoice = Choice::Open;
    mAction = ContinuationOf(initParams);
    Fade(true);
}

void BattleBoostPopup::UpdatePriceAds() {
    if (engine::Label* text = AmountAdsText.get())
        text->SetText(std::to_string(Counter()) + "/" + std::to_string(kAdsNeeded) + " Ads");
}

void BattleBoostPopup::OnRewarded() {
    // The clamp also repairs a saved count out of range: 7 becomes 3 and grants, -5 becomes 0.
    SetCounter(std::clamp(Counter() + 1, 0, kAdsNeeded));
    UpdatePriceAds();
    if (Counter() < kAdsNeeded) {
        mChoice = Choice::Open;
        return;
    }
    // Set before the grant and the fade, so No thanks does nothing while the panel fades out.
    mChoice = Choice::Taken;
    SetCounter(0);
    Grant();
    Fade(false, [this] {
        // Typed as std::function on purpose: a lambda put straight into std::any would keep its
        // own closure type.
        std::function<void()> next = [this] { CloseAndContinue(); };
        brume::CanvasManager::Push(GlobalInfo::UIRewardPopup,
                                   {RewardData(Kind(), 1), std::any(std::move(next)), std::string()});
    });
}

// ---- the damage offer -----------------------------------------------------------------------------

void RewardDamgePopup::Init(const brume::InitParams& initParams) {
    // Must come first, because CloseAndContinue below runs the continuation that Open stores.
    Open(initParams);
    if (GameData::I()->IsEnableRewardDmg()) {
        CloseAndContinue();
        return;
    }
    UpdatePriceAds();
    GlobalInfo::SetmCounterVisitUnlockFighterPopup(GlobalInfo::mCounterVisitUnlockFighterPopup() + 1);
    ShowButton(NoThanksButton, false);
    StartCoroutine(ShowNoThanksLater());
}

engine::Routine RewardDamgePopup::ShowNoThanksLater() {
    co_await engine::WaitForSeconds(GlobalInfo::DurationToShowNoThanks);
    ShowButton(NoThanksButton, true);
}

std::string RewardDamgePopup::OfferText() const {
    return "<color=white>Watch ads and get</color> x" + std::to_string(GlobalInfo::Xn_DMG) + " power in " +
           std::to_string(GlobalInfo::TimeDMG) + " hours";
}

std::int32_t RewardDamgePopup::Counter() const { return GameData::I()->CounterAmountDmg(); }

void RewardDamgePopup::SetCounter(std::int32_t value) { GameData::I()->SetCounterAmountDmg(value); }

void RewardDamgePopup::Grant() {
    // The offer text takes its hours from GlobalInfo but the grant uses kMinutesPerGrant (480
    // minutes, 8 hours), so change both together.
    GameData::I()->ClaimReward(RewardType::DMGBOOST, kMinutesPerGrant, "ADS", UIIdentifier, false);
}

// ---- the full-energy offer ------------------------------------------------------------------------

void RewardFullEnergyPopup::Init(const brume::InitParams& initParams) {
    Open(initParams);
    UpdateUI();
}

void RewardFullEnergyPopup::UpdateUI() {
    // Zero past grants is the same condition that earns the bonus in Grant.
    if (engine::SceneObject* badge = BonusBG.get()) badge->SetActive(GameData::I()->TimesUseFullMP() == 0);
    UpdatePriceAds();
}

std::string RewardFullEnergyPopup::OfferText() const {
    return "<color=white>Full energy in</color> " + std::to_string(GlobalInfo::TotalHoursActiveRewardFullMP) +
           " hours!";
}

std::int32_t RewardFullEnergyPopup::Counter() const { return GameData::I()->CounterAmountMP(); }

void RewardFullEnergyPopup::SetCounter(std::int32_t value) { GameData::I()->SetCounterAmountMP(value); }

void RewardFullEnergyPopup::Grant() {
    GameData* profile = GameData::I();
    // Raised before the test below, so the first grant sees 1 and gives 480 + 30 = 510 minutes;
    // later ones give 480.
    profile->SetTimesUseFullMP(profile->TimesUseFullMP() + 1);
    const std::int32_t minutes =
        kMinutesPerGrant + (profile->TimesUseFullMP() == 1 ? kFirstGrantBonusMinutes : 0);
    profile->ClaimReward(RewardType::MPBOOST, minutes, "ADS", UIIdentifier, false);
}

}  // namespace game
