#pragma once
// The advertising adapter over the ad-mediation SDK. The advertising service creates it on a child
// object and asks it; the game never calls it directly. It starts the SDK with the configured key,
// turns the loaders' requests into SDK loads, answers readiness from the SDK, shows banners,
// interstitials and rewarded videos, and turns the SDK's notices into load results, show results,
// analytics reports and the full-screen state. It has no interstitial-rewarded advertisement and
// no offer wall.
//
// During a full-screen advertisement the listener volume is 0. A show that is neither displayed
// nor refused ends with false after 7 seconds of real time and more than 90 frames (its watchdog);
// the displayed, hidden and display-failed notices stop the watchdog of their show. A rewarded
// video closed before its reward waits up to a second of real time for a late one.

#include <string>

#include "engine/routine/Routine.h"
#include "engine/sdk/AdMediation.h"
#include "framework/services/ads/BaseAdsAdapter.h"

namespace brume::Ads {

class MediationAdapter : public BaseAdsAdapter {
public:
    static constexpr double kRewardWaitSeconds = 1.0;
    static constexpr double kRewardWaitStep = 0.03;
    // The watchdog waits this many steps of real time, then for more than kWatchdogFrames frames.
    static constexpr int kWatchdogSteps = 14;
    static constexpr double kWatchdogStep = 0.5;
    static constexpr long long kWatchdogFrames = 90;

    // Stores the settings and starts the SDK; once the SDK reports it is initialised the units are
    // built and the adapter counts as initialised.
    void Init(const AdapterParameters& parameters) override;
    void SetBannerPosition(BannerPosition position) override { mBannerPosition = position; }
    void ShowAdsBanner() override;
    void HideAdsBanner() override;
    bool ShowAdsInterstitial(ResultCallback callback, const std::string& adId) override;
    bool ShowAdsReward(ResultCallback callback, const std::string& adId) override;
    HandlerPtr CreateAdHandler(AdsType type, const std::string& id) override;
    void DownloadAd(const HandlerPtr& ad) override;
    void SetCustomUserId(const std::string& userId) override;

    void SetMute(bool mute);
    static engine::AdBannerPosition AdapterBannerPosition(BannerPosition position);

    bool isMuted() const { return mIsMuted; }

protected:
    void OnDestroy() override;

private:
    void OnSdkInitialized(const AdapterParameters& parameters);
    void OnLoadResult(AdsType type, const std::string& unit, bool loaded, const std::string& code);
    void OnInterstitialDisplayed();
    void OnInterstitialHidden();
    void OnInterstitialDisplayFailed();
    void OnRewardedDisplayed();
    void OnRewardedHidden();
    void OnRewardedDisplayFailed();
    void OnRevenuePaid(AdsType type, const engine::AdInfo* info);
    // The chosen unit is no longer ready, and no longer chosen.
    void ReleaseChosenUnit();
    void StopWatchdog(AdsType type);
    engine::Routine CRWaitForReward();
    engine::Routine CRAdsTimeoutThread(AdsType type);

    bool mIsMuted = false;
    engine::RoutineHandle mAdsInterstitialTimeoutThread;
    bool mHaveRewarded = false;
    engine::RoutineHandle mDelayRewardCheckThread;
    engine::RoutineHandle mAdsRewardTimeoutThread;
};

}  // namespace brume::Ads
