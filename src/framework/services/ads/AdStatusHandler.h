#pragma once
// The readiness record of one advertising unit: whether it is known ready and since when, asking
// the platform again at most every second while it is not ready and every 5 seconds while it is.
// Times are game time (the engine's scaled time since start, in seconds). The per-kind questions
// answer false here; the adapter's own record asks its SDK.

#include <limits>
#include <string>

#include "framework/services/ads/AdsType.h"

namespace brume::Ads {

class AdStatusHandler {
public:
    // The game time of a unit that is not ready.
    static constexpr float MaxAvailableTime = std::numeric_limits<float>::max();

    AdStatusHandler(AdsType type, std::string id) : _Type(type), _Id(std::move(id)) {}
    virtual ~AdStatusHandler() = default;
    AdStatusHandler(const AdStatusHandler&) = delete;
    AdStatusHandler& operator=(const AdStatusHandler&) = delete;

    // Known ready for at least `safeTime` seconds (the platform asked again when it is due).
    virtual bool IsAvailable(float safeTime);
    virtual bool BannerAdAvailable() { return false; }
    virtual bool InterstitialAdAvailable() { return false; }
    virtual bool RewardAdAvailable() { return false; }
    virtual bool InterstitialRewardAdAvailable() { return false; }
    virtual bool OfferWallAvailable() { return false; }
    // Takes a new readiness: ready from now, or not ready.
    virtual void OnAdAvailabilityUpdate(bool result);
    // Asks the platform at once and takes its answer.
    void ForceCheckAvailable();

    AdsType _Type;
    std::string _Id;
    bool _Available = false;
    float mLastCheckTime = -1.0f;
    float mAdAvailableTime = MaxAvailableTime;

private:
    // The platform's answer for this unit's kind; kinds past the offer wall keep the known value.
    bool AskPlatform();
};

}  // namespace brume::Ads
