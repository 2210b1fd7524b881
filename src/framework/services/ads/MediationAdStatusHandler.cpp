/*
 * Asks the mediation SDK on each call whether this unit's identifier is ready, and keeps no answer
 * here.
 */
#include "framework/services/ads/MediationAdStatusHandler.h"

#include "engine/sdk/Sdk.h"

namespace brume::Ads {

bool MediationAdStatusHandler::InterstitialAdAvailable() {
    return engine::Sdk::Current().adMediation().IsInterstitialReady(_Id);
}

bool MediationAdStatusHandler::RewardAdAvailable() {
    return engine::Sdk::Current().adMediation().IsRewardedReady(_Id);
}

}  // namespace brume::Ads
