#pragma once
// The game's shared board, one object of the game scene. It holds
//   - the named constants every screen and the battle use (screen paths, resource roots, texts,
//     tags, sprite names, numbers);
//   - the assets designers set once on its object (touch-controls rig, atlases, tween presets,
//     icons, colour gradients);
//   - the run-time statics that screens and the battle hand each other (the winter arena, the
//     per-side health and damage bonuses, double damage, revive and offer flags, the boss, the
//     reward-fighter ladder position, today's tasks). Nothing here is saved: every launch starts
//     from the class defaults;
//   - the operations several screens share: leaving a battle, the story ladder, the popup fade,
//     the offer checks of the main menu, the reward chains of bought packs, the tournament
//     helpers, the all-skins check, the winter background, and the skin, colour and hit-sound
//     lookups.
//
//   GlobalInfo::ChangeScence(GlobalInfo::UIChooseFighterMenu);     // the win screen leaves a fight
//   GlobalInfo::I()->AnimFadePopup(group, false, {});             // a popup fades in
//   GlobalInfo::StepClaimPack("starterpack", [this] { Refresh(); });
//
// The winter theme (GameRemoteConfig's IsEventNoel) is read afresh at every use. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/TouchControl.h"
#include "engine/input/TouchRig.h"
#include "engine/input/TouchStickRegion.h"
#include "engine/math/Vector.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/res/AssetRef.h"
#include "engine/res/Material.h"
#include "engine/res/Sprite.h"
#include "engine/res/SpriteAtlas.h"
#include "engine/rt/Random.h"
#include "engine/scene/Ref.h"
#include "framework/core/SingletonMono.h"
#include "framework/ui/TweenPreset.h"
#include "game/battle/InputButtonRigBase.h"
#include "game/battle/StateID.h"
#include "game/data/ConfigDailyTask.h"
#include "game/data/ConfigFighterRecord.h"
#include "game/shell/SoundData.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class AudioHandle;
class BaseCharacter;
class GameManager;
struct EffectValue;
struct HitData;

class GlobalInfo : public brume::SingletonMono<GlobalInfo> {
public:
    // --- Screen paths, relative to the screen root ------------------------------------------------

    static constexpr const char* UIDefaultPath = "UI/";
    static constexpr const char* UIFlashScreen = "Menu/FlashScreen";
    static constexpr const char* UITestMenu = "Menu/TestMenu";
    static constexpr const char* UIPreBattle = "Menu/PreBattle";
    static constexpr const char* UIBattleMenu = "Menu/BattleMenu";
    static constexpr const char* UIChooseFighterMenu = "Menu/ChooseFighterMenu";
    static constexpr const char* UISkinMenu = "Menu/SkinMenu";
    static constexpr const char* UIDiceEventMenu = "Menu/DiceEventMenu";
    static constexpr const char* UITutorialBattleMenu = "Menu/TutorialBattleMenu";
    static constexpr const char* UITournamentMenu = "Menu/TournamentMenu";
    static constexpr const char* UIShopMenu = "Menu/ShopMenu";
    static constexpr const char* UIFusionMenu = "Menu/FusionMenu";
    static constexpr const char* UIBattlePassMenu = "Menu/BattlePassMenu";
    static constexpr const char* UISettingPopup = "Popup/SettingPopup";
    static constexpr const char* UIPausePopup = "Popup/PausePopup";
    static constexpr const char* UIWinPopup = "Popup/WinPopup";
    static constexpr const char* UILosePopup = "Popup/LosePopup";
    static constexpr const char* UIMessagePopup = "Popup/MessagePopup";
    static constexpr const char* UIDailyRewardPopup = "Popup/DailyRewardPopup";
    static constexpr const char* UIRewardPopup = "Popup/RewardPopup";
    static constexpr const char* UIHelpPopup = "Popup/HelpPopup";
    static constexpr const char* UINotCoinPopup = "Popup/NotCoinPopup";
    static constexpr const char* UIRemoveAdsLimitPopup = "Popup/RemoveAdsLimitPopup";
    static constexpr const char* UIDoneTutorialBattlePopup = "Popup/DoneTutorialBattlePopup";
    static constexpr const char* UIIAPPackPopup = "Popup/IAPPackPopup";
    static constexpr const char* UIRemoveAdsPopup = "Popup/RemoveAdsPopup";
    static constexpr const char* UIUnlockAdsFighterPopup = "Popup/UnlockAdsFighterPopup";
    static constexpr const char* UIRewardDamgePopup = "Popup/RewardDamgePopup";
    static constexpr const char* UIRewardFullEnergyPopup = "Popup/RewardFullEnergyPopup";
    static constexpr const char* UIDailyTaskPopup = "Popup/DailyTaskPopup";
    static constexpr const char* UIRewardBoxPopup = "Popup/RewardBoxPopup";
    static constexpr const char* UIBoosterPopup = "Popup/BoosterPopup";
    static constexpr const char* UIBattlePassPremiumPopup = "Popup/BattlePassPremiumPopup";
    static constexpr const char* UIRandomFreeAdsPopup = "Popup/RandomFreeAdsPopup";

