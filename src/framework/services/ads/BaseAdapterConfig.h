#pragma once
// The advertising settings asset that the framework configuration points at: the loaders' retry
// interval and download time-out and, per platform, the advertising-unit identifiers of each kind
// (';'-separated, the first being the kind's default unit), the mediation SDK key and the
// placement lists (';'-separated items alternating placement name and unit identifier). This build
// reads the Android settings; the identifiers of other networks are kept for the designers only.

#include <string>

#include "engine/res/Asset.h"
#include "engine/rt/Reflect.h"

namespace brume::Ads {

class BaseAdapterConfig : public engine::Asset {
public:
    struct PlatformConfig {
        bool LoadMultipleAds = true;
        std::string AppId;
        std::string BannerlId;
        std::string InterstitialId;
        std::string RewardedVideoId;
        std::string InterstitialRewardedId;
        std::string OfferWallId;
        std::string LegacyNetworkAppKey;
        // A deployment setting: the sample content carries none.
        std::string MediationSdkKey;
        std::string ThirdNetworkAppId;
        std::string ThirdNetworkAppKey;
        std::string BannerAdPlacementConfig;
        std::string InterstitialAdPlacementConfig;
        std::string RewardAdPlacementConfig;
        std::string OfferWallPlacementConfig;
        std::string InterstitialRewardedPlacementConfig;

        ENGINE_REFLECT(LoadMultipleAds, AppId, BannerlId, InterstitialId, RewardedVideoId,
                       InterstitialRewardedId, OfferWallId, LegacyNetworkAppKey, MediationSdkKey,
                       ThirdNetworkAppId, ThirdNetworkAppKey, BannerAdPlacementConfig,
                       InterstitialAdPlacementConfig, RewardAdPlacementConfig, OfferWallPlacementConfig,
                       InterstitialRewardedPlacementConfig)
    };

    // Seconds: the base pause after a failed download, and the download time-out used while no
    // remote time-out above 30 s is saved.
    float AdsErrorRetryInterval = 3.0f;
    float AdsDownloadTimeout = 30.0f;
    PlatformConfig Android;
    PlatformConfig iOS;
    PlatformConfig instanceGame;

    ENGINE_REFLECT(AdsErrorRetryInterval, AdsDownloadTimeout, Android, iOS, instanceGame)

    const PlatformConfig& Platform() const { return Android; }
    float GetErrorRetryInterval() const { return AdsErrorRetryInterval; }
    float GetDownloadTimeout() const { return AdsDownloadTimeout; }
};

// The settings asset of an earlier mediation network, kept for its designers: the path of the
// network's object, which nothing reads.
class LegacyAdapterConfig : public BaseAdapterConfig {
public:
    std::string LegacyAdapterObject;

    ENGINE_REFLECT_DERIVED(BaseAdapterConfig, LegacyAdapterObject)
};

}  // namespace brume::Ads
