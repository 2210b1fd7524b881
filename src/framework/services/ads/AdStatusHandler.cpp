/*
 * Caches one unit's readiness: IsAvailable asks the question for the unit's kind when the cached
 * answer is old enough, and OnAdAvailabilityUpdate stores a changed answer with its time.
 */
#include "framework/services/ads/AdStatusHandler.h"

#include "engine/time/Time.h"

namespace brume::Ads {
namespace {

// Seconds between two questions to the platform.
constexpr float kRecheckWhileReady = 5.0f;
constexpr float kRecheckWhileNotReady = 1.0f;

float Now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

bool AdStatusHandler::AskPlatform() {
    switch (_Type) {
        case AdsType::Banner:
            return BannerAdAvailable();
        case AdsType::Interstitial:
            return InterstitialAdAvailable();
        case AdsType::RewardedVideo:
            return RewardAdAvailable();
        case AdsType::InterstitialRewardedVideo:
            return InterstitialRewardAdAvailable();
        case AdsType::OfferWall:
            return OfferWallAvailable();
        case AdsType::NUM:
            break;
    }
    return _Available;
}

bool AdStatusHandler::IsAvailable(float safeTime) {
    const float now = Now();
    const float interval = _Available ? kRecheckWhileReady : kRecheckWhileNotReady;
    // The first question comes once game time passes 0, since -1 + 1 < now; a ready unit checked
    // at 10 is asked after 15.
    if (mLastCheckTime + interval < now) {
        const bool answer = AskPlatform();
        // An unchanged answer moves only the check time; restamping a ready unit here would keep
        // `safeTime` from ever running out.
        if (answer != _Available) {
            OnAdAvailabilityUpdate(answer);
        } else {
            mLastCheckTime = now;
        }
    }
    return _Available && now >= mAdAvailableTime + safeTime;
}

void AdStatusHandler::OnAdAvailabilityUpdate(bool result) {
    const float now = Now();
    mLastCheckTime = now;
    _Available = result;
    mAdAvailableTime = result ? now : MaxAvailableTime;
}

// Stamps even an unchanged answer, so a unit that stays ready starts its `safeTime` again.
void AdStatusHandler::ForceCheckAvailable() { OnAdAvailabilityUpdate(AskPlatform()); }

}  // namespace brume::Ads