    // --- Resource roots, tags and object names -----------------------------------------------------

    static constexpr const char* CharacterColor = "Prefabs/Characters/Ver_Color/";  // models for skin 0
    static constexpr const char* CharacterSkin = "Prefabs/Characters/Ver1/";        // models for other skins
    static constexpr const char* FindMeshName = "Mesh";
    static constexpr const char* TagSmallSkill = "SMALL_SKILL";        // projectiles that cancel each other
    static constexpr const char* TagUntimateSkill = "UNTIMATE_SKILL";  // ultimate clones
    // The skin that wears a hat, and the name of the hat carrier.
    static constexpr const char* NameSkinMask = "SkinMask";

    // --- Texts -------------------------------------------------------------------------------------

    static constexpr const char* StrLuckySpin = "Lucky Spin";
    static constexpr const char* StrUnlockAds = "Watch";
    static constexpr const char* StrUnlockLv = "Unlock at ";
    static constexpr const char* NoAdsTitle = "No Reward Ads";
    static constexpr const char* NoAdsContent =
        "There is no reward ads available right now. Please check your internet connection or return later!";
    static constexpr const char* NoRewardSkinTitle = "Heroes Skin";
    static constexpr const char* NoRewardSkinContent = "You aren't enought gold to unlock this skin!";
    static constexpr const char* NotEnoughFreeTitle = "Not Enough Number Times Shake";
    static constexpr const char* NotEnoughFreeContent = "You haven't enough number times to shake dice!";
    static constexpr const char* GetLevelFailedTitle = "Character Is Locked";
    static constexpr const char* GetLevelFailedContent = "You must unlock this character!";
    static constexpr const char* MaxLevelTitle = "Max Level";
    static constexpr const char* MaxLevelContent = "Your character is Max Level!";
    static constexpr const char* TournamentTitle = "Tournament";
    static constexpr const char* TournamentContent02 = "You must unlock this character!";
    static constexpr const char* TournamentContent03 = "You must unlock this character!";
    static constexpr const char* QuitTournamentTitle = "Quit Tournament";
    static constexpr const char* QuitTournamentContent = "You will lose if you quit now.\nAre you sure?";
    static constexpr const char* ContentSpecialPremiumText =
        "Unlock Premium Pass\nto get <color=#B52FE4>value reward</color>";

    // --- Sprite names of the winter atlases (each value is its own name) ---------------------------

