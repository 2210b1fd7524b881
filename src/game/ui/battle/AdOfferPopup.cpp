/*
 * Guards the offer with mChoice: a press counts while it is Open and changes it before anything
 * else runs, so double clicks do nothing.
 */
#include "game/ui/battle/AdOfferPopup.h"

#include <utility>

#include "game/services/GameAds.h"
#include "game/ui/battle/BattlePopupSteps.h"

namespace game {

void AdOfferPopup::ShowAds() {
    if (mChoice != Choice::Open) return;
    mChoice = Choice::AdRequested;
    PlayMenuSound(MenuSoundIndex::CLICK);
    ShowRewardAdsOver(this, mChoice, Holder, [this] { OnRewarded(); });
}

void AdOfferPopup::NoThanks() {
    if (mChoice != Choice::Open) return;
    mChoice = Choice::Taken;
    PlayMenuSound(MenuSoundIndex::BACK);
    Fade(false, [this] { CloseAndContinue(); });
}

void AdOfferPopup::CloseAndContinue() {
    // Emptied before the call, so a continuation that leads back here cannot run twice.
    std::function<void()> action = std::exchange(mAction, {});
    if (action) action();
    Pop();
}

void AdOfferPopup::Fade(bool shown, std::function<void()> then) {
    FadePanel(Holder.get(), shown, std::move(then));
}

}  // namespace game
