#pragma once
// The skin screen at "Menu/SkinMenu": one fighter's skins and hats as tiles, the chosen one
// previewed on the fighter's model (cross-faded between the menu's two model slots), an owned
// choice made the fighter's look at once, the others sold: ordinary skins and hats for gold, winter
// skins for rewarded advertisements while the winter theme is on. The hat carrier ("SkinMask", the
// base look a hat is worn on) never shows a tile; buying a hat also buys its carrier.
//
//   CanvasManager::Push("Menu/SkinMenu", {row, std::string("Menu/ChooseFighterMenu")});
//
// Parameters: [the fighter's ConfigFighterRecord, the return path]. Opened with none, it returns to
// "Menu/ChooseFighterMenu" and shows the fighter of its previous opening; with no previous opening
// it goes straight back. Back returns to the path: the main menu with [false] (keep the opponent),
// any other screen with nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/data/ConfigFighterRecord.h"
#include "game/shell/TopBar.h"
#include "game/ui/roster/ChangeFighterItem.h"
#include "game/ui/roster/FighterItems.h"
#include "game/ui/roster/StatFighterItems.h"

namespace game {

class SkinMenu : public brume::BaseUIMenu {
public:
    engine::Ref<engine::Image> BG;
    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<TopBar> topBar;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::Button> BuySkinButton;
    engine::Ref<engine::Label> PriceText;
    engine::Ref<engine::Button> BuySkinAdsButton;
    engine::Ref<engine::Label> PriceAdsText;
    engine::Ref<engine::Label> FreeAdsText;   // instead of PriceAdsText when a skin costs under 2 views
    engine::Ref<FighterItems> FighterPrefab;  // the skin tiles' template, in their container
    std::vector<engine::Ref<FighterItems>> FighterSkinMask;  // hat i on tile i
    engine::Ref<StatFighterItems> AreaP1;
    std::vector<engine::Ref<engine::CanvasGroup>> RectTranFighterAnim;  // the two model views
    engine::Ref<engine::SceneObject> AreaEventNoel;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, BG, Holder, topBar, BackButton, BuySkinButton, PriceText,
                           BuySkinAdsButton, PriceAdsText, FreeAdsText, FighterPrefab, FighterSkinMask,
                           AreaP1, RectTranFighterAnim, AreaEventNoel)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override;

    void SetListSkinFighter(const ConfigFighterRecord& config);
    void SortUI(const ConfigFighterRecord& config);
    void UpdateSelectFighterInit();
    void SelectFighter(FighterItems* item, int indexSkin, int indexSkinMask);
    void OnChangeFighter(FighterItems* item, int indexSkin, int indexSkinMask);
    void UpdateStatusAllButtons(bool status, bool statusAds);
    void UpdateUI() {}

    void Back();
    void BuySkin();
    void BuySkinAds();

    // What tests and the menus read.
    const std::vector<FighterItems*>& skinTiles() const { return mListFighterItems; }
    FighterItems* selectedTile() const { return currentFighter.get(); }
    int selectedSkin() const { return mCurrentIndex; }
    int selectedHat() const { return mCurrentIndexMask; }
    bool selectionIsHat() const { return mIsSkinMask; }
    const std::string& returnPath() const { return mNameMenu; }

protected:
    void Awake() override;

private:
    void OnSkinTile(int indexSkin);
    void OnHatTile(int indexSkinMask);
    // The watched count against the price of the skin at mCurrentIndex, on the two labels.
    void UpdateAdsPrice();
    int SkinCount() const { return static_cast<int>(mConfig.skinItems.size()); }
    const SkinItem* SkinAt(int index) const;
    void FreePreviewedMaterials();
    void Leave();
    engine::Routine LeaveWithoutRow();

    engine::Ref<FighterItems> lastFighter;
    engine::Ref<FighterItems> currentFighter;
    std::vector<FighterItems*> mListFighterItems;
    std::vector<engine::Ref<ChangeFighterItem>> changeFighterItems;
    bool mIsCurrentIndex = true;
    int mCurrentIndex = 0;
    int mCurrentIndexMask = 0;
    std::int32_t mCurrentID = 0;
    bool mIsSkinMask = false;
    std::string mNameMenu;
    ConfigFighterRecord mConfig;
    bool mHasConfig = false;
    bool mIsClosing = false;  // the closing fade runs: Back again does nothing
};

}  // namespace game
