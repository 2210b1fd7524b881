#include "game/services/GameAds.h"

#include "engine/io/Log.h"
#include "engine/io/RecordJson.h"
#include "framework/core/SaveGameManager.h"

namespace game {

void GameAds::PurchaseRemoveAds() {
    brume::AdsManager::PurchaseRemoveAds();
    mSaveData.RemoveAds = true;
    mDataChanged = true;
}

std::string GameAds::GetData() { return engine::ToJson(mSaveData); }

void GameAds::SetData(const std::string& text) {
    mSaveData = SaveData{};
    if (text.empty()) {
        mSaveData.UseInterstitialForReward = _UseInterstitialForRewardAd;
        mDataChanged = true;
    } else {
        if (!engine::FromJson(text, mSaveData, kSaveKey)) {
            engine::Log::Warning("GameAds: the saved advertising record is not readable; starting afresh");
            mSaveData.UseInterstitialForReward = _UseInterstitialForRewardAd;
            mDataChanged = true;
        }
        _UseInterstitialForRewardAd = mSaveData.UseInterstitialForReward;
    }
    for (const std::string& name : OfferwallCreditNames) {
        if (!mSaveData.TotalOfferwallCreditRewarded.Contains(name))
            mSaveData.TotalOfferwallCreditRewarded.Set(name, 0);
    }
    // The service keeps its own flag; a record saved with advertisements removed removes them again.
    if (mSaveData.RemoveAds) brume::AdsManager::PurchaseRemoveAds();
}

void GameAds::RegisterSaveData() { brume::SaveGameManager::I()->RegisterMandatoryData(kSaveKey, this); }

}  // namespace game
