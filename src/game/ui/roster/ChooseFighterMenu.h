#pragma once
// The main menu at "Menu/ChooseFighterMenu", the game's home screen: the roster of fighter tiles,
// the player's and the opponent's statistics panels and models, the story strip, the unlock rows,
// the upgrade and Fight buttons and the entry buttons. Every versus fight starts here.
//
// The screen object is created once per run (popping only deactivates it), so its creation steps
// run once and Init on every opening: with no parameters it picks a new opponent, with [false] it
// keeps the one shown.
//
//   CanvasManager::Push("Menu/ChooseFighterMenu");            // a battle exit: new opponent
//   CanvasManager::Push("Menu/ChooseFighterMenu", {false});   // back from the shop: same opponent

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/rt/MulticastDelegate.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/TweenPreset.h"
#include "game/shell/TopBar.h"
#include "game/ui/roster/ChangeFighterItem.h"
#include "game/ui/roster/FighterItems.h"
#include "game/ui/roster/MiniMapManager.h"
#include "game/ui/roster/OpponentDraws.h"
#include "game/ui/roster/StatFighterItems.h"

namespace game {

class ChooseFighterMenu : public brume::BaseUIMenu {
public:
    // The two model slots of the menu scene, found by name when the screen object is created;
    // empty at every launch.
    static engine::Ref<ChangeFighterItem> FighterAnimP1;
    static engine::Ref<ChangeFighterItem> FighterAnimP2;
    // Raised with the fighter id on every roster selection, before the lock test.
    static engine::MulticastDelegate<std::int32_t> EventUpdateNotifySkin;
    // The opponent's draws; the runtime's random source unless a test scripts it.
    static opponent::RangeSource RandomRange;

    // --- Designer-set values, in their declared order ----------------------------------------------

    engine::Ref<engine::Image> BG;
    engine::Ref<TopBar> topBar;
    engine::Ref<engine::ScrollRect> FighterScrollView;
    engine::Ref<engine::Button> FightButton;
    engine::Ref<engine::Button> AdsRandomRewardFighterButton;
    engine::Ref<engine::SceneObject> HolderBuyButton_01;
    engine::Ref<engine::SceneObject> HolderBuyButton_02;
    std::vector<engine::Ref<engine::Button>> BuyButton01;
    std::vector<engine::Ref<engine::Button>> BuyButton02;
    std::vector<engine::Ref<engine::Label>> PriceText01;
    std::vector<engine::Ref<engine::Label>> PriceText02;
    engine::Ref<engine::Label> FreeText01;
    engine::Ref<engine::Label> FreeText02;
    engine::Ref<engine::Button> SettingButton;
    engine::Ref<engine::Button> SkinButton;
    engine::Ref<engine::Button> ShopButton;
    engine::Ref<engine::Button> FusionButton;
    engine::Ref<engine::Button> BattlePassButton;
    engine::Ref<engine::Button> UpgradeButton;
    engine::Ref<engine::Label> AmountUpgradeText;
    engine::Ref<engine::SceneObject> HolderItem_UpgradeLevel;
    engine::Ref<FighterItems> FighterFree;    // row 0, the random free fighter's tile
    engine::Ref<FighterItems> FighterPrefab;  // cloned for the other rows; kept hidden
    engine::Ref<StatFighterItems> AreaP1;
    engine::Ref<StatFighterItems> AreaP2;
    engine::Ref<engine::CanvasGroup> HolderChoosed;  // the selection view
    engine::Ref<engine::CanvasGroup> HolderVSFight;  // the versus view
    engine::Ref<engine::Button> DailyRewardButton;
    engine::Ref<engine::Button> DiceEventButton;
    engine::Ref<engine::Button> TournamentButton;
    engine::Ref<engine::Button> DailyTaskButton;
    engine::Ref<engine::Button> RemoveAdsButton;
    engine::Ref<engine::RectTransform> IconVS;
    engine::Ref<engine::RectTransform> IconArrowDown;
    engine::Ref<engine::RectTransform> IconArrowDownTarget;
    engine::Ref<engine::RectTransform> BackupIconVS;
    engine::Ref<engine::RectTransform> TargetIconVS;
    engine::Ref<engine::RectTransform> CurrentIconVS;
    engine::Ref<engine::RectTransform> BackupRectTranFighterAnimP1;
    engine::Ref<engine::RectTransform> TargetRectTranFighterAnimP1;
    engine::Ref<engine::RectTransform> CurrentRectTranFighterAnimP1;
    engine::Ref<engine::RectTransform> BackupRectTranFighterAnimP2;
    engine::Ref<engine::RectTransform> TargetRectTranFighterAnimP2;
    engine::Ref<engine::RectTransform> CurrentRectTranFighterAnimP2;
    engine::Ref<MiniMapManager> MiniMapHolder;
    engine::Ref<engine::Image> IconShop;
    engine::Ref<engine::Image> IconFusion;
    engine::Ref<engine::Image> IconSkin;
    engine::Ref<engine::Image> IconTournament;
    engine::Ref<engine::Image> IconDailyReward;
    engine::Ref<engine::Image> IconDailyTask;
    engine::Ref<engine::Image> IconBattlePass;
    engine::Ref<engine::Image> IconBoss;
    brume::TweenPreset valueIconVS;
    brume::TweenPreset valueIconArrowDown;
    brume::TweenPreset valueCavansGroup;
    brume::TweenPreset valueMoving;
    engine::Ref<engine::SceneObject> AreaCheat;  // the testers' area; destroyed at creation
    engine::Ref<engine::Button> TrainingButton;

