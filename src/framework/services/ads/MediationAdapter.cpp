/*
 * Connects the mediation SDK to the base adapter's loaders and runs the banner and full-screen
 * shows. Init registers a listener and starts the SDK, and the units are built only when the SDK
 * reports that it is ready. Load results go back to the base through OnLoadResult. A full-screen
 * show stores its callback and unit, starts a watchdog and calls the SDK; the displayed, hidden or
 * display-failed notice, or the watchdog, then carries it on. The chosen unit and the showing flag
 * together hold the loaders back meanwhile.
 */
#include "framework/services/ads/MediationAdapter.h"

#include <utility>

#include "engine/media/AudioRecorder.h"
#include "engine/sdk/Sdk.h"
#include "engine/time/Time.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/ads/MediationAdStatusHandler.h"
#include "framework/services/analytics/TrackingManager.h"

namespace brume::Ads {
namespace {

engine::AdMediation& Sdk() { return engine::Sdk::Current().adMediation(); }

AdsType KindOf(engine::AdFormat format) {
    switch (format) {
        case engine::AdFormat::Banner:
            return AdsType::Banner;
        case engine::AdFormat::Interstitial:
            return AdsType::Interstitial;
        case engine::AdFormat::Rewarded:
            return AdsType::RewardedVideo;
    }
    // NUM marks a format without a kind; OnLoadResult and OnRevenuePaid drop it.
    return AdsType::NUM;
}

constexpr const char* kRevenueCurrency = "USD";

}  // namespace

engine::AdBannerPosition MediationAdapter::AdapterBannerPosition(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top:
            return engine::AdBannerPosition::TopCenter;
        case BannerPosition::TopLeft:
            return engine::AdBannerPosition::TopLeft;
        case BannerPosition::TopRight:
            return engine::AdBannerPosition::TopRight;
        case BannerPosition::BottomLeft:
            return engine::AdBannerPosition::BottomLeft;
        case BannerPosition::BottomRight:
            return engine::AdBannerPosition::BottomRight;
        // Center has no match of its own here and is placed like Bottom.
        case BannerPosition::Bottom:
        case BannerPosition::Center:
            break;
    }
    return engine::AdBannerPosition::BottomCenter;
}

// --- Start-up ---------------------------------------------------------------------------------------

void MediationAdapter::Init(const AdapterParameters& parameters) {
    // Stored at once rather than when the SDK is ready, because the SDK key is read from the
    // settings below.
    mConfig = parameters.config;
    mService = parameters.service;
    const engine::Ref<MediationAdapter> self(this);
    // Notices for an adapter that is gone are dropped.
    auto with = [self](auto action) {
        // The adapter goes in front of whatever the SDK passes, so one wrapper fits notices with
        // different arguments.
        return [self, action](auto&&... args) {
            if (MediationAdapter* adapter = self.get()) action(*adapter, args...);
        };
    };
    engine::AdMediationListener listener;
    listener.onLoaded = with([](MediationAdapter& a, engine::AdFormat format, const std::string& unit) {
        a.OnLoadResult(KindOf(format), unit, true, {});
    });
    listener.onLoadFailed =
        with([](MediationAdapter& a, engine::AdFormat format, const std::string& unit,
                const std::string& code) { a.OnLoadResult(KindOf(format), unit, false, code); });
    // Banner notices are ignored here: only the two full-screen formats drive the show state.
    listener.onDisplayed = with([](MediationAdapter& a, engine::AdFormat format, const std::string&) {
        if (format == engine::AdFormat::Interstitial) a.OnInterstitialDisplayed();
        if (format == engine::AdFormat::Rewarded) a.OnRewardedDisplayed();
    });
    listener.onDisplayFailed = with([](MediationAdapter& a, engine::AdFormat format, const std::string&) {
        if (format == engine::AdFormat::Interstitial) a.OnInterstitialDisplayFailed();
        if (format == engine::AdFormat::Rewarded) a.OnRewardedDisplayFailed();
    });
    listener.onHidden = with([](MediationAdapter& a, engine::AdFormat format, const std::string&) {
        if (format == engine::AdFormat::Interstitial) a.OnInterstitialHidden();
        if (format == engine::AdFormat::Rewarded) a.OnRewardedHidden();
    });
    listener.onClicked = with([](MediationAdapter&, engine::AdFormat format, const std::string&) {
        TrackingManager::I()->TrackAdsClick(KindOf(format));
    });
    listener.onRevenuePaid = with([](MediationAdapter& a, engine::AdFormat format, const std::string&,
                                     const engine::AdInfo* info) { a.OnRevenuePaid(KindOf(format), info); });
    // Only notes the reward. The result goes out from OnRewardedHidden or CRWaitForReward, since
    // the reward may arrive before or after the advertisement closes.
    listener.onRewardReceived = with([](MediationAdapter& a, const std::string&) { a.mHaveRewarded = true; });
    // The listener is in place before the SDK starts, so no early notice is missed.
    Sdk().SetListener(std::move(listener));
    Sdk().SetSdkKey(mConfig ? mConfig->Platform().MediationSdkKey : std::string());
    // The parameters are captured by copy, as the SDK may finish after Init has returned.
    Sdk().Initialize([self, parameters] {
        if (MediationAdapter* adapter = self.get()) adapter->OnSdkInitialized(parameters);
    });
}