    static constexpr const char* BG_Noel = "BG_Noel";
    static constexpr const char* GUI_ICON_SHOP = "GUI_ICON_SHOP";
    static constexpr const char* GUI_ICON_FUSION = "GUI_ICON_FUSION";
    static constexpr const char* GUI_ICON_SKIN = "GUI_ICON_SKIN";
    static constexpr const char* GUI_ICON_TOURNAMENT = "GUI_ICON_TOURNAMENT";
    static constexpr const char* DAILY_REWARD_BOX = "DAILY_REWARD_BOX";
    static constexpr const char* GUI_ICON_DAILY_TASK = "GUI_ICON_DAILY_TASK";
    static constexpr const char* GUI_ICON_BATTLE_PASS = "GUI_ICON_BATTLE_PASS";
    static constexpr const char* GUI_ICON_BOSS = "GUI_ICON_BOSS";
    static constexpr const char* GUI_CANDY_FRAME_0 = "GUI_CANDY_FRAME_0";
    static constexpr const char* GUI_CANDY_FRAME_1 = "GUI_CANDY_FRAME_1";
    static constexpr const char* GUI_CANDY_FRAME_2 = "GUI_CANDY_FRAME_2";
    static constexpr const char* GUI_SPECIAL_FRAME_0 = "GUI_SPECIAL_FRAME_0";
    static constexpr const char* GUI_SPECIAL_FRAME_1 = "GUI_SPECIAL_FRAME_1";
    static constexpr const char* NODE_NORMAL = "NODE_NORMAL";
    static constexpr const char* NODE_SPECIAL = "NODE_SPECIAL";
    static constexpr const char* NODE_SPECIAL_ACTIVE = "NODE_SPECIAL_ACTIVE";
    static constexpr const char* SHOP_COIN_2 = "SHOP_COIN_2";
    static constexpr const char* GUI_ICON_BATTLE_PASS_CHEST = "GUI_ICON_BATTLE_PASS_CHEST";
    static constexpr const char* BG_REWARD = "BG_REWARD";
    static constexpr const char* GUI_ICON_CUP = "GUI_ICON_CUP";
    static constexpr const char* GUI_ICON_COIN_FREE = "GUI_ICON_COIN_FREE";
    static constexpr const char* GUI_ICON_COIN_SMALL = "GUI_ICON_COIN_SMALL";
    static constexpr const char* GUI_SAFE_COIN = "GUI_SAFE_COIN";
    static constexpr const char* GUI_BOX_COIN_PACK = "GUI_BOX_COIN_PACK";
    static constexpr const char* BG_SALE_TAG = "BG_SALE_TAG";
    static constexpr const char* PACK_REMOVE_ADS = "PACK_REMOVE_ADS";
    static constexpr const char* BG_MISSON = "BG_MISSON";
    static constexpr const char* GUI_DAILY_TASK_CHEST = "GUI_DAILY_TASK_CHEST";
    static constexpr const char* SLIDER = "SLIDER";
    static constexpr const char* AIM_ARROW = "AIM_ARROW";
    static constexpr const char* FRAME_SPECIAL_REWARD = "FRAME_SPECIAL_REWARD";

    // --- Numbers: battle and roster ----------------------------------------------------------------

    static constexpr float maxToJump = 0.6f;  // vertical stick value above which a grounded fighter jumps
    static constexpr std::int32_t LayerUI = 5;
    static constexpr std::int32_t DefaultCharacter0 = 8;  // the first run's player
    static constexpr std::int32_t DefaultCharacter1 = 1;  // the first run's opponent
    static constexpr std::int32_t DefaultCharacter2 = 2;
    static constexpr std::int32_t MaxChar = 1;
    static constexpr std::int32_t MaxLevelFighter = 8;
    static constexpr float DurationBuffX2Dame = 30.0f;  // seconds of fighting before double damage
    static constexpr float PlusMP = 5.0f;               // energy gained by a landed combo hit
    static constexpr float DistanceEffect = 0.5f;
    static constexpr std::int32_t MapId_Noel = 3;      // highest arena index of the winter theme
    static constexpr std::int32_t LengthMiniMap = 11;  // story levels per strip
    static constexpr std::int32_t MaxValueFighterMiniMap = 3;
    static constexpr float AspectIpad = 1.3333334f;  // 4:3
    static constexpr std::int32_t AddCheatValueMoney = 1000;

    // --- Numbers: rewards, offers and events -------------------------------------------------------

