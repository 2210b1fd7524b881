/*
 * Runs a popup that trades rewarded advertisements for a number of matches without interstitials.
 * Init resets the state for an opening, and UpdateUI works out the matches on offer and the
 * advertisements needed. Each reward then raises a counter in the profile until OnReward finds it
 * high enough and calls Complete. mChoice gates the steps: clicks count in Open, rewards in
 * AdRequested, and Closing accepts neither. Both ways out fade the panel and end in
 * CloseAndContinue.
 */
#include "game/ui/roster/RemoveAdsLimitPopup.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/core/SaveGameManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/data/RewardPopupChain.h"
#include "game/services/GameAds.h"
#include "game/services/PackageInfoCustom.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/battle/BattlePopupSteps.h"
#include "game/ui/roster/RemoveAdsPackage.h"

namespace game {

void RemoveAdsLimitPopup::Awake() {
    ShowAreaEventNoel(AreaEventNoel.get());
    if (engine::Label* content = ContentText.get()) {
        content->SetText("<color=white>Remove ads</color> " +
                         std::to_string(GlobalInfo::DurationRemoveAdsLimit) + " match!");
    }
    // Read once at creation, so the amount on the label is also the amount Complete pays, whatever
    // happens to the package later.
    mTotalAmount = RemoveAdsPackageGold(RemoveAdsPackage().get());
    if (engine::Label* gold = AmountGold.get()) gold->SetText("+" + std::to_string(mTotalAmount));
    if (engine::Button* b = WatchAdsButton.get()) b->onClick.AddListener(this, [this] { WatchAds(); });
    if (engine::Button* b = NoThanksButton.get()) b->onClick.AddListener(this, [this] { NoThanks(); });
}

void RemoveAdsLimitPopup::Init(const brume::InitParams& initParams) {
    mChoice = Choice::Open;
    mAction = ReadActionParam(initParams, 0, UIIdentifier);
    // Counts the openings of this popup object, starting at 1. UpdateUI and OnReward both pass it
    // to NumbWatchAdsRemoveAdsLimit, so it has to change before UpdateUI runs and then stay put
    // until the next opening.
    mCounterVisit += 1;
    FadePanel(Holder.get(), true);
    UpdateUI();
    ShowButton(NoThanksButton, false);
    // A timer left from the previous opening would show the button too early: with a 3 second
    // delay, reopening 1 second after it started would leave 2 seconds.
    mNoThanksRoutine.Stop();
    mNoThanksRoutine = StartCoroutine(CheckShowNoThanksButton());
}

void RemoveAdsLimitPopup::UpdateUI() {
    const bool firstTime = GameData::I()->CounterRemoveAdsFree() == 0;
    if (engine::SceneObject* badge = BonusBG.get()) badge->SetActive(firstTime);
    if (engine::Label* bonus = BonusText.get(); bonus && firstTime) {
        bonus->SetText("<color=white>Bonus</color> " + std::to_string(GlobalInfo::FirstBonusRemoveAdsLimit) +
                       " match");
    }
    // Assigned here and added to below, so repeated calls do not pile up: a base of 5 and a first
    // bonus of 3 give 8, later openings 5. Complete stores this value, so it must be worked out
    // before the completion counter goes up.
    mDuration = firstTime ? GlobalInfo::FirstBonusRemoveAdsLimit : 0;
    ShowWatchAdsText(GlobalInfo::NumbWatchAdsRemoveAdsLimit(mCounterVisit));
    mDuration += GlobalInfo::DurationRemoveAdsLimit;
}

void RemoveAdsLimitPopup::ShowWatchAdsText(std::int32_t needed) {
    engine::Label* text = WatchAdsText.get();
    if (text == nullptr) return;
    if (needed == 1) {
        text->SetText("Watch");
        return;
    }
    text->SetText("Watch\n" + std::to_string(GameData::I()->CounterWatchAdsRemoveAdsLimit()) + "/" +
                  std::to_string(needed) + " Ads");
}

engine::Routine RemoveAdsLimitPopup::CheckShowNoThanksButton() {
    co_await engine::WaitForSeconds(GlobalInfo::DurationToShowNoThanks);
    ShowButton(NoThanksButton, true);
}

void RemoveAdsLimitPopup::WatchAds() {
    if (mChoice != Choice::Open) return;
    mChoice = Choice::AdRequested;
    PlayMenuSound(MenuSoundIndex::CLICK);
    ShowRewardAdsOver(this, mChoice, Holder, [this] { OnReward(); });
}

void RemoveAdsLimitPopup::OnReward() {
    // Dropped unless a request is pending, so a reward reported twice counts once.
    if (mChoice != Choice::AdRequested) return;
    GameData* profile = GameData::I();
    profile->SetCounterWatchAdsRemoveAdsLimit(profile->CounterWatchAdsRemoveAdsLimit() + 1);
    const std::int32_t needed = GlobalInfo::NumbWatchAdsRemoveAdsLimit(mCounterVisit);
    if (profile->CounterWatchAdsRemoveAdsLimit() < needed) {
        UpdateUI();
        mChoice = Choice::Open;
        return;
    }
    // Shows the full count, such as 3/3, before Complete sets the counter back to 0.
    ShowWatchAdsText(needed);
    Complete();
}

// The ad-free matches and the first completion's gold are granted and saved together, before any
// popup shows them, so a game closed in between loses neither.
void RemoveAdsLimitPopup::Complete() {
    mChoice = Choice::Closing;
    GameData* profile = GameData::I();
    // Read before the counter goes up on the next line, or the first completion would lose its
    // gold.
    const bool firstTime = profile->CounterRemoveAdsFree() == 0;
    profile->SetCounterRemoveAdsFree(profile->CounterRemoveAdsFree() + 1);
    profile->SetCounterWatchAdsRemoveAdsLimit(0);
    profile->SetIsRemoveAdsLimit(true);
    profile->SetCounterShowAdsRemoveAdsLimit(mDuration);
    std::vector<RewardPopupChain::Entry> shown = {{RewardData(RewardType::CUSTOM, 1), ""}};
    if (firstTime && mTotalAmount > 0) {
        profile->AddSoftCurrency(mTotalAmount, UIIdentifier);
        shown.push_back({RewardData(RewardType::GOLD, mTotalAmount), ""});
    }
    brume::SaveGameManager::I()->Save(true, false, false);
    FadePanel(Holder.get(), false, [this, shown = std::move(shown)]() mutable {
        RewardPopupChain::Show(std::move(shown), [this] { CloseAndContinue(); });
    });
}

void RemoveAdsLimitPopup::NoThanks() {
    if (mChoice != Choice::Open) return;
    mChoice = Choice::Closing;
    PlayMenuSound(MenuSoundIndex::CLICK);
    FadePanel(Holder.get(), false, [this] { CloseAndContinue(); });
}

void RemoveAdsLimitPopup::CloseAndContinue() {
    // The continuation is moved out before it runs, so a second close cannot run it again, and a
    // new action stored in mAction meanwhile does not destroy the running one.
    std::function<void()> action = std::exchange(mAction, {});
    if (action) action();
    Pop();
}

}  // namespace game