void MediationAdapter::OnSdkInitialized(const AdapterParameters& parameters) {
    // Applies a mute chosen while the SDK was still starting, before any unit is built or loaded.
    Sdk().SetMuted(mIsMuted);
    BaseAdsAdapter::Init(parameters);
}

// An empty listener replaces the handlers that refer to this adapter.
void MediationAdapter::OnDestroy() { Sdk().SetListener({}); }

void MediationAdapter::SetCustomUserId(const std::string& userId) { Sdk().SetUserId(userId); }

void MediationAdapter::SetMute(bool mute) {
    mIsMuted = mute;
    Sdk().SetMuted(mute);
}

// UpdateDownloadList creates its units through this override, so the base's lists hold records
// that ask the SDK about readiness.
BaseAdsAdapter::HandlerPtr MediationAdapter::CreateAdHandler(AdsType type, const std::string& id) {
    return std::make_shared<MediationAdStatusHandler>(type, id);
}

// --- Loading ----------------------------------------------------------------------------------------

void MediationAdapter::DownloadAd(const HandlerPtr& ad) {
    // The base call comes first because it fills the kind's slot; a result delivered inside the
    // load call would otherwise find no current download.
    BaseAdsAdapter::DownloadAd(ad);
    switch (ad->_Type) {
        case AdsType::RewardedVideo:
            Sdk().LoadRewarded(ad->_Id);
            return;
        case AdsType::Interstitial:
            Sdk().LoadInterstitial(ad->_Id);
            return;
        case AdsType::Banner:
            Sdk().CreateBanner(ad->_Id, AdapterBannerPosition(mBannerPosition));
            return;
        default:
            // No request: only the loader's time-out ends this download.
            return;
    }
}

void MediationAdapter::OnLoadResult(AdsType type, const std::string& unit, bool loaded,
                                    const std::string& code) {
    if (type >= AdsType::NUM) return;
    // This refers to the slot itself, which AdDownloadCallback empties, so it must not be read
    // after that call.
    const HandlerPtr& current = GetCurrentDownload(type);
    if (current && current->_Id == unit) {
        AdDownloadCallback(type, loaded, code);
    } else if (const HandlerPtr other = FindHandler(unit)) {
        other->OnAdAvailabilityUpdate(loaded);
        ForceFreeCurrentDownload(type);
    }
    if (type != AdsType::Banner) return;
    // Each banner result applies the wanted visibility again, which is how a banner requested
    // before it had loaded finally appears.
    if (mBannerAdVisibility) {
        ShowAdsBanner();
    } else {
        HideAdsBanner();
    }
}

// --- Banners ----------------------------------------------------------------------------------------

