#pragma once
// The player profile: every lasting fact about the player (currencies, fighters with their levels,
// skins and hats, settings, story and tournament progress, offer counters, timed rewards, fused
// fighters) in one saved record, "SaveGameData", and the operations that change it. The operations
// never write storage: they change the record and set DataChanged, and the save-game manager writes
// it with the other records.
//
//   GameData::I()->RegisterSaveData();            // the game manager, after the tables loaded
//   if (GameData::I()->UseSoftCurrency(price, "Unlock Fighter by gold", [] { ... })) { ... }
//   GameData::I()->ClaimReward(RewardType::GOLD, 20, "", "Popup/WinPopup", true, next);
//
// Main thread only. Timed watchers run as routines on the game manager's component and poll the
// time source once per second of game time.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/rt/DateTime.h"
#include "engine/rt/KeyValueMap.h"
#include "engine/rt/MulticastDelegate.h"
#include "engine/rt/Reflect.h"
#include "framework/core/ISaveData.h"
#include "framework/core/Singleton.h"
#include "game/data/CharacterSaveInfo.h"
#include "game/data/ConfigRewardFighter.h"
#include "game/data/FusionFighterInfo.h"
#include "game/data/RecordList.h"
#include "game/data/SharedEnums.h"
#include "game/data/TournamentFighterInfo.h"
#include "game/services/AdsPackProgress.h"

namespace game {

class ConfigFighterRecord;

// A plain read-write property of the saved record: the setter stores the value, with no check of
// range, and marks the profile changed.
#define GAME_DATA_PROPERTY(Type, Name)       \
    Type Name() const { return mData.Name; } \
    void Set##Name(Type value) {             \
        mData.Name = value;                  \
        mDataChanged = true;                 \
    }

class GameData : public brume::Singleton<GameData>, public brume::ISaveData {
public:
    // Fighter identifier to rewarded advertisements watched toward its unlock.
    using UnlockProgress = engine::KeyValueMap<std::int32_t, std::int32_t>;

    // The saved record. Field names are the keys of the saved text and their order is its order, so
    // both are the file format. Instants are UTC file-time ticks; enumerations their integers.
    struct SaveGameData {
        // Pack name to times it was bought or earned.
        using ItemPurchaseData = engine::KeyValueMap<std::string, std::int32_t>;

        std::int32_t MatchCount = 0;
        std::int32_t WinRecord = 0;
        std::int32_t LostRecord = 0;
        std::int32_t StoryModeProgress = 0;  // never decreases
        std::int32_t miniMap = 0;
        std::int32_t SoftCurrency = 0;                    // gold
        std::int32_t HardCurrency = 0;                    // diamonds
        RecordList<CharacterSaveInfo> CharacterProgress;  // at most one entry per fighter, in creation order
        std::vector<std::int32_t> UnlockedFighter;        // kept in the format; nothing uses it
        std::vector<std::int32_t> LastSelectFighters;     // one slot after loading; -1 = none
        UnlockProgress AdsUnlockProgress;
        GameMode CurrentGameMode = GameMode::VERSUS;
        std::vector<GameDifficult> ModeDifficult;  // one per game mode after loading; never read
        float SoundVolumeStatus = 0.5f;
        float MusicVolumeStatus = 0.5f;
        bool VibrationStatus = true;
        AdsPackProgress PromoAdsPackProgress;
        std::int32_t CounterBattleShowADS = 0;     // kept in the format; nothing uses it
        std::int32_t CurrentWatchPackAds = 0;      // kept in the format; nothing uses it
        bool IsActivePackAds = false;              // kept in the format; nothing uses it
        std::int32_t CounterShowPackAdsOffer = 0;  // kept in the format; nothing uses it
        ItemPurchaseData PurchaseData;
        std::int32_t CounterAdsFree = 0;
        std::int32_t CounterRemoveAdsFree = 0;
        std::int32_t CounterWatchAdsRemoveAdsLimit = 0;
        std::int32_t CounterShowAdsRemoveAdsLimit = 0;
        std::int64_t DurationActiveRemoveAds = -1;  // start of the two-day wait; negative = not yet
        bool IsRemoveAdsLimit = false;
        bool IsActiveRemoveAdsLimit = false;
        bool IsDoneTutorialBattle = false;
        bool IsDoneTutorialDailyTaskNormal = false;
        bool IsDoneTutorialDailyTaskFinal = false;
        std::vector<ConfigRewardFigwhterRecord> RewardFighter;  // the current story reward strip
        std::int32_t IdVictoryTournament = 0;
        std::int32_t IndexMatchTournament = 0;
        std::int32_t Id_PlayerTournament = 0;
        bool IsSideLeftTournament = false;
        std::vector<TournamentFighterInfo> FighterInfoTournamentRound01;
        std::vector<TournamentFighterInfo> FighterInfoTournamentRound02;
        std::vector<TournamentFighterInfo> FighterInfoTournamentRound03;
        std::vector<std::int32_t> IndexSkinTournament;      // per round-one entrant
        std::vector<std::int32_t> IndexSkinMaskTournament;  // per round-one entrant
        bool IsUnlockAllSkin = false;
        bool IsFirstTimePack = true;
        std::int32_t CounterAmountUnlock = 0;
        std::int32_t CounterAmountDmg = 0;
        bool IsEnableRewardDmg = false;
        std::int64_t DurationRewardDmg = -1;  // start of the timed damage reward
        std::int32_t EndDurationDmg = -1;     // its length in minutes; 0 once ended
        std::int32_t CounterAmountMP = 0;
        std::int32_t TimesUseFullMP = 0;
        bool IsEnableRewardFullMP = false;
        std::int64_t DurationRewardFullMP = -1;     // start of the timed full-energy reward; 0 once ended
        std::int32_t EndDurationRewardFullMP = -1;  // its length in minutes; 0 once ended
        RecordList<FusionFighterInfo> CharacterFusions;
        std::int32_t CounterAddFusion = -1;  // last fused identifier; the first fusion gets 0
        bool IsFighterFusion = false;        // kept in the format; nothing uses it

