#pragma once
// The special pack offer at "Popup/IAPPackPopup": one pack, shown in its own content area with its
// picture, fighters, gold, dice rolls and description, sold in the store (with the crossed-out
// former price and the sale or best-price label) or, while the ads-pack mode sells it, for rewarded
// advertisements. Once the pack is bought or earned its reward popups run, then the first-time
// bonus when still due, and the popup closes by itself.
//
//   CanvasManager::Push(GlobalInfo::UIIAPPackPopup, {std::string("starterpack"), std::any()});
//
// Parameters: [pack name (std::string), continuation run when the popup closes, or empty]. A name
// without an area closes the popup at once. The areas are filled once, when the popup is created.

#include <functional>
#include <string>
#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/ui/roster/IAPPackItem.h"

namespace game {

class IAPPackPopup : public brume::BaseUIMenu {
public:
    static constexpr const char* kBestPriceText = "Best\nPrice";

    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<engine::Image> AreaPopup;
    std::vector<engine::Ref<IAPPackItem>> AreaPacks;
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Label> FakePromoPrice;
    engine::Ref<engine::Label> PriceText;
    engine::Ref<engine::Label> SaleText;
    engine::Ref<engine::Button> BuyAdsButton;
    engine::Ref<engine::Label> PriceAdsText;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::SceneObject> AreaEventNoel;
    engine::Ref<engine::Image> IconSaleTag;
    std::vector<engine::Ref<engine::Image>> IconRewardGold;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, AreaPopup, AreaPacks, BuyButton, FakePromoPrice,
                           PriceText, SaleText, BuyAdsButton, PriceAdsText, BackButton, AreaEventNoel,
                           IconSaleTag, IconRewardGold)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override;

    void UpdateUI();
    void UpdateAdsPrice();
    void Buy();
    void ShowAds();
    void Back();

    // The offered pack's area, or null.
    IAPPackItem* currentPack() const { return mCurrentPack.get(); }
    // The offered pack's name; empty without one.
    std::string packName() const;

protected:
    void Awake() override;

private:
    void ApplyWinterLook();
    void ShowStorePrice(const std::string& pack);
    void Claim();

    engine::Ref<IAPPackItem> mCurrentPack;
    std::function<void()> mAction;
    bool mClosing = false;  // Back has started the closing fade
};

}  // namespace game
