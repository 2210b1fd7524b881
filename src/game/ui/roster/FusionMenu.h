#pragma once
// The fusion screen at "Menu/FusionMenu": a scrolling grid of the fighters (every row priced in
// neither RANDOM_ADS nor Invalid), two fusion slots and the preview of both slot fighters. A grid
// tap puts the fighter into the active slot; a slot tap makes it active, and tapping the active slot
// again opens the skin screen for its fighter (when owned). A locked fighter in the active slot is
// bought here with gold or advertisements, or through the battle pass in the ads-pack mode. Fuse
// stores the two slot fighters with their current skins as a fusion record of the profile.
//
//   CanvasManager::Push("Menu/FusionMenu");   // parameters are ignored
//
// The grid, the slots and their bindings are made once, when the screen object is created; later
// openings keep the slots and the grid selection of the previous visit.

#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/data/ConfigFighterRecord.h"
#include "game/ui/roster/ChangeFighterItem.h"
#include "game/ui/roster/FighterFusionItem.h"
#include "game/ui/roster/FighterItems.h"
#include "game/ui/roster/StatFighterItems.h"

namespace game {

class FusionMenu : public brume::BaseUIMenu {
public:
    engine::Ref<engine::Image> BG;
    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::Button> FuseButton;
    engine::Ref<engine::Label> PriceFusionText;          // never written: keeps its designed text
    std::vector<engine::Ref<FighterItems>> FighterFuse;  // the fusion slots
    engine::Ref<StatFighterItems> AreaP1;
    std::vector<engine::Ref<engine::CanvasGroup>> RectTranFighterAnim;  // the two model views
    engine::Ref<engine::ScrollRect> FighterScrollView;
    engine::Ref<FighterFusionItem> FighterFusionItemPrefab;
    engine::Ref<engine::SceneObject> HolderBuyButton;
    std::vector<engine::Ref<engine::Button>> BuyButton;  // index = CurrencyType
    std::vector<engine::Ref<engine::Label>> PriceText;   // index = CurrencyType
    engine::Ref<engine::Label> FreeText;  // instead of the advertisement price when it is one view
    engine::Ref<engine::SceneObject> AreaEventNoel;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, BG, Holder, BackButton, FuseButton, PriceFusionText,
                           FighterFuse, AreaP1, RectTranFighterAnim, FighterScrollView,
                           FighterFusionItemPrefab, HolderBuyButton, BuyButton, PriceText, FreeText,
                           AreaEventNoel)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override;

    void SelectFighter(FighterFusionItem* item);
    void OnChangeFighter(FighterFusionItem* item);
    void SelectFighterFuse(FighterItems* item, int indexSkin, int indexSkinMask);
    void OnChangeFighterFuse(FighterItems* item, int indexSkin, int indexSkinMask);
    void UpdateSelectFighterInit();
    void UpdateSelectFighterFuseInit();
    void UpdateUI();
    void SortUI();
    void UpdateAreaChoosedFighter();
    void UpdateStatusAllButtons();
    void UpdateStateFighterButton(const ConfigFighterRecord& config);

    void BuyFighter(const ConfigFighterRecord& config, bool isType02);
    void ShowAds();
    void Fuse();
    void Back();

    // What tests read.
    const std::vector<FighterFusionItem*>& gridTiles() const { return mListFighterFusionItems; }
    FighterFusionItem* selectedTile() const { return mCurrentFighter.get(); }
    int activeSlot() const { return mCurrentIndex; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGridTile(FighterFusionItem* tile);
    void OnSlot(int index);
    void OnBuyButton();
    void SelectSlotWithItsLook(FighterItems* slot);
    FighterItems* SlotAt(int index) const;
    const ConfigFighterRecord* SlotRow(int index) const;
    void LeaveFor(std::string path, brume::InitParams params);
    engine::Routine SelectOnFirstFrame();

    engine::Ref<FighterItems> mCurrentFighterFuse;
    engine::Ref<FighterItems> mLastFighterFuse;
    int mCurrentIndex = 0;
    bool mIsCurrentIndex = true;
    std::vector<engine::Ref<ChangeFighterItem>> changeFighterItems;
    engine::Ref<FighterFusionItem> mLastFighter;
    engine::Ref<FighterFusionItem> mCurrentFighter;
    std::vector<FighterFusionItem*> mListFighterFusionItems;
    bool mFirstSelectionDone = false;
    bool mIsClosing = false;  // a closing fade runs: Back and the slot's skin screen do nothing
};

}  // namespace game
