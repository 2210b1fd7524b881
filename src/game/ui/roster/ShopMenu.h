#pragma once
// The shop at "Menu/ShopMenu": a pack tab with the pack cards and a gold tab with one gold card per
// row of the gold shop table. The fighter previews of the pack cards are shown while it is open;
// Back returns to the main menu, keeping its opponent. The open tab survives between visits.
//
//   CanvasManager::Push(GlobalInfo::UIShopMenu, {});   // parameters are ignored

#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/ui/roster/ShopGoldItem.h"
#include "game/ui/roster/ShopPackContentItem.h"

namespace game {

class ShopMenu : public brume::BaseUIMenu {
public:
    enum class TapType : int { None = -1, Pack = 0, Gold = 1, Length = 2 };

    engine::Ref<engine::Image> BG;
    engine::Ref<engine::CanvasGroup> Holder;
    std::vector<engine::Ref<engine::Button>> Taps;  // index = tab
    std::vector<engine::Ref<engine::Image>> GlowImg;
    std::vector<engine::Ref<engine::Image>> InlineImg;
    std::vector<engine::Ref<engine::CanvasGroup>> ContentPack;
    engine::Ref<ShopGoldItem> GoldContentPrefab;  // hidden once the cards are made from it
    std::vector<engine::Ref<ShopPackContentItem>> PackContent;
    engine::Ref<engine::Button> BackButton;
    std::vector<engine::Ref<engine::Image>> IconReward;
    std::vector<engine::Ref<engine::SceneObject>> SnowBG;
    std::vector<engine::Ref<engine::Image>> IconSaleTag;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, BG, Holder, Taps, GlowImg, InlineImg, ContentPack,
                           GoldContentPrefab, PackContent, BackButton, IconReward, SnowBG, IconSaleTag)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override;

    void ClickTap(TapType tapType, bool isPlaySound);
    void UpdateUI();
    void UpdateContentPack();
    void Back();

    TapType tapType() const { return mTapType; }
    const std::vector<engine::Ref<ShopGoldItem>>& goldItems() const { return mListShopGoldItems; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyWinterLook();
    void MakeGoldCards();
    void FadeTab(int tab, bool selected);

    std::vector<engine::Ref<ShopGoldItem>> mListShopGoldItems;
    TapType mTapType = TapType::None;
    bool mClosing = false;  // Back has started the closing fade
};

}  // namespace game