    static constexpr std::int32_t RewardGoldView = 20;
    static constexpr std::int32_t RewardDiceView = 2;
    static constexpr std::int32_t RewardGoldTournamentView = 200;
    static constexpr std::int32_t DurationCounterDown = 25;  // seconds of the revive countdown
    static constexpr float SubtractionTime = 5.0f;           // seconds a tap takes off that countdown
    static constexpr float DurationToShowNoThanks = 3.0f;    // seconds before decline buttons appear
    static constexpr std::int32_t TimeDMG = 8;               // hours of the damage reward
    static constexpr std::int32_t Xn_DMG = 4;                // its damage factor
    static constexpr std::int32_t TotalHoursActiveRewardDamge = 8;
    static constexpr std::int32_t TotalHoursActiveRewardFullMP = 8;
    static constexpr std::int32_t MaxAmountUnlockFighterPopup = 3;
    static constexpr std::int32_t MaxAmountDamgePopup = 3;
    static constexpr std::int32_t MaxAmountFullEnergyPopup = 3;
    static constexpr std::int32_t TotalDayActiveRemoveAdsLimit = 2;
    static constexpr std::int32_t MaxShowAdsRemoveAdsLimit = 5;
    static constexpr std::int32_t DurationRemoveAdsLimit = 5;
    static constexpr std::int32_t FirstBonusRemoveAdsLimit = 3;
    // The top of the limited remove-ads offer's ad-free counter: the longest period it grants.
    static constexpr std::int32_t LongestRemoveAdsLimit = DurationRemoveAdsLimit + FirstBonusRemoveAdsLimit;
    static constexpr std::int32_t LevelStoryToShowAdsInter = 2;
    static constexpr std::int32_t LevelToShowIAP = 4;
    static constexpr std::int32_t TotalFighterTournament = 8;
    static constexpr std::int32_t LevelToPlayTournament = 20;
    static constexpr std::int32_t RoundToPlayTournament = 2;
    static constexpr std::int32_t MaxTimeFreeShakeDice = 3;  // free dice rolls per day
    static constexpr std::int32_t AmountGoldShakeDice = 150;
    static constexpr std::int32_t AmountBonus = 10;
    static constexpr std::int32_t LengthProgressRewardInfo = 3;
    static constexpr std::int32_t TotalChance = 100000;  // total of the random free reward's chances
    static constexpr std::int32_t MultipRewardNoel = 2;

    // --- Designer-set values, in their declared order ----------------------------------------------

    engine::AssetRef<engine::Material> GreyMaterial;  // locked or claimed items
    float PercentToNextCombo = 0.0f;  // part of an attack clip after which the next combo input counts
    engine::Ref<engine::TouchRig> GameInputController;  // the battle's on-screen controls
    std::vector<engine::Ref<InputButtonRigBase>> inputButtonRigs;
    // Entry 0 the movement stick's control, entries 1 to 4 the buttons the tutorial teaches.
    std::vector<engine::Ref<engine::TouchControl>> touchButtonRigs;
    engine::Ref<engine::TouchStickRegion> touchDynamicJoyRigs;
    float amplitudeShake = 0.0f;  // camera shake of a hard big ultimate hit
    float durationShake = 0.0f;
    engine::Ref<engine::ParticleSystem> SnowEffect;  // may be missing
    engine::AssetRef<engine::SpriteAtlas> BG_Atlas;
    engine::AssetRef<engine::SpriteAtlas> UI_Noel_Atlas;
    engine::AssetRef<engine::Sprite> GUI_ICON_VIP_PASS;
    // Every popup's fade: V2End.x shown, V2End.y hidden. Until designers set it, popups fade fully
    // in and out in a quarter of a second rather than to nothing in no time.
    brume::TweenPreset valueAnimPopup = DefaultPopupFade();
    brume::TweenPreset valueTopBar;
    brume::TweenPreset valueGlowFrameAvatar;
    brume::TweenPreset valueVerticalPos;
    brume::TweenPreset valueHP;
    brume::TweenPreset valueMP;
    brume::TweenPreset valueTotalHit;
    brume::TweenPreset valueEffectScale;
    brume::TweenPreset valueBlackSceen;
    brume::TweenPreset valueTutorialBattle;
    brume::TweenPreset valueRandomReward;
    brume::TweenPreset valueAimArrow;
    brume::TweenPreset valueCounterNumb;
    brume::TweenPreset valueFillAmount;
    engine::AssetRef<engine::Sprite> OneGold;
    engine::AssetRef<engine::Sprite> Gold_S;
    engine::AssetRef<engine::Sprite> Gold_M;
    engine::AssetRef<engine::Sprite> Gold_L;
    engine::AssetRef<engine::Sprite> Gold_X;
    engine::AssetRef<engine::Sprite> IconDice;
    engine::AssetRef<engine::Sprite> IconAds;
    engine::AssetRef<engine::Sprite> IconHP;
    engine::AssetRef<engine::Sprite> IconDMG;
    engine::AssetRef<engine::Sprite> IconDMG_X4;
    engine::AssetRef<engine::Sprite> IconMP;
    engine::AssetRef<engine::Sprite> BG_DR_Normal;
    engine::AssetRef<engine::Sprite> BG_DR_Current;
    engine::AssetRef<engine::Sprite> BG_Progress_DE_Normal;
    engine::AssetRef<engine::Sprite> BG_Progress_DE_Current;
    engine::AssetRef<engine::Sprite> BG_DE_Normal;
    engine::AssetRef<engine::Sprite> BG_DE_Normal_Active;
    engine::AssetRef<engine::Sprite> BG_DE_Special;
    engine::AssetRef<engine::Sprite> BG_DE_Special_Active;
    engine::AssetRef<engine::Sprite> Icon_NoChar;
    engine::AssetRef<engine::Sprite> Icon_LineNormal;
    engine::AssetRef<engine::Sprite> Icon_LineLose;
    engine::Gradient gradient_Green;
    engine::Gradient gradient_Yellow;
    engine::Gradient gradient_Red;
    engine::Gradient gradient_Blue;
    engine::Gradient gradient_PaleBlue;
    engine::Gradient gradient_Pink;
    engine::Gradient gradient_Purple;

