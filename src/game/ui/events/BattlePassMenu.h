#pragma once
// The battle pass at "Menu/BattlePassMenu": a free track unlocked by story progress and a special
// track unlocked by watched rewarded advertisements in the ads-pack mode, or by story progress with
// the premium pass bought. Tiers are claimed one by one or all of a track at once, one reward popup
// after another; opened with a fighter, the screen scrolls to the tier that grants it and pulses it.
//
//   CanvasManager::Push("Menu/BattlePassMenu");                                  // from the menu
//   CanvasManager::Push("Menu/BattlePassMenu", {std::string("Menu/FusionMenu"), id});
//
// Parameters: [return path (std::string), fighter id (int)]; without them Back returns to the main
// menu and no fighter is shown. The tracks, the special track's look and the premium package are
// fixed when the screen object is created; progress and claims follow the ads-pack mode of each
// redraw. Without a "battlepass" product on sale there is no buy button.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/TweenPreset.h"
#include "game/ui/events/BattlePassItem.h"

namespace brume {
class PackageInfo;
}

namespace game {

class BattlePassMenu : public brume::BaseUIMenu {
public:
    static constexpr const char* kPath = "Menu/BattlePassMenu";
    static constexpr float kScrollShare = 0.7f;  // of the preset's duration
    static constexpr float kHelpSeconds = 0.25f;
    static constexpr float kPriceGlowSeconds = 0.5f;

    engine::Ref<engine::Image> BG;
    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::Image> IconBP_Normal;
    engine::Ref<engine::RectTransform> TransProgressBPNormal;
    engine::Ref<engine::Label> LevelNormalText;
    engine::Ref<engine::Button> ClaimAllNormalButton;
    engine::Ref<engine::Button> HelpNormalButton;
    engine::Ref<engine::Label> ContentNormalText;
    engine::Ref<engine::CanvasGroup> AreaContentNormal;
    engine::Ref<engine::ScrollRect> ScrollViewTop;
    engine::Ref<engine::Image> ProgressBP_Normal;
    engine::Ref<BattlePassItem> BPItemNormalPrefab;
    engine::Ref<BattlePassItem> BPItemNormalGoldPrefab;
    std::int32_t maxLevelNormal = 0;
    engine::Ref<engine::Image> IconBP_Special;
    engine::Ref<engine::RectTransform> TransProgressBPSpecial;
    engine::Ref<engine::Label> LevelSpecialText;
    engine::Ref<engine::Button> ClaimAllSpecialButton;
    engine::Ref<engine::Button> BuyPremiumButton;
    engine::Ref<engine::Label> PricePremiumText;
    engine::Ref<engine::Button> HelpSpecialButton;
    engine::Ref<engine::Label> ContentSpecialText;
    engine::Ref<engine::CanvasGroup> AreaContentSpecial;
    engine::Ref<engine::ScrollRect> ScrollViewBottom;
    engine::Ref<engine::Image> ProgressBP_Special;
    engine::Ref<BattlePassItem> BPItemSpecialPrefab;
    engine::Ref<BattlePassItem> BPItemSpecialGoldPrefab;
    std::int32_t maxLevelSpecial = 0;
    std::vector<engine::Ref<engine::SceneObject>> AreaProgress;      // shown outside the winter theme
    std::vector<engine::Ref<engine::SceneObject>> AreaNoelProgress;  // shown in it
    brume::TweenPreset valueFillAmountProgress;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, BG, Holder, BackButton, IconBP_Normal, TransProgressBPNormal,
                           LevelNormalText, ClaimAllNormalButton, HelpNormalButton, ContentNormalText,
                           AreaContentNormal, ScrollViewTop, ProgressBP_Normal, BPItemNormalPrefab,
                           BPItemNormalGoldPrefab, maxLevelNormal, IconBP_Special, TransProgressBPSpecial,
                           LevelSpecialText, ClaimAllSpecialButton, BuyPremiumButton, PricePremiumText,
                           HelpSpecialButton, ContentSpecialText, AreaContentSpecial, ScrollViewBottom,
                           ProgressBP_Special, BPItemSpecialPrefab, BPItemSpecialGoldPrefab, maxLevelSpecial,
                           AreaProgress, AreaNoelProgress, valueFillAmountProgress)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override;

    void UpdateUI();
    void Back();
    void ClaimAllNormal();
    void ClaimAllSpecial();
    void BuyPremium();
    void HelpNormal();
    void HelpSpecial();

    // The progress that unlocks a track now: watched rewarded advertisements for the special track in
    // the ads-pack mode, else story progress.
    static std::int32_t Progress(bool special);
    static bool IsAdsMode();
    static bool IsPremiumOwned();
    // The pass's redraw as its subscribers are now. Handed on as a continuation, it reaches those
    // subscribers even when one has left the event since, and no one who joined it later.
    static std::function<void()> CurrentRedraw();

    const std::vector<engine::Ref<BattlePassItem>>& items(bool special) const {
        return special ? mListBPSpecialItems : mListBPNormalItems;
    }
    std::int32_t counterVisit() const { return mCounterVisit; }
    const std::string& nameMenu() const { return mNameMenu; }
    bool IsPremiumButtonShown() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Track {
        std::vector<engine::Ref<BattlePassItem>>* items;
        engine::ScrollRect* scroll;
        engine::Image* bar;
        engine::Label* levelText;
        float maximum;
        engine::Button* claimAll;
    };
    Track TrackOf(bool special);
    void SpawnItems(bool special);
    void UpdateUI_Progress(bool special);
    void UpdateStateClaimAllButton(bool special);
    void UpdateCharStory();
    void ScrollTo(bool special, float position, std::function<void()> then = {});
    void ClaimAllStep(bool special, std::size_t k);
    void ToggleHelp(engine::CanvasGroup* area);
    void BindButtons();

    std::vector<engine::Ref<BattlePassItem>> mListBPNormalItems;
    std::vector<engine::Ref<BattlePassItem>> mListBPSpecialItems;
    std::int32_t mCounterVisit = 0;
    // The premium product when the ads-pack mode was off at creation and the catalogue sells it.
    std::shared_ptr<const brume::PackageInfo> mPackageInfo;
    std::string mNameMenu;
    std::int32_t mID_Story = -1;
    bool mLeaving = false;
};

}  // namespace game
