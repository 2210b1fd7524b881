#pragma once
// The remove-ads offer at "Popup/RemoveAdsPopup": sells the "removeads" product with its price,
// title, description and the gold it includes. A purchase shows the pack's rewards and the one-time
// first-purchase bonus, then tells the main menu (its remove-ads button hides) and closes; a failed
// or cancelled purchase leaves the popup as it was. Without the product the popup closes itself.
//
//   CanvasManager::Push(GlobalInfo::UIRemoveAdsPopup, {std::any(continuation)});   // or none
//
// The continuation runs once per opening, when the popup closes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIMenu.h"

namespace engine {
class SceneObject;
}

namespace game {

class PackageInfoCustom;

class RemoveAdsPopup : public brume::BaseUIMenu {
public:
    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::Label> PriceText;
    engine::Ref<engine::Label> TitleText;
    engine::Ref<engine::Label> ContentText;
    engine::Ref<engine::Label> AmountGold;  // "+" and the gold included
    engine::Ref<engine::SceneObject> AreaEventNoel;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, BuyButton, BackButton, PriceText, TitleText,
                           ContentText, AmountGold, AreaEventNoel)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override { Back(); }

    void Buy();
    void Back();
    void UpdateUI();

    std::int32_t totalAmount() const { return mTotalAmount; }

protected:
    void Awake() override;

private:
    enum class Choice { Open, Buying, Closing };

    void OnPurchaseResult(bool success, const std::string& text);
    // The pack's rewards, then the first-purchase bonus, then the main menu is told; then `then`.
    void ClaimPack(std::function<void()> then);
    void CloseAndContinue();

    std::int32_t mTotalAmount = 0;
    std::function<void()> mAction;
    std::shared_ptr<const PackageInfoCustom> packageInfo;
    Choice mChoice = Choice::Open;
};

}  // namespace game
