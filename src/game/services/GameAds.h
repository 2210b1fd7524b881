#pragma once
// The game's advertising component: the one instance of the advertising service, so the service's
// accessor (AdsManager::I()) finds it in the game scene. In this form it keeps the saved record
// "ads" (remove-ads flag, rewarded views, interstitial-for-reward switch, offer-wall credits,
// download time-out) and keeps the remove-ads flag in step with it; loading and showing
// advertisements and the game's advertising rules arrive with the advertising work.
//
//   GameAds::I()->RegisterSaveData();        // the game manager, last of the records
//   AdsManager::I()->PurchaseRemoveAds();    // saved with the next save

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rt/KeyValueMap.h"
#include "engine/rt/Reflect.h"
#include "framework/core/ISaveData.h"
#include "framework/core/SceneSingletonSlot.h"
#include "framework/services/ads/AdsManager.h"

namespace game {

class GameAds : public brume::AdsManager, public brume::ISaveData {
public:
    // Offer-wall currency name to credits received and not yet consumed.
    using OfferwallCreditRewardData = engine::KeyValueMap<std::string, std::int32_t>;

    // The saved record. Field names are the keys of the saved text and their order is its order.
    struct SaveData {
        bool RemoveAds = false;  // never cleared once set
        std::int32_t RewardAdsViewed = 0;
        bool UseInterstitialForReward = false;
        OfferwallCreditRewardData TotalOfferwallCreditRewarded;
        std::int32_t AdsDownloadTimeout = -1;  // seconds; -1 until the remote parameters set one

        ENGINE_REFLECT(RemoveAds, RewardAdsViewed, UseInterstitialForReward, TotalOfferwallCreditRewarded,
                       AdsDownloadTimeout)
    };

    static constexpr const char* kSaveKey = "ads";

    // Designer values.
    bool _UseInterstitialForRewardAd = false;
    std::vector<std::string> OfferwallCreditNames{"Credits"};

    ENGINE_REFLECT(_UseInterstitialForRewardAd, OfferwallCreditNames)

    // The game's own accessor: the GameAds of the loaded scenes, else a new "[@GameAds]".
    static GameAds* I() { return brume::detail::SceneSingletonSlot<GameAds>::Access(); }
    static GameAds* instance() { return I(); }
    static bool IsInstanceValid() { return brume::detail::SceneSingletonSlot<GameAds>::IsValid(); }

    // Removes advertisements for good and marks the record changed.
    void PurchaseRemoveAds() override;

    // --- Save interface.
    std::string GetData() override;
    // Reads the record (empty: a new one, marked changed) and pads the credit map with every
    // offer-wall currency name.
    void SetData(const std::string& text) override;
    void OnAllDataLoaded() override {}
    void RegisterSaveData() override;
    bool DataChanged() const override { return mDataChanged; }
    void SetDataChanged(bool changed) override { mDataChanged = changed; }

    const SaveData& saveData() const { return mSaveData; }

private:
    SaveData mSaveData;
    bool mDataChanged = false;
};

}  // namespace game
