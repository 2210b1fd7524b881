/*
 * Fills a gold card of the shop and pays out its gold, either free for an advertisement or as a
 * pack bought with money or advertisements. SetData must come first, since UpdateUI reads the
 * stored row and branches on the card's kind. UpdateFree and UpdatePack work out mTotalAmount,
 * first-time bonus included, and Claim and Grant pay that field before refreshing the card.
 * UpdatePack sets mPackName and Clear empties it; an empty name stops Buy and ShowAds.
 */
#include "game/ui/roster/ShopGoldItem.h"

#include "engine/res/Sprite.h"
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
void ShopGoldItem::Awake() {
    if (engine::Button* b = BuyAdsButton.get()) b->onClick.AddListener(this, [this] { ShowAds(); });
    if (engine::Button* b = BuyButton.get()) b->onClick.AddListener(this, [this] { Buy(); });
    if (engine::Button* b = ClaimAdsButton.get()) b->onClick.AddListener(this, [this] { Claim(); });
}

// A free card holds one subscription while enabled: the not-enough-gold popup's free gold moves
// the same counter.
void ShopGoldItem::OnEnable() {
    if (kind() == TypeGoldShop::Free) GameData::EventUpdateUIFreeGoldShop.Add(this, [this] { UpdateUI(); });
}

void ShopGoldItem::OnDisable() { GameData::EventUpdateUIFreeGoldShop.Remove(this); }

std::string ShopGoldItem::Location() const {
    const brume::BaseUIMenu* menu = mParentMenu.get();
    // A card without a parent menu reports the shop menu as its place.
    return menu ? menu->UIIdentifier : std::string(GlobalInfo::UIShopMenu);
}

