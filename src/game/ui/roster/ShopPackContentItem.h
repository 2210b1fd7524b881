#pragma once
// One pack card of the shop's pack tab: the pack's title, its fighters as live previews, its gold
// and dice rolls, its store price with the crossed-out former price and the sale label or, while
// the ads-pack mode sells it, the advertisements watched toward it. An owned pack's card reads
// OWNED and its buy button stops catching touches; ownership only grows, so nothing turns it back.
//
//   card->SetData(shop);   // once, when the shop is created: the content of that moment
//   card->UpdateUI();      // every opening and every pack refresh: owned state, progress, models

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIComp.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/data/ConfigFighterRecord.h"
#include "game/ui/roster/ShopFighterItem.h"

namespace game {

class ShopPackContentItem : public brume::BaseUIComp {
public:
    static constexpr const char* kOwnedText = "<color=#767678>OWNED</color>";

    std::string mPackName;
    engine::Ref<engine::Image> BG;
    engine::Ref<engine::Label> TitlePackText;
    engine::Ref<engine::Label> SaleText;
    engine::Ref<engine::Label> AmountDiceText;
    engine::Ref<engine::Label> AmountText;
    engine::Ref<engine::Button> HelpButton;
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Label> FirstTimeBonusText;
    engine::Ref<engine::Label> FakePromoPrice;
    engine::Ref<engine::Label> PriceText;
    engine::Ref<engine::Label> DescriptionText;
    engine::Ref<engine::Button> BuyAdsButton;
    engine::Ref<engine::Label> DescriptionAdsText;
    engine::Ref<engine::Label> PriceAdsText;
    engine::Ref<engine::Image> IconAds;
    std::vector<engine::Ref<ShopFighterItem>> FighterImg;
    engine::Ref<engine::SceneObject> AreaEventNoel;
    engine::Ref<engine::SceneObject> AreaIconRemoveAds;

    ENGINE_REFLECT(mPackName, BG, TitlePackText, SaleText, AmountDiceText, AmountText, HelpButton, BuyButton,
                   FirstTimeBonusText, FakePromoPrice, PriceText, DescriptionText, BuyAdsButton,
                   DescriptionAdsText, PriceAdsText, IconAds, FighterImg, AreaEventNoel, AreaIconRemoveAds)

    const std::string& PackName() const { return mPackName; }
    void SetData(brume::BaseUIMenu* parentMenu);
    void UpdateUI();
    void UpdateAdsPrice();
    void Buy();
    void ShowAds();
    void Help() {}

    const std::vector<const ConfigFighterRecord*>& fighters() const { return mListConfig; }
    std::int32_t totalAmount() const { return mTotalAmount; }
    std::int32_t totalAmountDice() const { return mTotalAmountDice; }

protected:
    void Awake() override;

private:
    void ApplyWinterLook();
    void FillTexts(bool adsMode);
    void ShowOwned(bool adsMode);
    void Claim();
    std::string Location() const;

    std::vector<const ConfigFighterRecord*> mListConfig;
    std::int32_t mTotalAmount = 0;
    std::int32_t mTotalAmountDice = 0;
    engine::Ref<brume::BaseUIMenu> mParentMenu;
};

}  // namespace game