        ENGINE_REFLECT(MatchCount, WinRecord, LostRecord, StoryModeProgress, miniMap, SoftCurrency,
                       HardCurrency, CharacterProgress, UnlockedFighter, LastSelectFighters,
                       AdsUnlockProgress, CurrentGameMode, ModeDifficult, SoundVolumeStatus,
                       MusicVolumeStatus, VibrationStatus, PromoAdsPackProgress, CounterBattleShowADS,
                       CurrentWatchPackAds, IsActivePackAds, CounterShowPackAdsOffer, PurchaseData,
                       CounterAdsFree, CounterRemoveAdsFree, CounterWatchAdsRemoveAdsLimit,
                       CounterShowAdsRemoveAdsLimit, DurationActiveRemoveAds, IsRemoveAdsLimit,
                       IsActiveRemoveAdsLimit, IsDoneTutorialBattle, IsDoneTutorialDailyTaskNormal,
                       IsDoneTutorialDailyTaskFinal, RewardFighter, IdVictoryTournament, IndexMatchTournament,
                       Id_PlayerTournament, IsSideLeftTournament, FighterInfoTournamentRound01,
                       FighterInfoTournamentRound02, FighterInfoTournamentRound03, IndexSkinTournament,
                       IndexSkinMaskTournament, IsUnlockAllSkin, IsFirstTimePack, CounterAmountUnlock,
                       CounterAmountDmg, IsEnableRewardDmg, DurationRewardDmg, EndDurationDmg,
                       CounterAmountMP, TimesUseFullMP, IsEnableRewardFullMP, DurationRewardFullMP,
                       EndDurationRewardFullMP, CharacterFusions, CounterAddFusion, IsFighterFusion)
    };

    // Parameterless notices; subscribers add and remove themselves (mostly when enabled and
    // disabled). Every new engine context starts them empty.
    static engine::MulticastDelegate<> EventOnSoftCurrencyChanged;
    static engine::MulticastDelegate<> EventOnHardCurrencyChanged;
    static engine::MulticastDelegate<> EventOnCharacterUnlocked;
    static engine::MulticastDelegate<> EventUpdateUIFreeGoldShop;
    static engine::MulticastDelegate<> EventUpdateUIContentPackShop;
    static engine::MulticastDelegate<> EventUpdateUIRemoveAds;
    static engine::MulticastDelegate<> EventSortUIFighters;
    static engine::MulticastDelegate<> EventUpdateUIBattlePass;