    ENGINE_REFLECT(GreyMaterial, PercentToNextCombo, GameInputController, inputButtonRigs, touchButtonRigs,
                   touchDynamicJoyRigs, amplitudeShake, durationShake, SnowEffect, BG_Atlas, UI_Noel_Atlas,
                   GUI_ICON_VIP_PASS, valueAnimPopup, valueTopBar, valueGlowFrameAvatar, valueVerticalPos,
                   valueHP, valueMP, valueTotalHit, valueEffectScale, valueBlackSceen, valueTutorialBattle,
                   valueRandomReward, valueAimArrow, valueCounterNumb, valueFillAmount, OneGold, Gold_S,
                   Gold_M, Gold_L, Gold_X, IconDice, IconAds, IconHP, IconDMG, IconDMG_X4, IconMP,
                   BG_DR_Normal, BG_DR_Current, BG_Progress_DE_Normal, BG_Progress_DE_Current, BG_DE_Normal,
                   BG_DE_Normal_Active, BG_DE_Special, BG_DE_Special_Active, Icon_NoChar, Icon_LineNormal,
                   Icon_LineLose, gradient_Green, gradient_Yellow, gradient_Red, gradient_Blue,
                   gradient_PaleBlue, gradient_Pink, gradient_Purple)

    // --- Run-time statics (class defaults at every launch; never saved) ----------------------------

    static std::vector<std::int32_t> LengthRowDailyReward;  // day cells per login-calendar row
    // Arena index of the current fight while the winter theme is on (written by Random_Map_ID).
    static std::int32_t GetMap_ID;
    static std::int32_t MaxDiceEventBoard;  // squares of the dice board
    // Health and damage bonus fractions of the player's (P1) and the opponent's (P2) fighter.
    static float PercentValueHP_P1;
    static float PercentValueDMG_P1;
    static float PercentValueHP_P2;
    static float PercentValueDMG_P2;
    static bool IsMultipDame;                              // double damage runs in the current fight
    static bool StatusShakeDice;                           // a dice roll is under way
    static bool IsShowReplay;                              // the lose screen may still offer its revive
    static bool IsShowRemoveAds;                           // offer remove-ads at the next main-menu visit
    static std::vector<std::string> ListShowPack;          // the featured packs of CheckShowIAPPack
    static std::vector<ConfigDailyTaskRecord> ConfigTask;  // today's daily tasks

