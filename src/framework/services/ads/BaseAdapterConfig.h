#pragma once
// The advertising settings asset that the framework configuration points at: per platform, the
// advertising-unit identifiers of each kind (';'-separated, the first being the kind's default unit),
// the mediation SDK key and the placement lists (';'-separated items alternating placement name and
// unit identifier). This build reads the Android settings.
//
// In this form it holds what the advertising service and the least adapter read; the loaders'
// retry interval and time-out arrive with the ad loading core.

#include <string>

#include "engine/res/Asset.h"
#include "engine/rt/Reflect.h"

namespace brume::Ads {

class BaseAdapterConfig : public engine::Asset {
public:
    struct PlatformConfig {
        std::string BannerlId;
        std::string InterstitialId;
        std::string RewardedVideoId;
        std::string InterstitialRewardedId;
        std::string OfferWallId;
        // A deployment setting: the sample content carries none.
        std::string MediationSdkKey;
        std::string BannerAdPlacementConfig;
        std::string InterstitialAdPlacementConfig;
        std::string RewardAdPlacementConfig;
        std::string OfferWallPlacementConfig;
        std::string InterstitialRewardedPlacementConfig;

        ENGINE_REFLECT(BannerlId, InterstitialId, RewardedVideoId, InterstitialRewardedId, OfferWallId,
                       MediationSdkKey, BannerAdPlacementConfig, InterstitialAdPlacementConfig,
                       RewardAdPlacementConfig, OfferWallPlacementConfig, InterstitialRewardedPlacementConfig)
    };

    PlatformConfig Android;

    ENGINE_REFLECT(Android)

    const PlatformConfig& Platform() const { return Android; }
};

}  // namespace brume::Ads
