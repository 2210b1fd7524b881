/*
 * Fills one pack card and sells its pack for a store price or for advertisements. SetData reads
 * the product and writes the texts, buttons and previews; UpdateUI later repaints what can change,
 * the watched count and the owned look. Both ways of paying end in Claim, which runs the reward
 * popups and then raises the pack event, through which the open shop calls UpdateUI on its pack
 * cards. The pack name is the key for the lookups, which are left to shop_packs.
 */
#include "game/ui/roster/ShopPackContentItem.h"

#include "engine/res/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/services/GameIAP.h"
#include "game/services/GameRemoteConfig.h"
#include "game/services/PackageInfoCustom.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/battle/BattlePopupSteps.h"
#include "game/ui/roster/ShopPacks.h"

namespace game {
namespace {

// The packs whose cards keep the sale label their designers gave them.
bool KeepsDesignedSaleLabel(const std::string& pack) {
    return pack == GameIAP::STARTER_Pack || pack == GameIAP::FIRSTTIMEBONUS_Pack ||
           pack == GameIAP::RemoveAdsPack;
}

// A missing widget or rect is skipped, so a card without that label needs no special case.
void MoveTo(engine::Component* widget, engine::Vector2 position) {
    if (auto* rect = widget ? widget->gameObject().GetComponent<engine::RectTransform>() : nullptr)
        rect->SetAnchoredPosition(position);
}

void ShowParent(engine::Component* widget, bool shown) {
    if (engine::SceneObject* parent = widget ? widget->gameObject().parent() : nullptr)
        parent->SetActive(shown);
}

}  // namespace

void ShopPackContentItem::Awake() {
    if (engine::Button* b = HelpButton.get()) b->onClick.AddListener(this, [this] { Help(); });
    if (engine::Button* b = BuyButton.get()) b->onClick.AddListener(this, [this] { Buy(); });
    if (engine::Button* b = BuyAdsButton.get()) b->onClick.AddListener(this, [this] { ShowAds(); });
}

std::string ShopPackContentItem::Location() const {
    const brume::BaseUIMenu* menu = mParentMenu.get();
    return menu ? menu->UIIdentifier : std::string(GlobalInfo::UIShopMenu);
}

void ShopPackContentItem::SetData(brume::BaseUIMenu* parentMenu) {
    mParentMenu = parentMenu;
    ApplyWinterLook();
    // Emptied before the product lookup, so a card whose pack has no product reports no fighters
    // and zero amounts instead of older ones.
    mListConfig.clear();
    mTotalAmount = 0;
    mTotalAmountDice = 0;
    const PackageInfoCustom* product = shop_packs::Product(mPackName);
    if (product == nullptr) return;  // the card keeps its designed texts

    const bool adsMode = shop_packs::IsAdsMode(mPackName);
    const shop_packs::Contents contents =
        shop_packs::ReadContents(shop_packs::Content(*product, adsMode), mPackName);
    mListConfig = contents.fighters;
    mTotalAmount = contents.gold;
    mTotalAmountDice = contents.dice;
    ShowButton(BuyButton, !adsMode);
    ShowButton(BuyAdsButton, adsMode);
    FillTexts(adsMode);
    shop_packs::FillPreviews(FighterImg, mListConfig);
    // The pack that removes advertisements is not offered for watching them: in ads mode its whole
    // card is hidden.
    if (adsMode && mPackName == GameIAP::RemoveAdsPack) gameObject().SetActive(false);
}

void ShopPackContentItem::ApplyWinterLook() {
    const bool noel = GameRemoteConfig::I()->IsEventNoel;
    ShowObject(AreaEventNoel, noel);
    const bool removeAds = mPackName == GameIAP::RemoveAdsPack;
    if (!noel) {
        if (removeAds) ShowObject(AreaIconRemoveAds, true);
        return;
    }
    if (engine::Label* sale = SaleText.get()) {
        MoveTo(sale, {5.8f, -7.4f});
        sale->SetFontSize(20.0f);
    }
    // What follows concerns the remove-ads card alone: in winter it gets its own background sprite
    // and its separate icon is hidden.
    if (!removeAds) return;
    const auto& atlas = GlobalInfo::I()->UI_Noel_Atlas;
    if (engine::Image* bg = BG.get(); bg && atlas) bg->SetSprite(atlas->GetSprite("PACK_REMOVE_ADS"));
    ShowObject(AreaIconRemoveAds, false);
}

void ShopPackContentItem::FillTexts(bool adsMode) {
    // Dereferenced without a check because SetData has already returned when the pack has no
    // product. A new caller must make the same check first.
    const PackageInfoCustom& product = *shop_packs::Product(mPackName);
    shop_packs::SetText(TitlePackText, product.Title);
    const std::string sale = adsMode ? "" : shop_packs::SaleLabel(mPackName);
    const std::string fakePrice = adsMode ? "" : shop_packs::FakePriceText(mPackName, product);
    const std::string price = adsMode ? "" : product.DisplayPrice;
    // For the packs that keep their designed label, neither the text nor the parent tag is
    // touched, in either mode.
    if (!KeepsDesignedSaleLabel(mPackName)) {
        shop_packs::SetText(SaleText, sale);
        ShowParent(SaleText.get(), !adsMode);
    }
    // A pack without dice keeps the designed dice text, while the gold amount is written even at
    // zero, as "+0".
    if (mTotalAmountDice > 0) shop_packs::SetText(AmountDiceText, "+" + std::to_string(mTotalAmountDice));
    shop_packs::SetText(AmountText, "+" + std::to_string(mTotalAmount));
    shop_packs::SetText(FakePromoPrice, fakePrice);
    shop_packs::SetText(PriceText, price);
    shop_packs::SetText(DescriptionText, product.Description);
}

void ShopPackContentItem::UpdateUI() {
    const bool adsMode = shop_packs::IsAdsMode(mPackName);
    // The count goes first because ShowOwned writes to the same label: for an owned pack "5/5" is
    // replaced by OWNED. In the opposite order the count would cover it again.
    if (adsMode) UpdateAdsPrice();
    if (shop_packs::IsOwned(mPackName)) ShowOwned(adsMode);
    for (const engine::Ref<ShopFighterItem>& preview : FighterImg) {
        if (ShopFighterItem* p = preview.get()) p->UpdateUI();
    }
}

void ShopPackContentItem::ShowOwned(bool adsMode) {
    if (engine::Label* fake = FakePromoPrice.get()) fake->gameObject().SetActive(false);
    shop_packs::SetText(FirstTimeBonusText, kOwnedText);
    engine::Label* price = adsMode ? PriceAdsText.get() : PriceText.get();
    if (adsMode) {
        if (engine::Label* d = DescriptionAdsText.get()) d->gameObject().SetActive(false);
        if (engine::Image* icon = IconAds.get()) icon->gameObject().SetActive(false);
    }
    if (price) {
        price->SetText(kOwnedText);
        MoveTo(price, {0.0f, 0.0f});
    }
    engine::Button* button = adsMode ? BuyAdsButton.get() : BuyButton.get();
    // The image is made transparent and deaf to touches while the button's object stays active, so
    // whatever sits under that object is not switched off with it.
    if (auto* image = button ? button->gameObject().GetComponent<engine::Image>() : nullptr) {
        image->SetRaycastTarget(false);
        image->SetAlpha(0.0f);
    }
}

void ShopPackContentItem::UpdateAdsPrice() {
    shop_packs::SetText(PriceAdsText, shop_packs::AdsProgressText(mPackName));
}

void ShopPackContentItem::Buy() {
    // Ownership is asked again at the tap, so a card not yet repainted after its purchase does not
    // start a second one.
    if (shop_packs::IsOwned(mPackName)) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    shop_packs::Purchase(mPackName, Location(), *this, [this] { Claim(); });
}

void ShopPackContentItem::ShowAds() {
    if (shop_packs::IsOwned(mPackName)) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    // The count is repainted before the claim, so after the last advertisement the label reads,
    // say, "5/5" until the refresh that follows the popups turns it into OWNED.
    shop_packs::WatchAds(
        mPackName, Location(), mParentMenu.get(), *this, [this] { UpdateAdsPrice(); }, [this] { Claim(); });
}

// The shop's pack cards refresh once the pack's popups, and the first-time bonus's, have closed.
void ShopPackContentItem::Claim() {
    // The closure captures nothing, so the refresh does not depend on this card still existing
    // when the popups close.
    shop_packs::ClaimPack(mPackName, Location(), [] { GameData::EventUpdateUIContentPackShop.Invoke(); });
}

}  // namespace game