void MediationAdapter::ShowAdsBanner() {
    // The wish is recorded even when nothing can be shown yet. Only the first default banner is
    // ever shown, and the event is raised only if it has loaded.
    mBannerAdVisibility = true;
    const auto& banners = DefaultList(AdsType::Banner);
    if (banners.empty() || !banners.front()->_Available) return;
    Sdk().ShowBanner(banners.front()->_Id);
    AdsManager::EventOnBannerAdsChanged.Invoke(true);
}

void MediationAdapter::HideAdsBanner() {
    mBannerAdVisibility = false;
    // Raised even when no banner unit exists.
    AdsManager::EventOnBannerAdsChanged.Invoke(false);
    const auto& banners = DefaultList(AdsType::Banner);
    if (!banners.empty()) Sdk().HideBanner(banners.front()->_Id);
}

// --- Full-screen shows ------------------------------------------------------------------------------

bool MediationAdapter::ShowAdsInterstitial(ResultCallback callback, const std::string& adId) {
    // This check passes under the same conditions ChooseUnit uses, so the unit chosen below is not
    // null. On false the new callback is neither stored nor called, and an earlier one stays.
    if (!IsInterstitialAdAvailable(adId)) return false;
    mInterstitialAdCallback = {std::move(callback)};
    // From here FullscreenAdShowing() is true, so loaders start no request even before the
    // advertisement appears.
    mCurrentFullscreenAd = ChooseUnit(AdsType::Interstitial, adId);
    // The watchdog is renewed before the SDK call; if it were started afterwards, a displayed
    // notice arriving inside that call would have nothing to stop, and the watchdog would later
    // fail a running show.
    StopWatchdog(AdsType::Interstitial);
    mAdsInterstitialTimeoutThread = StartCoroutine(CRAdsTimeoutThread(AdsType::Interstitial));
    Sdk().ShowInterstitial(mCurrentFullscreenAd->_Id);
    return true;
}

bool MediationAdapter::ShowAdsReward(ResultCallback callback, const std::string& adId) {
    if (!IsRewardAdAvailable(adId)) return false;
    mRewardAdCallback = {std::move(callback)};
    mCurrentFullscreenAd = ChooseUnit(AdsType::RewardedVideo, adId);
    // Clears a reward left from an earlier show, which would otherwise count for this one.
    mHaveRewarded = false;
    StopWatchdog(AdsType::RewardedVideo);
    mAdsRewardTimeoutThread = StartCoroutine(CRAdsTimeoutThread(AdsType::RewardedVideo));
    Sdk().ShowRewarded(mCurrentFullscreenAd->_Id);
    return true;
}

void MediationAdapter::ReleaseChosenUnit() {
    // A shown or failed unit is marked not ready so that the loaders can request it again.
    if (mCurrentFullscreenAd) mCurrentFullscreenAd->OnAdAvailabilityUpdate(false);
    mCurrentFullscreenAd = nullptr;
}

void MediationAdapter::StopWatchdog(AdsType type) {
    engine::RoutineHandle& watchdog =
        type == AdsType::RewardedVideo ? mAdsRewardTimeoutThread : mAdsInterstitialTimeoutThread;
    // Emptying the handle makes a second stop do nothing. Kinds other than rewarded video use the
    // interstitial handle.
    if (watchdog) StopCoroutine(watchdog);
    watchdog = {};
}

void MediationAdapter::OnInterstitialDisplayed() {
    engine::AudioListener::SetVolume(0.0f);
    // Once on screen, the advertisement may stay as long as the player likes, so the time limit
    // ends here.
    StopWatchdog(AdsType::Interstitial);
    mFullScreenAdShowing = true;
    AdsManager::EventOnFullScreenAdsShown.Invoke();
}

// The result runs while the advertisement still counts as full screen.
void MediationAdapter::OnInterstitialHidden() {
    StopWatchdog(AdsType::Interstitial);
    engine::AudioListener::SetVolume(1.0f);
    // Closing an interstitial is enough for success, as there is no reward to wait for.
    Deliver(AdsType::Interstitial, true);
    ReleaseChosenUnit();
    mFullScreenAdShowing = false;
}