void ShopGoldItem::SetData(const ConfigShopGoldRecord& configGold, brume::BaseUIMenu* parentMenu) {
    mConfigGold = configGold;
    mParentMenu = parentMenu;
    const bool free = configGold.typeGoldShop == TypeGoldShop::Free;
    // A card enabled before its row was known could not subscribe in OnEnable, so it does so here.
    if (free) GameData::EventUpdateUIFreeGoldShop.Add(this, [this] { UpdateUI(); });
    const bool noel = GameRemoteConfig::I()->IsEventNoel;
    if (engine::SceneObject* area = AreaEventNoel.get()) {
        area->SetActive(noel);
        if (engine::SceneObject* first = area->GetChild(0)) first->SetActive(free);
    }
    if (engine::Label* sale = SaleText.get(); sale && noel) {
        if (auto* rect = sale->gameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({6.6f, -10.8f});
        sale->SetFontSize(25.0f);
    }
}

void ShopGoldItem::UpdateUI() {
    const TypeGoldShop type = kind();
    ShowButton(BuyButton, type == TypeGoldShop::PackIAP);
    ShowButton(ClaimAdsButton, type != TypeGoldShop::PackIAP);
    // UpdatePack dereferences the product, so a pack without one must go to Clear instead.
    if (type == TypeGoldShop::Free) {
        UpdateFree();
    } else if (type == TypeGoldShop::PackIAP && shop_packs::Product(mConfigGold->NamePack) != nullptr) {
        UpdatePack();
    } else {
        Clear();
    }
}

void ShopGoldItem::UpdateFree() {
    mAmountBonus = kFreeFirstBonus;
    shop_packs::SetText(TitlePackText, mConfigGold->NamePack);
    // The gold a claim grants, the winter theme's doubling included.
    shop_packs::SetText(AmountText, std::to_string(GlobalInfo::RewardGold()));
    shop_packs::SetText(SaleText, "Free");
    const bool first = GameData::I()->CounterAdsFree() <= 0;
    // Worked out again on each refresh: with 100 gold and a bonus of 50 the first claim pays 150,
    // later ones 100.
    mTotalAmount = GlobalInfo::RewardGold() + (first ? kFreeFirstBonus : 0);
    ShowObject(AreaFirstPurchase, first);
    if (first) shop_packs::SetText(AmountBonusText, "+" + std::to_string(kFreeFirstBonus));
}

void ShopGoldItem::UpdatePack() {
    mPackName = mConfigGold->NamePack;
    const PackageInfoCustom& product = *shop_packs::Product(mPackName);
    shop_packs::SetText(TitlePackText, "<color=#FEF862>" + product.Title + "</color>");
    const bool adsMode = shop_packs::IsAdsMode(mPackName);
    const auto& content = shop_packs::Content(product, adsMode);
    mAmountBonus = adsMode ? product.BonusAmount_IOS : product.BonusAmount_Android;
    // The gold is taken from the first content line; a pack with no lines counts as 0.
    const std::int32_t amount = content.empty() ? 0 : content.front().Amount;
    shop_packs::SetText(AmountText, std::to_string(amount));
    const std::string bonusText = "+" + std::to_string(mAmountBonus);
    shop_packs::SetText(AmountBonusText, bonusText);
    shop_packs::ShowPriceMode(SaleText, BuyButton, BuyAdsButton, adsMode);
    // Advertisements replace the price here, so texts left from the money mode are blanked.
    if (adsMode) {
        UpdateAdsPrice();
        shop_packs::SetText(SaleText, "");
        shop_packs::SetText(PriceText, "");
        shop_packs::SetText(FakePromoPrice, "");
    } else {
        shop_packs::SetText(PriceText, product.DisplayPrice);
        shop_packs::SetText(SaleText, shop_packs::SaleLabel(mPackName));
        shop_packs::SetText(FakePromoPrice, shop_packs::FakePriceText(mPackName, product));
    }
    UpdateIcon();
    const bool first = GameData::I()->GetPurchaseTime(mPackName) <= 0;
    // With an amount of 1000 and a bonus of 500, the first purchase pays 1500 and later ones 1000.
    mTotalAmount = amount + (first ? mAmountBonus : 0);
    ShowObject(AreaFirstPurchase, first);
}

void ShopGoldItem::UpdateIcon() {
    engine::Image* icon = IconReward.get();
    const PackageInfoCustom* product = shop_packs::Product(mPackName);
    if (icon == nullptr || product == nullptr) return;
    const bool noel = GameRemoteConfig::I()->IsEventNoel;
    std::shared_ptr<engine::Sprite> sprite;
    // During the event, a product with no custom icon keeps the sprite the image already has.
    if (noel && !product->CustomIcon.empty()) {
        sprite = product->CustomIcon.front().shared();
    } else if (!noel) {
        sprite = product->Icon.shared();
    }
    if (sprite) icon->SetSprite(sprite);
    // Must follow the sprite change and precede the measuring, since the glow is laid out from the
    // icon's size: an icon of 200 by 160 puts AreaGlow at y 80 and makes Glow_02 300 by 240.
    icon->SetNativeSize();
    auto* iconRect = icon->gameObject().GetComponent<engine::RectTransform>();
    if (iconRect == nullptr) return;
    const engine::Vector2 size = iconRect->sizeDelta();
    if (engine::RectTransform* glow = AreaGlow.get())
        glow->SetAnchoredPosition({glow->anchoredPosition().x, size.y * 0.5f});
    if (engine::RectTransform* glow = Glow_02.get()) glow->SetSizeDelta({size.x * 1.5f, size.y * 1.5f});
}

void ShopGoldItem::Clear() {
    mPackName.clear();
    mTotalAmount = 0;
    for (const auto* label : {&TitlePackText, &AmountText, &SaleText}) shop_packs::SetText(*label, "");
    ShowObject(AreaFirstPurchase, false);
    ShowButton(BuyAdsButton, false);
}

void ShopGoldItem::Grant(const char* reason) {
    // Paid before UpdateUI, which works out mTotalAmount again and could drop the first-purchase
    // bonus the player was shown.
    GameData::I()->ClaimReward(RewardType::GOLD, mTotalAmount, reason, Location(), true);
    UpdateUI();
}

void ShopGoldItem::Claim() {
    if (kind() != TypeGoldShop::Free) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    // The advertisement ends later, so the callback looks the card up through a Ref first.
    engine::Ref<ShopGoldItem> self(this);
    GameAds::ShowRewardAds(mParentMenu.get(), "",
                           [self] {
                               ShopGoldItem* card = self.get();
                               if (card == nullptr) return;
                               GameData* profile = GameData::I();
                               // The amount is paid while the counter still has its old value;
                               // once that is above 0, UpdateUI leaves out the bonus.
                               profile->ClaimReward(RewardType::GOLD, card->mTotalAmount, "Free Coin Shop",
                                                    card->Location(), true);
                               profile->SetCounterAdsFree(profile->CounterAdsFree() + 1);
                               card->UpdateUI();
                           },
                           {}, {});
}

void ShopGoldItem::Buy() {
    // An empty name means no pack is shown, and an owned pack is not sold again.
    if (mPackName.empty() || shop_packs::IsOwned(mPackName)) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    shop_packs::Purchase(mPackName, Location(), *this, [this] { Grant("Buy Pack Coin Shop"); });
}

void ShopGoldItem::ShowAds() {
    if (mPackName.empty() || shop_packs::IsOwned(mPackName)) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    // The first callback just rewrites the progress text; the second pays through Grant.
    shop_packs::WatchAds(
        mPackName, Location(), mParentMenu.get(), *this, [this] { UpdateAdsPrice(); },
        [this] { Grant("Buy Pack Ads Coin Shop"); });
}

void ShopGoldItem::UpdateAdsPrice() {
    if (!mPackName.empty()) shop_packs::SetText(PriceAdsText, shop_packs::AdsProgressText(mPackName));
}

}  // namespace game
