/*
 * Offers one product and makes sure the opener's continuation is run whether the player declines
 * or buys. Init stores the continuation in mAction, and both ways out lead to RunAction. mClosing
 * is raised as soon as either way out begins and makes Buy and Back return early until the next
 * Init.
 */
#include "game/ui/events/BattlePassPremiumPopup.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameIAP.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/battle/BattlePopupSteps.h"

namespace game {

void BattlePassPremiumPopup::Awake() {
    if (const auto* group = GameIAP::I()->mActivePackages.Find(GameIAP::BATTLE_PASS_Pack))
        mPackageInfo = group->mCurrentActivePackage;
    const bool onSale = mPackageInfo != nullptr;
    ShowButton(BuyButton, onSale);
    if (engine::Label* price = PriceText.get()) {
        price->gameObject().SetActive(onSale);
        if (onSale) price->SetText(mPackageInfo->DisplayPrice);
    }
    if (engine::Button* button = BuyButton.get()) button->onClick.AddListener(this, [this] { Buy(); });
    if (engine::Button* button = BackButton.get()) button->onClick.AddListener(this, [this] { Back(); });
}

void BattlePassPremiumPopup::Init(const brume::InitParams& initParams) {
    brume::BaseUIMenu::Init(initParams);
    mAction = ReadActionParam(initParams, 0, kPath);
    mClosing = false;
    FadePanel(Holder.get(), true);
}

void BattlePassPremiumPopup::Buy() {
    if (mClosing || mPackageInfo == nullptr) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    engine::Ref<BattlePassPremiumPopup> self = this;
    GameIAP::I()->PurchaseItem(
        GameIAP::BATTLE_PASS_Pack,
        [self](bool success, const std::string&) {
            // A failed purchase leaves mClosing untouched, so Buy and Back keep working.
            if (BattlePassPremiumPopup* popup = self.get(); popup && success) popup->OnPurchased();
        },
        UIIdentifier);
}

// The bonus chain runs while the opener's continuation redraws behind it; a bonus already given
// closes the popup at once, before its fade could end, so the continuation then runs with the close.
void BattlePassPremiumPopup::OnPurchased() {
    mClosing = true;
    engine::Ref<BattlePassPremiumPopup> self = this;
    FadePanel(Holder.get(), false, [self] {
        if (BattlePassPremiumPopup* popup = self.get()) popup->RunAction();
    });
    // From here both the end of the fade and the end of the bonus lead to RunAction. Whichever
    // comes first takes the action, and the other finds it empty.
    GlobalInfo::ClaimFirstTimePack(
        [self] {
            BattlePassPremiumPopup* popup = self.get();
            if (popup == nullptr) return;
            popup->Pop();
            popup->RunAction();
        },
        UIIdentifier);
}

void BattlePassPremiumPopup::RunAction() {
    // mAction is emptied before the call, so a continuation that leads back here cannot run twice;
    // an empty one is skipped.
    if (std::function<void()> action = std::exchange(mAction, {})) action();
}

void BattlePassPremiumPopup::HandleSafeChoice() {
    brume::BaseUIMenu::HandleSafeChoice();
    Back();
}

void BattlePassPremiumPopup::Back() {
    if (std::exchange(mClosing, true)) return;
    PlayMenuSound(MenuSoundIndex::BACK);
    FadePanel(Holder.get(), false, [this] {
        // When declining, the continuation runs before the popup is popped; the bonus callback in
        // OnPurchased pops first.
        RunAction();
        Pop();
    });
}

}  // namespace game
