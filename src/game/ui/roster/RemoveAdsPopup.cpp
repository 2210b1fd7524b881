/*
 * Sells one store product from a popup. Awake takes the product and its gold once, Init opens the
 * offer, and Buy sends the purchase, whose answer arrives later in OnPurchaseResult. mChoice
 * decides what a success does: in Buying it fades the panel, claims the pack and closes, while
 * after Back it claims without touching the panel. Each fade-out leads in the end to
 * CloseAndContinue.
 */
#include "game/ui/roster/RemoveAdsPopup.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameIAP.h"
#include "game/services/PackageInfoCustom.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/battle/BattlePopupSteps.h"
#include "game/ui/roster/RemoveAdsPackage.h"

namespace game {

void RemoveAdsPopup::Awake() {
    ShowAreaEventNoel(AreaEventNoel.get());
    packageInfo = RemoveAdsPackage();
    mTotalAmount = RemoveAdsPackageGold(packageInfo.get());
    if (engine::Label* gold = AmountGold.get()) gold->SetText("+" + std::to_string(mTotalAmount));
    if (engine::Button* b = BuyButton.get()) b->onClick.AddListener(this, [this] { Buy(); });
    if (engine::Button* b = BackButton.get()) b->onClick.AddListener(this, [this] { Back(); });
}

void RemoveAdsPopup::Init(const brume::InitParams& initParams) {
    mChoice = Choice::Open;
    mAction = ReadActionParam(initParams, 0, UIIdentifier);
    FadePanel(Holder.get(), true);
    UpdateUI();
}

void RemoveAdsPopup::UpdateUI() {
    if (!packageInfo) {
        mChoice = Choice::Closing;
        Pop();
        return;
    }
    if (engine::Label* price = PriceText.get()) price->SetText(packageInfo->DisplayPrice);
    if (engine::Label* title = TitleText.get()) title->SetText(packageInfo->Title);
    if (engine::Label* content = ContentText.get()) content->SetText(packageInfo->Description);
}

void RemoveAdsPopup::Buy() {
    if (mChoice != Choice::Open) return;
    mChoice = Choice::Buying;
    PlayMenuSound(MenuSoundIndex::CLICK);
    // The answer can come long after the click, so the callback keeps a Ref and looks the popup up
    // again instead of holding this.
    engine::Ref<RemoveAdsPopup> self(this);
    GameIAP::I()->PurchaseItem(
        GameIAP::RemoveAdsPack,
        [self](bool success, const std::string& text) {
            if (RemoveAdsPopup* popup = self.get()) popup->OnPurchaseResult(success, text);
        },
        UIIdentifier);
}

// Only the answer to this popup's own purchase counts; a failure or a cancellation leaves the offer
// open. A success that comes after the player closed the offer still pays the pack's gold and shows
// its rewards, since the store has taken the money.
void RemoveAdsPopup::OnPurchaseResult(bool success, const std::string& text) {
    const bool buying = mChoice == Choice::Buying;
    if (!success || text != GameIAP::RemoveAdsPack) {
        // A late failure after Back must not reopen a popup that is closing, so the state goes
        // back to Open from Buying alone.
        if (buying) mChoice = Choice::Open;
        return;
    }
    if (!buying) {
        ClaimPack({});
        return;
    }
    mChoice = Choice::Closing;
    FadePanel(Holder.get(), false, [this] { ClaimPack([this] { CloseAndContinue(); }); });
}

void RemoveAdsPopup::ClaimPack(std::function<void()> then) {
    const std::string location = UIIdentifier;
    // The continuation is moved through both steps and runs last, after the event. The location is
    // a copy, so the later steps do not read the popup.
    GlobalInfo::StepClaimPack(GameIAP::RemoveAdsPack, [then = std::move(then), location]() mutable {
        GlobalInfo::ClaimFirstTimePack(
            [then = std::move(then)] {
                GameData::EventUpdateUIRemoveAds.Invoke();
                if (then) then();
            },
            location);
    });
}

void RemoveAdsPopup::Back() {
    // Unlike Buy, this works in Buying too, so the player is not held while the store is silent.
    if (mChoice == Choice::Closing) return;
    mChoice = Choice::Closing;
    PlayMenuSound(MenuSoundIndex::BACK);
    FadePanel(Holder.get(), false, [this] { CloseAndContinue(); });
}

void RemoveAdsPopup::CloseAndContinue() {
    // Emptying mAction first keeps the continuation from running again on a second close.
    std::function<void()> action = std::exchange(mAction, {});
    if (action) action();
    Pop();
}

}  // namespace game
