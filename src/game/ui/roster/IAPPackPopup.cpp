/*
 * Runs one pack offer from opening to closing. Awake fills the areas and hooks the buttons; Init
 * then picks the area by pack name, and UpdateUI draws it with a store price or advertisement
 * progress. Both ways of paying lead to Claim, which continues in Back, and Back fades out, runs
 * the opener's continuation and pops. mCurrentPack decides what is offered, while mClosing, set by
 * Back and cleared by Init, refuses purchases during the closing fade.
 */
#include "game/ui/roster/IAPPackPopup.h"

#include <utility>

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
#include "game/ui/roster/ShopCameraHolder.h"
#include "game/ui/roster/ShopPacks.h"

namespace game {
namespace {

// These two packs show kBestPriceText in place of a sale label and hide the crossed-out price.
bool IsBestPrice(const std::string& pack) {
    return pack == GameIAP::STARTER_Pack || pack == GameIAP::RemoveAdsPack;
}

}  // namespace

void IAPPackPopup::Awake() {
    ApplyWinterLook();
    for (const engine::Ref<IAPPackItem>& area : AreaPacks) {
        // Each area is filled here, not just the offered one, because the pack is known only in
        // Init and a later Init may choose another.
        if (IAPPackItem* a = area.get()) a->SetData();
    }
    if (engine::Button* b = BuyButton.get()) b->onClick.AddListener(this, [this] { Buy(); });
    if (engine::Button* b = BuyAdsButton.get()) b->onClick.AddListener(this, [this] { ShowAds(); });
    if (engine::Button* b = BackButton.get()) b->onClick.AddListener(this, [this] { Back(); });
}

void IAPPackPopup::ApplyWinterLook() {
    ShowAreaEventNoel(AreaEventNoel.get());
    if (!GameRemoteConfig::I()->IsEventNoel) return;
    // Without the atlas the icons keep their sprites, yet the sale label below is still moved and
    // resized.
    if (const auto& atlas = GlobalInfo::I()->UI_Noel_Atlas) {
        if (engine::Image* tag = IconSaleTag.get()) tag->SetSprite(atlas->GetSprite("BG_SALE_TAG"));
        for (const auto& icon : IconRewardGold) {
            if (engine::Image* i = icon.get()) i->SetSprite(atlas->GetSprite("SHOP_COIN_2"));
        }
    }
    if (engine::Label* sale = SaleText.get()) {
        if (auto* rect = sale->gameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({6.6f, -10.8f});
        sale->SetFontSize(25.0f);
    }
}

std::string IAPPackPopup::packName() const {
    const IAPPackItem* area = mCurrentPack.get();
    return area ? area->PackName() : std::string();
}

void IAPPackPopup::Init(const brume::InitParams& initParams) {
    BaseUIMenu::Init(initParams);
    // Must be cleared on each opening: left true from the last close, it would make Back, Buy and
    // ShowAds return at once.
    mClosing = false;
    ShopCameraHolder::Show(true);
    FadePanel(Holder.get(), true);
    // Empty parameters keep the pack chosen earlier; if there was none, UpdateUI closes the popup.
    if (!initParams.empty()) {
        mAction = ReadActionParam(initParams, 1, UIIdentifier);
        const std::string pack = ReadTextParam(initParams, 0, UIIdentifier);
        // A name without an area offers nothing: never the pack of the previous opening.
        mCurrentPack = nullptr;
        for (const engine::Ref<IAPPackItem>& area : AreaPacks) {
            if (IAPPackItem* a = area.get(); a && a->PackName() == pack) {
                mCurrentPack = a;
                break;
            }
        }
    }
    UpdateUI();
}

void IAPPackPopup::UpdateUI() {
    IAPPackItem* current = mCurrentPack.get();
    // Init has already shown the camera holder, and this exit does not pass through Back, so it
    // must be hidden here.
    if (current == nullptr) {
        ShopCameraHolder::Show(false);
        Pop();
        return;
    }
    const std::string pack = current->PackName();
    const PackageInfoCustom* product = shop_packs::Product(pack);
    // A product without a custom icon leaves the picture as it was.
    if (engine::Image* picture = AreaPopup.get(); picture && product && !product->CustomIcon.empty())
        picture->SetSprite(product->CustomIcon.front().shared());
    for (const engine::Ref<IAPPackItem>& area : AreaPacks) {
        IAPPackItem* a = area.get();
        if (a == nullptr) continue;
        a->gameObject().SetActive(a == current);
        a->UpdateUI();
    }
    const bool adsMode = shop_packs::IsAdsMode(pack);
    shop_packs::ShowPriceMode(SaleText, BuyButton, BuyAdsButton, adsMode);
    // Returns before ShowStorePrice, which would write the sale label and former price over the
    // advertisement layout.
    if (adsMode) {
        UpdateAdsPrice();
        return;
    }
    ShowStorePrice(pack);
}

void IAPPackPopup::ShowStorePrice(const std::string& pack) {
    const PackageInfoCustom* product = shop_packs::Product(pack);
    const bool best = IsBestPrice(pack);
    if (engine::Label* fake = FakePromoPrice.get()) {
        // Set both ways, since the same label serves whichever pack is offered next.
        fake->gameObject().SetActive(!best);
        if (!best && product) fake->SetText(shop_packs::FakePriceText(pack, *product));
    }
    if (product) shop_packs::SetText(PriceText, product->DisplayPrice);
    shop_packs::SetText(SaleText, best ? std::string(kBestPriceText) : shop_packs::SaleLabel(pack));
}

void IAPPackPopup::UpdateAdsPrice() {
    const std::string pack = packName();
    if (!pack.empty()) shop_packs::SetText(PriceAdsText, shop_packs::AdsProgressText(pack));
}

void IAPPackPopup::Buy() {
    const std::string pack = packName();
    // The name is empty when no area is chosen, so this one test covers a missing pack too.
    if (mClosing || pack.empty() || shop_packs::IsOwned(pack)) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    shop_packs::Purchase(pack, UIIdentifier, *this, [this] { Claim(); });
}

void IAPPackPopup::ShowAds() {
    const std::string pack = packName();
    if (mClosing || pack.empty() || shop_packs::IsOwned(pack)) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    // The first callback only redraws the progress text; the second claims the pack.
    shop_packs::WatchAds(
        pack, UIIdentifier, this, *this, [this] { UpdateAdsPrice(); }, [this] { Claim(); });
}

void IAPPackPopup::Claim() {
    shop_packs::ClaimPack(packName(), UIIdentifier, [this] { Back(); });
}

void IAPPackPopup::HandleSafeChoice() {
    BaseUIMenu::HandleSafeChoice();
    Back();
}

// A second Back while the closing fade runs does nothing: the continuation runs once.
void IAPPackPopup::Back() {
    if (mClosing) return;
    mClosing = true;
    PlayMenuSound(MenuSoundIndex::BACK);
    FadePanel(Holder.get(), false, [this] {
        ShopCameraHolder::Show(false);
        // Emptied before the call, so the continuation runs once and may store a new mAction
        // without destroying the function being run. It runs ahead of Pop and so cannot count on
        // the popup being gone.
        std::function<void()> action = std::exchange(mAction, {});
        if (action) action();
        Pop();
    });
}

}  // namespace game