    static constexpr const char* kSaveKey = "SaveGameData";

    // --- Save interface ----------------------------------------------------------------------------

    std::string GetData() override;
    // Loads the profile from its saved text (empty: a new player), grants the free fighters and
    // repairs what the rest of the game relies on. Needs the fighter table.
    void SetData(const std::string& text) override;
    void OnAllDataLoaded() override {}
    void RegisterSaveData() override;
    bool DataChanged() const override { return mDataChanged; }
    void SetDataChanged(bool changed) override { mDataChanged = changed; }

    // The record as it stands, for reading.
    const SaveGameData& saveData() const { return mData; }

    // --- Currencies --------------------------------------------------------------------------------
    // Balances stop at the ends of the 32-bit range instead of wrapping around.

    std::int32_t GetSoftCurrency() const { return mData.SoftCurrency; }
    void AddSoftCurrency(std::int32_t amount, const std::string& reason);
    // False, after running actionFailed, when the balance is below `amount`; nothing else changes.
    bool UseSoftCurrency(std::int32_t amount, const std::string& reason,
                         const std::function<void()>& actionFailed);
    std::int32_t GetHardCurrency() const { return mData.HardCurrency; }
    void AddHardCurrency(std::int32_t amount, const std::string& reason);
    bool UseHardCurrency(std::int32_t amount, const std::string& reason,
                         const std::function<void()>& actionFailed);

    // --- Fighters ----------------------------------------------------------------------------------

    // The fighter's progress entry, created (locked, basic skin) when there is none. The reference
    // stays valid for the rest of the run, until the next SetData.
    CharacterSaveInfo& GetCharacterProgress(std::int32_t id);
    // The entry when there is one; never creates.
    CharacterSaveInfo* FindCharacterProgress(std::int32_t id);
    const CharacterSaveInfo* FindCharacterProgress(std::int32_t id) const;
    bool IsUnlockedFighter(std::int32_t id);
    std::int32_t GetLevelFighter(std::int32_t id);
    // Unlocks a locked fighter of the table; false, with nothing changed, for a fighter without a
    // row or one already owned. `location` is not used.
    bool UnlockFighter(std::int32_t id, FighterUnlockReason reason, const std::string& location = "");
    // Raises an owned fighter one level (at most 8) for `amount` gold, then runs `callback`.
    void UpgradeLevelFighter(std::int32_t id, std::int32_t amount, const std::function<void()>& callback);

    // --- Skins and hats ------------------------------------------------------------------------------
    // Indexes are positions in the fighter row's lists; one outside the fighter's flags reads as not
    // owned and is never equipped.

    std::int32_t GetCharacterSkin(std::int32_t id) const;
    // Equips the skin when its flag is set.
    void SetCharacterSkin(std::int32_t id, std::int32_t indexSkin);
    // The live skin flags (changing them changes the profile); null without an entry.
    std::vector<bool>* GetListStatusSkin(std::int32_t id);
    // Needs at least two skin flags: a fighter with only its basic skin owns no skin to choose.
    bool IsUnlockSkin(std::int32_t id, std::int32_t indexSkin) const;
    // Owns and equips the skin and hides the hat; nothing without an entry.
    void UnlockSkin(std::int32_t id, std::int32_t indexSkin, const std::string& reason);
    void AddCounterSkinAds(std::int32_t id);
    std::int32_t GetCounterSkinAds(std::int32_t id) const;
    GAME_DATA_PROPERTY(bool, IsUnlockAllSkin)

    std::int32_t GetCharacterSkinMask(std::int32_t id) const;
    void SetCharacterSkinMask(std::int32_t id, std::int32_t indexSkin);
    std::vector<bool>* GetListStatusSkinMask(std::int32_t id);
    bool IsUnlockSkinMask(std::int32_t id, std::int32_t indexSkin) const;
    // Owns and equips the hat and shows it; nothing without an entry.
    void UnlockSkinMask(std::int32_t id, std::int32_t indexSkin, const std::string& reason);
    bool GetCharacterActiveSkinMask(std::int32_t id) const;
    void SetCharacterActiveSkinMask(std::int32_t id, bool status);

    // --- Rewards -------------------------------------------------------------------------------------

