#include "game/ui/battle/AdOfferPopup.h"

#include <utility>

#include "game/services/GameAds.h"
#include "game/ui/battle/BattlePopupSteps.h"

namespace game {

void AdOfferPopup::ShowAds() {
    if (mChoice != Choice::Open) return;
    mChoice = Choice::AdRequested;
    PlayMenuSound(MenuSoundIndex::CLICK);
    GameAds::ShowRewardAds(
        this, "", [this] { OnRewarded(); },
        [this] {
            if (mChoice != Choice::AdRequested) return;
            mChoice = Choice::Open;
            Fade(true);
        },
        // Nothing to show: hidden behind the message, still waiting; the message's close runs
        // the failure step above, which brings the offer back.
        [this] {
            if (mChoice == Choice::AdRequested) Fade(false);
        });
}

void AdOfferPopup::NoThanks() {
    if (mChoice != Choice::Open) return;
    mChoice = Choice::Taken;
    PlayMenuSound(MenuSoundIndex::BACK);
    Fade(false, [this] { CloseAndContinue(); });
}

void AdOfferPopup::CloseAndContinue() {
    std::function<void()> action = std::exchange(mAction, {});
    if (action) action();
    Pop();
}

void AdOfferPopup::Fade(bool shown, std::function<void()> then) {
    FadePanel(Holder.get(), shown, std::move(then));
}

}  // namespace game
