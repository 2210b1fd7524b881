#pragma once
// The game's purchase rules over the purchase service: the names of the game's packs and rewards,
// what each bought reward grants, which packs count as owned, the purchase count and the saved
// record "gameiap" (the first-purchase, double-currency and premium battle-pass flags), and the
// discounts and former prices the shop shows. Currencies ("gold", "diamond") are granted by the
// screen that started the purchase, in its result callback.
//
//   GameIAP::I()->RegisterSaveData();   // the game manager, second of the records
//   GameIAP::I()->UpdateOwnedPack();    // once every record is loaded
//   GameIAP::I()->PurchaseItem(GameIAP::GoldPack01, OnResult, UIIdentifier);

#include <cstdint>
#include <mutex>
#include <string>

#include "engine/rt/KeyValueMap.h"
#include "engine/rt/Reflect.h"
#include "framework/core/ISaveData.h"
#include "framework/core/SceneSingletonSlot.h"
#include "framework/services/iap/IAPManager.h"

namespace game {

class GameIAP : public brume::IAPManager, public brume::ISaveData {
public:
    // The saved record. Field names are the keys of the saved text and their order is its order.
    struct SaveData {
        bool FirstPurchaseBonus = true;
        bool DoubleGold = false;
        bool DoubleGold2Hrs = false;
        bool DoubleDiamond = false;
        bool DoubleDiamond2Hrs = false;
        bool RemoveAdsOffer = false;
        bool BattlePassOffer = false;   // the premium battle pass is owned
        std::int32_t PurchaseTime = 0;  // purchases of packs that were not owned at the time

        ENGINE_REFLECT(FirstPurchaseBonus, DoubleGold, DoubleGold2Hrs, DoubleDiamond, DoubleDiamond2Hrs,
                       RemoveAdsOffer, BattlePassOffer, PurchaseTime)
    };

    static constexpr const char* kSaveKey = "gameiap";

    // Pack names.
    static constexpr const char* UNIVERSE_Pack = "universalpack";
    static constexpr const char* ALLSKIN_Pack = "allskinpack";
    static constexpr const char* FIRSTTIMEBONUS_Pack = "firsttimebonuspack";
    static constexpr const char* STARTER_Pack = "starterpack";
    static constexpr const char* REVENGER_Pack = "revengerpack";
    static constexpr const char* DC_Pack = "superdcpack";
    static constexpr const char* BATTLE_PASS_Pack = "battlepass";
    static constexpr const char* GoldPack01 = "goldpack1";
    static constexpr const char* GoldPack02 = "goldpack2";
    static constexpr const char* GoldPack03 = "goldpack3";
    static constexpr const char* DiamondPack01 = "diamondpack1";
    static constexpr const char* DiamondPack02 = "diamondpack2";
    static constexpr const char* RemoveAdsPack = "removeads";
    static constexpr const char* BoosterPack = "boosterpack";
    static constexpr const char* x2GoldPack = "x2gold";
    static constexpr const char* x2DiamondPack = "x2diamond";
    static constexpr const char* FirstPurchasePack = "1st";

    // Reward names.
    static constexpr const char* Reward_Universal = "universalpack";
    static constexpr const char* Reward_Character = "character";
    static constexpr const char* Reward_AllSkin = "allskin";
    static constexpr const char* Reward_RemoveAds = "removeads";
    static constexpr const char* Reward_DoubleGold = "doublegold";
    static constexpr const char* Reward_DoubleDiamond = "doublediamond";
    static constexpr const char* Reward_BattlePass = "battlepass";
    static constexpr const char* Reward_Gold = "gold";
    static constexpr const char* Reward_Diamond = "diamond";
    static constexpr const char* Reward_Dice = "dice";
    static constexpr const char* Reward_BoosterPack = "boosterpack";
    static constexpr const char* Reward_SingleFighter = "singlefighter";

    // Seconds after creation before the owned packs are worked out once more.
    static constexpr float kOwnedPackDelaySeconds = 3.0f;

