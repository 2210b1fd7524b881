#pragma once
// The advertising service. In this form it keeps only the remove-ads state that rewards and packs
// set; the saved "ads" record, mediation, loading and showing arrive with the advertising work.
//
//   AdsManager::I()->PurchaseRemoveAds();

#include "framework/core/SingletonMono.h"

namespace brume {

class AdsManager : public SingletonMono<AdsManager> {
public:
    // From now on no interstitial shows.
    virtual void PurchaseRemoveAds();
    bool IsAdsRemoved() const { return mIsAdsRemoved; }

private:
    bool mIsAdsRemoved = false;
};

}  // namespace brume