    // Properties over private statics.
    static bool IsX5();  // the win screen's multiply-reward ad gives 5 instead of 4
    static void SetIsX5(bool value);
    static bool IsLastLevel();  // the current story level ends its strip
    static void SetIsLastLevel(bool value);
    static std::int32_t mCounterVisitUnlockFighterPopup();
    static void SetmCounterVisitUnlockFighterPopup(std::int32_t value);
    static std::int32_t IndexRewardFighter();  // position in the reward-fighter table of the ladder
    static void SetIndexRewardFighter(std::int32_t value);
    // The story boss of the next fight: a row of the fighter table (which lives for the run), or null.
    static const ConfigFighterRecord* ConfigBoss();
    static void SetConfigBoss(const ConfigFighterRecord* value);
    static std::int32_t IndexSkinBoss();
    static void SetIndexSkinBoss(std::int32_t value);

    // --- Computed values ---------------------------------------------------------------------------

    static std::string TournamentContent01();    // "Win Level 20 To Play Tournament!"
    static std::int32_t RewardGold();            // 20; 40 in the winter theme
    static std::int32_t RewardDice();            // 2; 4 in the winter theme
    static std::int32_t RewardGoldTournament();  // 200; 400 in the winter theme
    // A uniform arena index from 0 to MapId_Noel, limited to the arena table's rows (0 without a
    // table); kept in GetMap_ID.
    static std::int32_t Random_Map_ID();
    static float MultipX2Dame();  // 2 while IsMultipDame, else 1
    static std::int32_t MultipReward() { return 2; }
    static std::int32_t MuitipRewardXN();  // 5 while IsX5, else 4
    // The medium gold icon: "GUI_ICON_COIN_SMALL" of UI_Noel_Atlas in the winter theme, else Gold_M.
    std::shared_ptr<engine::Sprite> GetSpirteGold_M() const;
    // Rewarded advertisements the limited remove-ads offer needs: 3, whatever the visit.
    static std::int32_t NumbWatchAdsRemoveAdsLimit(std::int32_t counterVisit);

    // --- Leaving a battle and the story ladder -----------------------------------------------------

    // Reports the end of the fight ("win" while the win popup is up, "lose" while the lose popup is,
    // else "exit"), starts the battle's unload on the game manager, closes the full screens, opens
    // `menu` and clears the one-fight boosters.
    static void ChangeScence(const std::string& menu);
    // Counts a story win; at the end of a strip moves to the next arena and empties the ladder;
    // then refills the ladder.
    static void AddWinBattle();
    // Moves IndexRewardFighter to the next row won above the current story level and, when the
    // profile's ladder is empty, fills it with that row and the two after it.
    static void AddRewardFighter();

    // --- The shared popup fade ---------------------------------------------------------------------

    // With a group: fades it in (alpha from 0, interactable) or out (not interactable) by
    // valueAnimPopup, then runs `action`. Without a group and with isSlowTimeScale: eases a value
    // from 1 to 0 by the preset and then stops the game's time (time scale 0); `action` is not run.
    // Without either, nothing. The fade runs on unscaled time, so it also plays while time stands.
    void AnimFadePopup(engine::CanvasGroup* canvasGroup, bool isDisablePopup, std::function<void()> action,
                       bool isSlowTimeScale = false);
    // Cancels a slow-time ease still under way, so that it cannot stop the game's time after the
    // caller has set the time scale back to 1.
    void StopSlowTimeScale();

    // --- Offer checks of the main menu (counters are the caller's visit counts) ----------------------
    // An offer popup they open gets no continuation, so `action` does not run then.

    static void CheckRemoveAds(std::function<void()> action);
    static void CheckRemoveAdsLimit(std::int32_t counterVisit, std::function<void()> action);
    static void CheckShowFullMP(std::int32_t counterVisit, std::function<void()> action);
    static void CheckShowIAPPack(std::int32_t counterVisit, std::function<void()> action);
    // Counts down the limited offer's ad-free fights (isShow) and sets IsRemoveAdsLimit from it.
    static void CheckShowAdsRemoveAdsLimit(bool isShow);
    // The premium battle pass offer, which does carry `action` to its popup.
    static void CheckShowBattlePassPremium(std::int32_t counterVisit, std::function<void()> action);

    // --- Reward chains of packs ----------------------------------------------------------------------
    // Both grant every reward of the pack at once and save, then show one reward popup after another;
    // `callback` runs when the last one closes. A game closed in the middle of a chain has lost
    // nothing but the remaining popups.