    ENGINE_REFLECT_DERIVED(
        brume::BaseUIMenu, BG, topBar, FighterScrollView, FightButton, AdsRandomRewardFighterButton,
        HolderBuyButton_01, HolderBuyButton_02, BuyButton01, BuyButton02, PriceText01, PriceText02,
        FreeText01, FreeText02, SettingButton, SkinButton, ShopButton, FusionButton, BattlePassButton,
        UpgradeButton, AmountUpgradeText, HolderItem_UpgradeLevel, FighterFree, FighterPrefab, AreaP1, AreaP2,
        HolderChoosed, HolderVSFight, DailyRewardButton, DiceEventButton, TournamentButton, DailyTaskButton,
        RemoveAdsButton, IconVS, IconArrowDown, IconArrowDownTarget, BackupIconVS, TargetIconVS,
        CurrentIconVS, BackupRectTranFighterAnimP1, TargetRectTranFighterAnimP1, CurrentRectTranFighterAnimP1,
        BackupRectTranFighterAnimP2, TargetRectTranFighterAnimP2, CurrentRectTranFighterAnimP2, MiniMapHolder,
        IconShop, IconFusion, IconSkin, IconTournament, IconDailyReward, IconDailyTask, IconBattlePass,
        IconBoss, valueIconVS, valueIconArrowDown, valueCavansGroup, valueMoving, AreaCheat, TrainingButton)

    // Parameters: none (pick a new opponent) or [bool: pick a new opponent].
    void Init(const brume::InitParams& initParams) override;

    // --- Roster -------------------------------------------------------------------------------------

    // Refreshes the screen and runs the offer chain; also on every fighter unlock while enabled.
    void UpdateUI();
    // Re-sorts the roster and reselects the saved player-one fighter.
    void UpdateSelectFighterInit();
    // Free tile first, then the unlocked tiles by priority, then the locked ones.
    void SortUI();
    void SelectFighter(FighterItems* item);
    void OnChangeFighter(FighterItems* item);
    // Scrolls the roster to the tile of player one.
    void UpdateAreaChoosedFighter();

    // --- Opponent and fight ---------------------------------------------------------------------------

    engine::Routine UpdatePlayerVsNPC();
    std::int32_t GetRandomFighter();
    void SaveFightP1();
    void Fight();
    void OnFight();
    void ChangeMenuFight(std::function<void()> action, bool status);
    void PlayAnimMoving(engine::RectTransform* currentRectTrans, engine::RectTransform* backupRectTrans,
                        engine::RectTransform* targetRectTrans, std::function<void()> action, bool isDoSize);
    // Shows or hides both fighter previews (the pre-battle screen hides them before the fight).
    static void ChangeStatusFighterAnim(bool status);

    // --- Unlock and upgrade (their rows and offers arrive with the unlock screens' work) ----------------

    void BuyFighter(const ConfigFighterRecord& row, int pair);
    void ShowAdsRandomFighter();
    void Upgrade();
    // Fight shows exactly while the fighter on display is unlocked; the unlock rows while it is not.
    void UpdateStatusAllButtons();

    // --- Entry buttons and the opening's popup chain -------------------------------------------------

    void Setting();
    // Opens the skin screen on the fighter on display, locked or not; player one stays the last
    // unlocked fighter selected.
    void Skin();
    void Shop();
    void Tournament();
    void RemoveAds();
    void DailyTask();
    void Fusion();
    void BattlePass();
    // Opens the login calendar; `action` runs when it closes.
    void DailyReward(std::function<void()> action);
    void DiceEvent();
    void UpdateRemoveAds();
    void UpdateDailyTask();
    // The calendar may still open by itself in this run.
    bool isShowPopupDailyReward() const { return mIsShowPopupDailyReward; }
    int counterVisitPack() const { return mCounterVisitPack; }

    // --- Daily tasks the menu counts ----------------------------------------------------------------

    // Counts a paid upgrade on every upgrade task of today.
    static void CheckDailyTask();

    // What tests and the command line read.
    const std::vector<FighterItems*>& fighterItems() const { return mListFighterItems; }
    FighterItems* currentTile() const { return currentFighter; }
    std::int32_t selectedId() const { return mSelectedId[0]; }
    int counterVisit() const { return mCounterVisit; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyWinterIcons();
    void BuildRoster();
    void BindButtons();
    void AddAutoTrackers();
    void OnTile(FighterItems* tile);
    // The opening's popup chain, one function per step; a popup that opens ends it.
    void RunOfferChain();
    void OfferRemoveAds(bool adsPackMode);
    void OfferPack();
    void ShowArrowHint();
    void GetUnlockAllFighter();
    void UpdateFighterFusion();
    void PulseIconVS(engine::RectTransform* icon);
    void DrawOpponentLooks(const ConfigFighterRecord& row, bool isEventNoel);
    // The tile to show when the saved selection has none: the first unlocked tile priced 0, else
    // the first unlocked tile; null when no tile is unlocked.
    FighterItems* FallbackTile() const;
    FighterItems* TileOf(std::int32_t id) const;

    FighterItems* lastFighter = nullptr;
    FighterItems* currentFighter = nullptr;
    std::vector<FighterItems*> mListFighterItems;
    std::vector<FighterItems*> mListFighterFusionItems;
    std::vector<std::int32_t> availableFighters;
    std::array<std::int32_t, 2> mSelectedId{-1, -1};
    int mCurrentIndex = 0;
    bool mIsUnlockAllFighter = false;
    bool mIsUpdateNPCFighter = true;
    bool mIsShowPopupDailyReward = true;
    int mCounterVisit = 0;
    int mCounterVisitPack = 0;
    int mCounterVisitForRemoveAds = 0;
};

}  // namespace game
