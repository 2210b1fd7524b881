#include "framework/services/ads/AdsManager.h"

namespace brume {

void AdsManager::PurchaseRemoveAds() { mIsAdsRemoved = true; }

}  // namespace brume
