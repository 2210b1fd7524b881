/*
 * Fills one pack's area from the store product behind mPackName and passes redraws on to its
 * fighter previews. SetData reads title, contents and description once; UpdateUI then touches only
 * the previews, so a changed product shows after another SetData.
 */
#include "game/ui/roster/IAPPackItem.h"

#include "engine/io/Log.h"
#include "game/services/PackageInfoCustom.h"
#include "game/ui/roster/ShopPacks.h"

namespace game {

// Looked up at each use: a sale switches the group's current product.
const PackageInfoCustom* IAPPackItem::PackageInfo() const { return shop_packs::Product(mPackName); }

void IAPPackItem::SetData() {
    const PackageInfoCustom* product = PackageInfo();
    // Zeroed before the product check, so a pack without a product reports totals of 0 instead of
    // those of an earlier fill. Its labels keep their text.
    mTotalAmount = 0;
    mTotalAmountDice = 0;
    if (product == nullptr) {
        engine::Log::Warning("IAPPackItem: pack '" + mPackName + "' is no game product on sale");
        return;
    }
    shop_packs::SetText(TitleText, product->Title);
    const bool adsMode = shop_packs::IsAdsMode(mPackName);
    const shop_packs::Contents contents =
        shop_packs::ReadContents(shop_packs::Content(*product, adsMode), mPackName);
    mTotalAmount = contents.gold;
    mTotalAmountDice = contents.dice;
    shop_packs::FillPreviews(FighterImg, contents.fighters);
    shop_packs::SetText(AmountGold, "+ " + std::to_string(mTotalAmount));
    shop_packs::SetText(AmountDice, "+ " + std::to_string(mTotalAmountDice));
    shop_packs::SetText(DescriptionText, product->Description);
}

void IAPPackItem::UpdateUI() {
    for (const engine::Ref<ShopFighterItem>& preview : FighterImg) {
        if (ShopFighterItem* p = preview.get()) p->UpdateUI();
    }
}

}  // namespace game