    // Grants one reward by its type, then shows the reward popup (hasPopup) or runs `callback`.
    // `reason` is not used; `location` is the granting screen's path. `nameSkin` (may be empty)
    // names a skin or hat granted with a fighter.
    void ClaimReward(RewardType rewardType, std::int32_t amount, const std::string& reason,
                     const std::string& location, bool hasPopup, std::function<void()> callback = {},
                     const std::string& nameSkin = "");
    // Counts one watched advertisement toward fighter `id`; grants the fighter (with the reward popup
    // running `action` when it closes) and answers true once the count reaches the price of the
    // fighter's advertisement price pair.
    bool AddAdsUnlockProgress(std::int32_t id, const std::string& location, std::function<void()> action);
    std::int32_t GetAdsUnlockProgress(std::int32_t id) const;
    // The number of advertisements the row's advertisement price pair asks, whichever of the two it
    // is (the first when both are); none without such a pair.
    static std::optional<std::int32_t> AdsUnlockPrice(const ConfigFighterRecord& row);

    // --- Timed rewards and the limited remove-ads wait -----------------------------------------------

    GAME_DATA_PROPERTY(bool, IsEnableRewardDmg)
    GAME_DATA_PROPERTY(std::int64_t, DurationRewardDmg)
    GAME_DATA_PROPERTY(std::int32_t, EndDurationDmg)
    GAME_DATA_PROPERTY(std::int32_t, CounterAmountDmg)
    GAME_DATA_PROPERTY(bool, IsEnableRewardFullMP)
    GAME_DATA_PROPERTY(std::int64_t, DurationRewardFullMP)
    GAME_DATA_PROPERTY(std::int32_t, EndDurationRewardFullMP)
    GAME_DATA_PROPERTY(std::int32_t, CounterAmountMP)
    GAME_DATA_PROPERTY(std::int32_t, TimesUseFullMP)
    GAME_DATA_PROPERTY(std::int32_t, CounterAmountUnlock)
    GAME_DATA_PROPERTY(std::int64_t, DurationActiveRemoveAds)
    GAME_DATA_PROPERTY(bool, IsActiveRemoveAdsLimit)
    GAME_DATA_PROPERTY(bool, IsRemoveAdsLimit)
    GAME_DATA_PROPERTY(std::int32_t, CounterShowAdsRemoveAdsLimit)
    GAME_DATA_PROPERTY(std::int32_t, CounterWatchAdsRemoveAdsLimit)
    GAME_DATA_PROPERTY(std::int32_t, CounterRemoveAdsFree)
    GAME_DATA_PROPERTY(std::int32_t, CounterAdsFree)
    GAME_DATA_PROPERTY(bool, IsFirstTimePack)

    // Watchers, run on the game manager's component: each ends the reward (or the wait) once the
    // time source passes its end, polling once a second; one whose reward is off ends at once.
    engine::Routine CheckDurationRewardDamge();
    engine::Routine CheckDurationRewardFullMP();
    engine::Routine CheckStatusRemoveAdsLimit();
    // Start the watcher on the game manager's component, first stopping the one of its kind that is
    // running, so a kind never has two watchers with different ends.
    void RestartCheckDurationRewardDamge();
    void RestartCheckDurationRewardFullMP();
    void RestartCheckStatusRemoveAdsLimit();

    // Run-time instants the watchers compute; not saved.
    engine::DateTime StartDurationLimitAds() const { return mStartDurationLimitAds; }
    void SetStartDurationLimitAds(engine::DateTime value) { mStartDurationLimitAds = value; }
    engine::DateTime EndDurationLimitAds() const { return mEndDurationLimitAds; }
    void SetEndDurationLimitAds(engine::DateTime value) { mEndDurationLimitAds = value; }
    engine::DateTime StartDurationDamge() const { return mStartDurationDamge; }
    void SetStartDurationDamge(engine::DateTime value) { mStartDurationDamge = value; }
    engine::DateTime EndDurationDamge() const { return mEndDurationDamge; }
    void SetEndDurationDamge(engine::DateTime value) { mEndDurationDamge = value; }
    engine::DateTime StartDurationFullMP() const { return mStartDurationFullMP; }
    void SetStartDurationFullMP(engine::DateTime value) { mStartDurationFullMP = value; }
    engine::DateTime EndDurationFullMP() const { return mEndDurationFullMP; }
    void SetEndDurationFullMP(engine::DateTime value) { mEndDurationFullMP = value; }