// Also called by the watchdog, so it must work when no displayed notice came; setting the volume
// back to 1 is then simply repeated.
void MediationAdapter::OnInterstitialDisplayFailed() {
    StopWatchdog(AdsType::Interstitial);
    engine::AudioListener::SetVolume(1.0f);
    Deliver(AdsType::Interstitial, false);
    ReleaseChosenUnit();
    mFullScreenAdShowing = false;
}

void MediationAdapter::OnRewardedDisplayed() {
    engine::AudioListener::SetVolume(0.0f);
    mHaveRewarded = false;
    StopWatchdog(AdsType::RewardedVideo);
    mFullScreenAdShowing = true;
    AdsManager::EventOnFullScreenAdsShown.Invoke();
}

// With the reward in, the result comes after the full-screen state is cleared; without it, the
// reward wait keeps the state until it ends.
void MediationAdapter::OnRewardedHidden() {
    StopWatchdog(AdsType::RewardedVideo);
    engine::AudioListener::SetVolume(1.0f);
    ReleaseChosenUnit();
    if (mHaveRewarded) {
        mFullScreenAdShowing = false;
        Deliver(AdsType::RewardedVideo, true);
        mHaveRewarded = false;
        return;
    }
    // A wait left from an earlier show is stopped, so that only one routine can deliver the
    // result.
    if (mDelayRewardCheckThread) StopCoroutine(mDelayRewardCheckThread);
    mDelayRewardCheckThread = StartCoroutine(CRWaitForReward());
}

void MediationAdapter::OnRewardedDisplayFailed() {
    StopWatchdog(AdsType::RewardedVideo);
    engine::AudioListener::SetVolume(1.0f);
    Deliver(AdsType::RewardedVideo, false);
    if (mCurrentFullscreenAd) mCurrentFullscreenAd->OnAdAvailabilityUpdate(false);
    mFullScreenAdShowing = false;
    mCurrentFullscreenAd = nullptr;
}

void MediationAdapter::OnRevenuePaid(AdsType type, const engine::AdInfo* info) {
    if (info == nullptr || type >= AdsType::NUM) return;
    TrackAdRevenue(type, info->revenue, info->networkName, kRevenueCurrency);
}

// Waits in real time, so a pause of game time does not hold it. The reward is looked at after each
// step, and the wait ends at the first step that finds it or uses up the limit, in which case the
// result is false.
engine::Routine MediationAdapter::CRWaitForReward() {
    double remaining = kRewardWaitSeconds;
    while (true) {
        co_await engine::WaitForSecondsRealtime(kRewardWaitStep);
        remaining -= kRewardWaitStep;
        if (mHaveRewarded || remaining <= 0.0) break;
    }
    const bool rewarded = mHaveRewarded;
    // The state and the handle are cleared before the callbacks run, so a callback may start the
    // next show, and nothing it calls can stop this routine through the handle.
    mFullScreenAdShowing = false;
    mDelayRewardCheckThread = {};
    Deliver(AdsType::RewardedVideo, rewarded);
    mHaveRewarded = false;
}

// Ends a show that the SDK neither displayed nor refused, as a display failure.
engine::Routine MediationAdapter::CRAdsTimeoutThread(AdsType type) {
    // Two limits must both pass: the real-time steps and more than kWatchdogFrames frames. A long
    // stall uses up at most the step in progress, and the frame count gives a late notice time to
    // arrive before the show is failed.
    const long long startFrame = engine::Time::frameCount();
    for (int i = 0; i < kWatchdogSteps; ++i) co_await engine::WaitForSecondsRealtime(kWatchdogStep);
    while (engine::Time::frameCount() - startFrame <= kWatchdogFrames) co_await engine::NextFrame{};
    if (type == AdsType::RewardedVideo) {
        // The handle is emptied first because the failure method calls StopWatchdog, which would
        // otherwise stop this very routine.
        mAdsRewardTimeoutThread = {};
        OnRewardedDisplayFailed();
    } else {
        mAdsInterstitialTimeoutThread = {};
        OnInterstitialDisplayFailed();
    }
}

}  // namespace brume::Ads
