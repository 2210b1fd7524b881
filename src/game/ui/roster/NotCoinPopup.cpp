/*
 * Offers gold for one rewarded advertisement, or a delayed way to decline. mChoice moves from Open
 * to AdRequested to Closing, or straight to Closing on a refusal, so only one answer is acted on.
 * Init resets it, and both paths fade out before they pop.
 */
#include "game/ui/roster/NotCoinPopup.h"

#include "engine/scene/SceneObject.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/battle/BattlePopupSteps.h"
#include "game/ui/events/RewardItems.h"

namespace game {

void NotCoinPopup::Awake() {
    ShowAreaEventNoel(AreaEventNoel.get());
    if (engine::Button* b = RewardAdsButton.get()) b->onClick.AddListener(this, [this] { RewardAds(); });
    if (engine::Button* b = NoThanksButton.get()) b->onClick.AddListener(this, [this] { NoThanks(); });
}

void NotCoinPopup::Init(const brume::InitParams& /*initParams*/) {
    mChoice = Choice::Open;
    FadePanel(Holder.get(), true);
    UpdateUI();
    ShowButton(NoThanksButton, false);
    // A routine left from an earlier opening would otherwise show the button before this opening's
    // full wait is over.
    mNoThanksRoutine.Stop();
    mNoThanksRoutine = StartCoroutine(CheckShowNoThanksButton());
}

// The cell shows the gold it grants, the winter amount included.
void NotCoinPopup::UpdateUI() {
    RewardItems* cell = HolderReward.get();
    if (cell == nullptr) return;
    const RewardData gold(RewardType::GOLD, GlobalInfo::RewardGold());
    cell->SetData(gold, GlobalInfo::RewardGold());
    cell->UpdateUI(false);
    cell->ShowBonus(GameData::I()->CounterAdsFree());
}

engine::Routine NotCoinPopup::CheckShowNoThanksButton() {
    co_await engine::WaitForSeconds(GlobalInfo::DurationToShowNoThanks);
    ShowButton(NoThanksButton, true);
}

void NotCoinPopup::RewardAds() {
    // Once an advertisement is requested, NoThanks is refused too, and with it the back key.
    if (mChoice != Choice::Open) return;
    mChoice = Choice::AdRequested;
    PlayMenuSound(MenuSoundIndex::CLICK);
    ShowRewardAdsOver(this, mChoice, Holder, [this] {
        // Only a request still pending may claim, so a repeated callback cannot grant the gold
        // twice.
        if (mChoice != Choice::AdRequested) return;
        mChoice = Choice::Closing;
        FadePanel(Holder.get(), false, [this] { Claim(); });
    });
}

void NotCoinPopup::Claim() {
    GameData* profile = GameData::I();
    profile->SetCounterAdsFree(profile->CounterAdsFree() + 1);
    if (RewardItems* cell = HolderReward.get()) cell->AddRewards("ADS", UIIdentifier, 1, true, {});
    // Raised after the counter and the reward have been handled, so listeners redraw from the new
    // state.
    GameData::EventUpdateUIFreeGoldShop.Invoke();
    Pop();
}

void NotCoinPopup::NoThanks() {
    if (mChoice != Choice::Open) return;
    mChoice = Choice::Closing;
    PlayMenuSound(MenuSoundIndex::CLICK);
    FadePanel(Holder.get(), false, [this] { Pop(); });
}

}  // namespace game