    // --- Packs and their advertisement promotion ---------------------------------------------------

    const AdsPackProgress& PromoAdsPackProgress() const { return mData.PromoAdsPackProgress; }
    // Starts the promotion once enough days were played and ends it once its hours have passed.
    void RecheckAdPack();
    bool IsAdsPromoRunning() const;
    std::int32_t GetAdsPromoPackWatched(const std::string& packName) const;
    void OnWatchAdsPromoPack(const std::string& packName);
    // Grants the pack's non-currency rewards once its watched count reaches its advertisement price.
    bool ClaimAdsPromoPack(const std::string& packName, const std::string& location);
    std::int32_t GetPurchaseTime(const std::string& packName) const;
    void PurchasePackage(const std::string& packName);
    // Grants a pack's reward line that is not a currency: a fighter with its skin 1, every fighter,
    // every skin, no advertisements, double gold or diamonds, the premium battle pass (as earned by
    // advertisements). Gold, dice and booster packs are left to the caller's claim chain.
    void GrantPackReward(const std::string& rewardName, std::int32_t amount);

    // --- Fight counters and story --------------------------------------------------------------------

    std::int32_t GetMatchCount() const { return mData.MatchCount; }
    void AddMatchCount();
    std::int32_t GetWinCount() const { return mData.WinRecord; }
    void WinBattle();
    std::int32_t GetLoseCount() const { return mData.LostRecord; }
    void LoseBattle();
    std::int32_t GetStoryModeProgress() const { return mData.StoryModeProgress; }
    // Keeps the larger of the two: progress never decreases.
    void SetStoryModeProgress(std::int32_t newProgress);
    std::int32_t GetMiniMap() const { return mData.miniMap; }
    void AddMiniMap();
    void ResetMiniMap();
    void SetMiniMap(std::int32_t id);
    const std::vector<ConfigRewardFigwhterRecord>& GetRewardFighter() const { return mData.RewardFighter; }
    void AddRewardFighter(const ConfigRewardFigwhterRecord& config);
    void ClearRewardFighter();

    // --- Mode, difficulty and settings ---------------------------------------------------------------

    GAME_DATA_PROPERTY(GameMode, CurrentGameMode)
    // EASY for a mode outside the slots.
    GameDifficult GetDifficulty(GameMode mode) const;
    // Marks the profile changed only when the slot's value changes.
    void SetDifficulty(GameMode mode, GameDifficult newDifficulty);
    float GetMusicStatus() const { return mData.MusicVolumeStatus; }
    void SetMusicStatus(float value);
    float GetSoundStatus() const { return mData.SoundVolumeStatus; }
    void SetSoundStatus(float value);
    bool GetVibrationStatus() const { return mData.VibrationStatus; }
    void SetVibrationStatus(bool status);

    // --- Selection and tutorials ---------------------------------------------------------------------

    const std::vector<std::int32_t>& LastSelectFighter() const { return mData.LastSelectFighters; }
    // Copies position by position up to the shorter length; the saved array keeps its length.
    void SetLastSelectFighter(const std::vector<std::int32_t>& newData);
    GAME_DATA_PROPERTY(bool, IsDoneTutorialBattle)
    GAME_DATA_PROPERTY(bool, IsDoneTutorialDailyTaskNormal)
    GAME_DATA_PROPERTY(bool, IsDoneTutorialDailyTaskFinal)

    // --- Tournament ------------------------------------------------------------------------------------
    // Rounds are paired (0, 1), (2, 3), ...; the winners of a round are appended to the next one.