    // The GameIAP of the loaded scenes, else a new "[@GameIAP]".
    static GameIAP* I() { return brume::detail::SceneSingletonSlot<GameIAP>::Access(); }
    static GameIAP* instance() { return I(); }
    static bool IsInstanceValid() { return brume::detail::SceneSingletonSlot<GameIAP>::IsValid(); }

    // Set at each purchase: it was the first purchase of a gold or diamond pack.
    bool DoubleCurrency = false;
    // Single-fighter pack groups and their offers by fighter id; nothing in the game fills them.
    engine::KeyValueMap<std::int32_t, brume::ActivePackageInfo> SingleCharPacks;
    engine::KeyValueMap<std::int32_t, brume::ActivePackageInfo> OfferSingleCharPacks;
    // Pack name to whether it counts as owned.
    engine::KeyValueMap<std::string, bool> IAPPackOwnedList;
    SaveData mSaveData;

    const brume::ActivePackageInfo* GetSingleCharPack(std::int32_t id) const {
        return SingleCharPacks.Find(id);
    }
    const brume::ActivePackageInfo* GetOfferSingleCharPack(std::int32_t id) const {
        return OfferSingleCharPacks.Find(id);
    }

    // Recomputes, for every product group on sale, whether its pack counts as owned: the first-time
    // pack once it was taken, the all-skins pack while every skin is owned, and a non-consumable pack
    // whose every reward other than gold, diamonds and dice is already held.
    void UpdateOwnedPack();
    // Whether a non-currency reward is already held.
    bool IsRewardClaimed(const std::string& rewardName, std::int32_t rewardValue);
    // The discount the shop shows, in percent.
    std::int32_t GetPackPercentOff(const std::string& packName);
    // The former price the shop shows: the price raised by the discount, cut to whole cents.
    float GetFakePrice(const std::string& packName);

    // Marks the premium battle pass bought and reports it the first time, when bought by
    // advertisements or by a purchase made from a screen.
    void ExternalPurchaseBattlePass(bool from_ads);
    void ExternalPurchaseDoubleGold();
    void ExternalPurchaseDoubleDiamond();
    bool BattlePassOffer() const { return mSaveData.BattlePassOffer; }
    bool IsDoubleGold() const { return mSaveData.DoubleGold; }
    bool IsDoubleDiamond() const { return mSaveData.DoubleDiamond; }
    bool IsDoubleGold2Hrs() const { return mSaveData.DoubleGold2Hrs; }
    bool IsDoubleDiamond2Hrs() const { return mSaveData.DoubleDiamond2Hrs; }
    bool FirstPurchaseBonus() const { return mSaveData.FirstPurchaseBonus; }

    void HandleReward(const std::string& rewardName, std::int32_t rewardAmount) override;
    bool CanRestoreReward(const std::string& rewardName) override;

    // --- Save interface.
    std::string GetData() override;
    // Reads the record; the empty text gives a new record with the defaults.
    void SetData(const std::string& text) override;
    // From now on the store's results are handled: a restore the store delivers at start-up waits
    // for the saved profile, which it would otherwise be granted to (and saved over) before loading.
    void OnAllDataLoaded() override { mRecordsLoaded = true; }
    void RegisterSaveData() override;
    bool DataChanged() const override { return mDataChanged; }
    void SetDataChanged(bool changed) override { mDataChanged = changed; }

protected:
    void Awake() override;
    bool CanHandlePurchases() const override { return mRecordsLoaded; }
    void OnIAPPackRefreshed() override;
    void OnPurchaseSucceededEvent(const std::string& packageId, const std::string& receipt,
                                  bool validated) override;
    void TrackPurchase(const std::string& packageId, const std::string& receipt, bool validated,
                       const std::string& location) override;

private:
    bool mDataChanged = false;
    bool mRecordsLoaded = false;
    // Whether the group of the purchase being handled counted as owned before its rewards were
    // granted; a purchase is reported only when it did not.
    bool mOwnedBeforeGrant = false;
    // Held while the owned packs are worked out over the current products.
    std::mutex mCurrentPackagesLock;
    engine::KeyValueMap<std::string, std::int32_t> _PackPercentOff;
};

}  // namespace game
