#pragma once
// The kinds of advertisement, and where a banner sits. NUM is the number of kinds (the size of
// per-kind arrays) and, given to a loader, means every kind. A kind's name, upper-cased, is part of
// the advertising event names.

#include <string>

#include "engine/rt/EnumName.h"

namespace brume {

enum class AdsType : int {
    Banner = 0,
    Interstitial = 1,
    RewardedVideo = 2,
    InterstitialRewardedVideo = 3,
    OfferWall = 4,
    NUM = 5
};

enum class BannerPosition : int {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

inline constexpr engine::EnumNameEntry<AdsType> kAdsTypeNames[] = {
    {AdsType::Banner, "Banner"},
    {AdsType::Interstitial, "Interstitial"},
    {AdsType::RewardedVideo, "RewardedVideo"},
    {AdsType::InterstitialRewardedVideo, "InterstitialRewardedVideo"},
    {AdsType::OfferWall, "OfferWall"},
    {AdsType::NUM, "NUM"},
};

// "Banner", "RewardedVideo", ...; a value outside the enum as its number.
inline std::string ToString(AdsType type) { return engine::EnumName(type, kAdsTypeNames); }

}  // namespace brume
