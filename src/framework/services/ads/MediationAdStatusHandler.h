#pragma once
// The readiness record of one unit of the ad-mediation SDK: an interstitial or a rewarded video is
// ready when the SDK says so; a banner is ready only by its own load results.

#include "framework/services/ads/AdStatusHandler.h"

namespace brume::Ads {

class MediationAdStatusHandler : public AdStatusHandler {
public:
    using AdStatusHandler::AdStatusHandler;

    bool BannerAdAvailable() override { return _Available; }
    bool InterstitialAdAvailable() override;
    bool RewardAdAvailable() override;
};

}  // namespace brume::Ads