    // The first-time bonus pack: up to two random locked fighters with their skin 1, then the pack's
    // free dice rolls and gold. Runs `callback` at once when it was already claimed.
    static void ClaimFirstTimePack(std::function<void()> callback, const std::string& local);
    // A bought pack's gold and dice (its fighters are granted by the purchase service), shown with
    // its fighters and its advertisement removal.
    static void StepClaimPack(const std::string& PackName, std::function<void()> callback);

    // --- Story boss and tournament ---------------------------------------------------------------------

    static void UpdateConfigBoss(const ConfigFighterRecord* config, std::int32_t indexSkin);
    // Round 0, 1 or 2 of the saved bracket: its fighters' rows (null for an id without a row) and
    // their won flags, in bracket order; empty for another round.
    static std::vector<const ConfigFighterRecord*> GetConfigFighterTournament(std::int32_t index);
    static std::vector<bool> GetStatusWinFighterTournament(std::int32_t index);
    // Sets the won flag of entry `index` of the current round.
    static void UpdateStatusWinFighterTournament(std::int32_t index, bool isWin);
    // Whether round `index` is already over.
    static bool GetEndBattleTournament(std::int32_t index);

    // --- Skins, backgrounds, colours, hit sounds ------------------------------------------------------

    // Unless the all-skins state is already set: sets it, and the owned flag of "allskinpack", to
    // whether every purchasable fighter has a progress entry owning every skin and every hat.
    // Changes no skin or hat flag.
    static void CheckAllSkinPack();
    // With `status`: gives the image "BG_Noel" of BG_Atlas and, unless the menu camera is 4:3, moves
    // it to (0, -50). Nothing without `status` or without an image.
    static void CheckBacgroundOnEvent(engine::Image* background, bool status);
    // Position of the first skin of the fighter's row named `nameSkin`; 0 when the row is missing,
    // the name is empty or "None", or no skin has that name.
    static std::int32_t GetIndextSkin(std::int32_t id, const std::string& nameSkin);
    // The same over the row's hats.
    static std::int32_t GetIndextSkinMask(std::int32_t id, const std::string& nameSkin);
    // Whether the fighter's skin at `indexSkin` is the hat-wearing base skin; false outside the row.
    static bool GetIndexSkinUseMask(std::int32_t id, std::int32_t indexSkin);
    // Whether that skin is a winter skin; false outside the row.
    static bool GetIndexSkinUseNoel(std::int32_t id, std::int32_t indexSkin);
    // The gradient designers set for "Green", "Yellow", "Red", "Blue", "PaleBlue", "Pink" or
    // "Purple" (exact names); null for any other name.
    static const engine::Gradient* GetGradientColor(const std::string& nameColor);
    // The sound of a landed hit, by the attacker's state and the hit's kind (no hit data counts as
    // a hit that is not hard); the plain hits draw one of HIT_1 to HIT_5.
    static SoundIndex HitSoundFor(StateID attackerState, const HitData* hitData, engine::Random& random);
    // Plays that sound on the hit fighter's sound handle; nothing without a handle.
    static void PlaySoundRandomHit(AudioHandle* victimSound, StateID attackerState, const HitData* hitData);

    // --- Effects of the animation-list skills -----------------------------------------------------------

    // Places the object of entry `effectValue.id` of the owner's pool list at `spawnPos` plus the
    // entry's offset, mirrored (offset x and scale x) by the owner's attack direction, and starts it:
    // a skill for the owner, an effect for the owner's opponent, tinted by the owner's skin when it
    // asks to be. Nothing when the owner's list has no such entry.
    static void SpawnEffect(BaseCharacter* owner, engine::Vector3 spawnPos, const EffectValue& effectValue);

private:
    static brume::TweenPreset DefaultPopupFade();
    // Whether the winter theme is on, read now.
    static bool IsEventNoel();
    // The game scene's manager, or null. Never made here: a manager made by its accessor would run
    // the whole start-up.
    static GameManager* ExistingGameManager();
    // The slow-time value AnimFadePopup eases before stopping the game's time.
    float mSlowTimeValue = 1.0f;
};

}  // namespace game
