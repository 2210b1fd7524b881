#pragma once
// The premium battle-pass offer at "Popup/BattlePassPremiumPopup": the product "battlepass" at its
// store price. Buying it runs the one-time first-purchase bonus (the popup stays, faded out, until the
// bonus's last reward popup closes) while the opener's continuation runs behind it; declining runs
// the continuation and closes. A failed or cancelled purchase changes nothing.
//
//   CanvasManager::Push("Popup/BattlePassPremiumPopup", {continuation});   // or {std::any()}
//
// Without a "battlepass" product on sale the popup shows no buy button and no price.

#include <functional>
#include <memory>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIMenu.h"

namespace brume {
class PackageInfo;
}

namespace game {

class BattlePassPremiumPopup : public brume::BaseUIMenu {
public:
    static constexpr const char* kPath = "Popup/BattlePassPremiumPopup";

    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Label> PriceText;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, BackButton, BuyButton, PriceText)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override;
    void UpdateUI() {}

    void Buy();
    void Back();

protected:
    void Awake() override;

private:
    void OnPurchased();
    // Runs the opener's continuation, once per opening.
    void RunAction();

    std::shared_ptr<const brume::PackageInfo> mPackageInfo;
    std::function<void()> mAction;
    bool mClosing = false;
};

}  // namespace game
