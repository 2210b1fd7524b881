#pragma once
// One gold card of the shop's gold tab, made from a row of the gold shop table: the free card
// grants gold for one rewarded advertisement (a bonus on the first claim); a store pack's card
// sells its gold in the store, with a bonus on the pack's first purchase, or, while the ads-pack
// mode sells it, for a number of rewarded advertisements, the gold coming with the one that
// completes the count.
//
//   card->SetData(row, shop);   // once, when the shop makes its cards
//   card->UpdateUI();           // every opening of the shop

#include <cstdint>
#include <optional>
#include <string>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseUIComp.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/data/ConfigShopGold.h"

namespace game {

class ShopGoldItem : public brume::BaseUIComp {
public:
    // Gold added to the free card's first claim.
    static constexpr std::int32_t kFreeFirstBonus = 10;

    engine::Ref<engine::Label> TitlePackText;
    engine::Ref<engine::Label> SaleText;
    engine::Ref<engine::RectTransform> AreaGlow;
    engine::Ref<engine::RectTransform> Glow_02;
    engine::Ref<engine::Image> IconReward;
    engine::Ref<engine::Label> AmountText;
    engine::Ref<engine::SceneObject> AreaFirstPurchase;
    engine::Ref<engine::Label> AmountBonusText;
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Label> FakePromoPrice;
    engine::Ref<engine::Label> PriceText;
    engine::Ref<engine::Button> BuyAdsButton;
    engine::Ref<engine::Label> PriceAdsText;
    engine::Ref<engine::Button> ClaimAdsButton;
    engine::Ref<engine::SceneObject> AreaEventNoel;

    ENGINE_REFLECT(TitlePackText, SaleText, AreaGlow, Glow_02, IconReward, AmountText, AreaFirstPurchase,
                   AmountBonusText, BuyButton, FakePromoPrice, PriceText, BuyAdsButton, PriceAdsText,
                   ClaimAdsButton, AreaEventNoel)

    void SetData(const ConfigShopGoldRecord& configGold, brume::BaseUIMenu* parentMenu);
    void UpdateUI();
    void UpdateAdsPrice();
    void Buy();
    void ShowAds();
    void Claim();

    // Gold the next claim or purchase grants, and the first-time bonus.
    std::int32_t totalAmount() const { return mTotalAmount; }
    std::int32_t amountBonus() const { return mAmountBonus; }
    const std::string& packName() const { return mPackName; }
    TypeGoldShop kind() const { return mConfigGold ? mConfigGold->typeGoldShop : TypeGoldShop::None; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateFree();
    void UpdatePack();
    void UpdateIcon();
    void Clear();
    void Grant(const char* reason);
    std::string Location() const;

    std::int32_t mTotalAmount = 0;
    std::int32_t mAmountBonus = 0;
    std::string mPackName;
    std::optional<ConfigShopGoldRecord> mConfigGold;
    engine::Ref<brume::BaseUIMenu> mParentMenu;
};

}  // namespace game
