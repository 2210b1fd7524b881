#pragma once
// The game's purchase rules. In this form it keeps the saved record "gameiap" (the first-purchase,
// double-currency and premium battle-pass flags and the purchase count), the owned-pack list the
// profile's pack rewards read, and the product groups on sale (none until the catalogue exists).
// Purchases, reward grants and the store wrapper arrive with the purchase work.
//
//   GameIAP::I()->RegisterSaveData();   // the game manager, second of the records
//   GameIAP::I()->UpdateOwnedPack();    // once every record is loaded

#include <cstdint>
#include <string>

#include "engine/rt/KeyValueMap.h"
#include "engine/rt/Reflect.h"
#include "framework/core/ISaveData.h"
#include "framework/core/SingletonMono.h"
#include "framework/services/iap/ActivePackageInfo.h"

namespace game {

class GameIAP : public brume::SingletonMono<GameIAP>, public brume::ISaveData {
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
    static constexpr const char* FIRSTTIMEBONUS_Pack = "firsttimebonuspack";
    static constexpr const char* ALLSKIN_Pack = "allskinpack";

    // Pack name to whether it counts as owned.
    engine::KeyValueMap<std::string, bool> IAPPackOwnedList;
    // Product-group name to the group.
    engine::KeyValueMap<std::string, brume::ActivePackageInfo> mActivePackages;
    SaveData mSaveData;

    bool BattlePassOffer() const { return mSaveData.BattlePassOffer; }
    // Marks the premium battle pass bought (by advertisements when from_ads).
    void ExternalPurchaseBattlePass(bool from_ads);
    // Recomputes, for every product group on sale, whether its pack counts as owned: the first-time
    // pack once it was taken, the all-skins pack while every skin is owned. Other packs count as not
    // owned until the catalogue tells consumable from non-consumable products.
    void UpdateOwnedPack();

    // --- Save interface.
    std::string GetData() override;
    // Reads the record; the empty text gives a new record with the defaults.
    void SetData(const std::string& text) override;
    void OnAllDataLoaded() override {}
    void RegisterSaveData() override;
    bool DataChanged() const override { return mDataChanged; }
    void SetDataChanged(bool changed) override { mDataChanged = changed; }

private:
    bool mDataChanged = false;
};

}  // namespace game