    GAME_DATA_PROPERTY(std::int32_t, IdVictoryTournament)
    GAME_DATA_PROPERTY(std::int32_t, IndexMatchTournament)
    GAME_DATA_PROPERTY(std::int32_t, Id_PlayerTournament)
    GAME_DATA_PROPERTY(bool, IsSideLeftTournament)
    const std::vector<TournamentFighterInfo>& FighterInfoTournamentRound01() const;
    const std::vector<TournamentFighterInfo>& FighterInfoTournamentRound02() const;
    const std::vector<TournamentFighterInfo>& FighterInfoTournamentRound03() const;
    void AddFighterInfoTournamentRound01(const TournamentFighterInfo& info);
    void AddFighterInfoTournamentRound02(const TournamentFighterInfo& info);
    void AddFighterInfoTournamentRound03(const TournamentFighterInfo& info);
    // An index outside the round changes nothing.
    void SetStatusWinFighterTournamentRound01(std::int32_t index, bool status);
    void SetStatusWinFighterTournamentRound02(std::int32_t index, bool status);
    void SetStatusWinFighterTournamentRound03(std::int32_t index, bool status);
    void ClearFighterInfoTournamentRound01();
    void ClearFighterInfoTournamentRound02();
    void ClearFighterInfoTournamentRound03();
    const std::vector<std::int32_t>& IndexSkinTournament() const { return mData.IndexSkinTournament; }
    const std::vector<std::int32_t>& IndexSkinMaskTournament() const { return mData.IndexSkinMaskTournament; }
    void AddIndexSkinTournament(std::int32_t index);
    void AddIndexSkinMaskTournament(std::int32_t index);
    void ClearIndexSkinTournament();
    void ClearIndexSkinMaskTournament();
    // The skin (hat) at the position of the first round-one entry of fighter `id`; 0 when none.
    std::int32_t GetIndexSkinTournament(std::int32_t id) const;
    std::int32_t GetIndexSkinMaskTournament(std::int32_t id) const;
    void SetIndexSkinTournament(std::int32_t id, std::int32_t indexSkin);
    void SetIndexSkinMaskTournament(std::int32_t id, std::int32_t indexSkin);

    // --- Fusion ----------------------------------------------------------------------------------------

    const RecordList<FusionFighterInfo>& CharacterFusions() const { return mData.CharacterFusions; }
    // A new fused fighter with the next identifier and its own progress at level 1. The lists are
    // copied. Checks and spends nothing.
    void SaveCharacterFusion(const std::vector<std::int32_t>& listID_Combine,
                             const std::vector<std::int32_t>& listIndexSkin_Combie);
    // The progress of the fused fighter at `index`; null outside the list.
    CharacterSaveInfo* GetCharacterFusion(std::int32_t index);
    GAME_DATA_PROPERTY(std::int32_t, CounterAddFusion)
    GAME_DATA_PROPERTY(bool, IsFighterFusion)

    // --- Counters kept only in the format ----------------------------------------------------------

    GAME_DATA_PROPERTY(std::int32_t, CounterBattleShowADS)
    GAME_DATA_PROPERTY(std::int32_t, CurrentWatchPackAds)
    GAME_DATA_PROPERTY(bool, IsActivePackAds)
    GAME_DATA_PROPERTY(std::int32_t, CounterShowPackAdsOffer)

private:
    // Loading steps.
    void GrantFreeFighters();
    void RepairLastSelectFighters(bool stored);
    void RepairModeDifficult();
    void RepairCharacterLooks();

    // Currency steps shared by gold and diamonds.
    static void AddSaturated(std::int32_t& balance, std::int64_t amount);

    // Reward steps.
    void ClaimCharacter(std::int32_t id, const std::string& location, const std::string& nameSkin);
    void ClaimTimedDamage(std::int32_t minutes);
    void ClaimTimedFullEnergy(std::int32_t minutes);
    void ShowRewardPopup(RewardType rewardType, std::int32_t amount, std::function<void()> callback,
                         const std::string& nameSkin);
    void UnlockAllSkins();

    std::vector<TournamentFighterInfo>& TournamentRound(int round);
    void SetStatusWinTournament(int round, std::int32_t index, bool status);

    SaveGameData mData;
    engine::DateTime mStartDurationLimitAds;
    engine::DateTime mEndDurationLimitAds;
    engine::DateTime mStartDurationDamge;
    engine::DateTime mEndDurationDamge;
    engine::DateTime mStartDurationFullMP;
    engine::DateTime mEndDurationFullMP;
    bool mDataChanged = false;
    engine::DateTime mAdsPromoEndDate;
    bool hasParseAdsPromoDate = false;

    // The watcher of each kind started through the Restart operations.
    engine::RoutineHandle mDamageWatcher;
    engine::RoutineHandle mFullEnergyWatcher;
    engine::RoutineHandle mRemoveAdsWatcher;
};

#undef GAME_DATA_PROPERTY

}  // namespace game
