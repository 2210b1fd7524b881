#include "framework/services/ads/MediationAdapter.h"

#include <utility>

#include "engine/rt/TextForms.h"
#include "engine/sdk/Sdk.h"
#include "engine/time/Time.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/analytics/TrackingManager.h"

namespace brume {
namespace {

engine::AdMediation& Network() { return engine::Sdk::Current().adMediation(); }

std::size_t Slot(AdsType type) { return static_cast<std::size_t>(type); }

AdsType KindOf(engine::AdFormat format) {
    switch (format) {
        case engine::AdFormat::Banner:
            return AdsType::Banner;
        case engine::AdFormat::Interstitial:
            return AdsType::Interstitial;
        case engine::AdFormat::Rewarded:
            return AdsType::RewardedVideo;
    }
    return AdsType::NUM;
}

engine::AdBannerPosition NetworkPosition(BannerPosition position) {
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
        case BannerPosition::Bottom:
        case BannerPosition::Center:
            break;
    }
    return engine::AdBannerPosition::BottomCenter;
}

// The first item of a ';'-separated list.
std::string FirstId(const std::string& list) { return list.substr(0, list.find(';')); }

const std::string kNoUnit;

}  // namespace

void MediationAdapter::Init(std::shared_ptr<const Ads::BaseAdapterConfig> config, AdsManager* service) {
    mConfig = std::move(config);
    mService = service;
    const engine::Ref<MediationAdapter> self(this);
    // Notices for an adapter that is gone are dropped.
    engine::AdMediationListener listener;
    listener.onLoaded = [self](engine::AdFormat format, const std::string& unit) {
        if (MediationAdapter* adapter = self.get()) adapter->OnLoaded(format, unit, true, {});
    };
    listener.onLoadFailed = [self](engine::AdFormat format, const std::string& unit,
                                   const std::string& code) {
        if (MediationAdapter* adapter = self.get()) adapter->OnLoaded(format, unit, false, code);
    };
    listener.onDisplayed = [self](engine::AdFormat format, const std::string&) {
        if (MediationAdapter* adapter = self.get()) adapter->OnDisplayed(format);
    };
    listener.onDisplayFailed = [self](engine::AdFormat format, const std::string&) {
        if (MediationAdapter* adapter = self.get()) adapter->OnDisplayFailed(format);
    };
    listener.onHidden = [self](engine::AdFormat format, const std::string&) {
        if (MediationAdapter* adapter = self.get()) adapter->OnHidden(format);
    };
    listener.onRewardReceived = [self](const std::string&) {
        if (MediationAdapter* adapter = self.get()) adapter->mHaveRewarded = true;
    };
    Network().SetListener(std::move(listener));
    Network().SetSdkKey(mConfig ? mConfig->Platform().MediationSdkKey : std::string());
    Network().Initialize([self] {
        if (MediationAdapter* adapter = self.get()) adapter->OnNetworkInitialized();
    });
}

void MediationAdapter::OnDestroy() { Network().SetListener({}); }

void MediationAdapter::OnNetworkInitialized() {
    BuildUnits();
    mInited = true;
}

// One unit per kind the service enables at this moment (removing advertisements disables some).
void MediationAdapter::BuildUnits() {
    if (!mConfig) return;
    const Ads::BaseAdapterConfig::PlatformConfig& platform = mConfig->Platform();
    const AdsManager* service = mService.get();
    auto build = [&](AdsType type, const std::string& ids) {
        if (service != nullptr && service->IsAdEnabled(type)) mUnits[Slot(type)] = FirstId(ids);
    };
    build(AdsType::RewardedVideo, platform.RewardedVideoId);
    build(AdsType::Interstitial, platform.InterstitialId);
    build(AdsType::Banner, platform.BannerlId);
}

const std::string& MediationAdapter::DefaultUnit(AdsType type) const {
    return type < AdsType::NUM ? mUnits[Slot(type)] : kNoUnit;
}

void MediationAdapter::StartAdsThread() {
    if (!mInited || mAdsThreadStarted) return;
    mAdsThreadStarted = true;
    Request(AdsType::RewardedVideo);
    Request(AdsType::Interstitial);
    Request(AdsType::Banner);
}

void MediationAdapter::Request(AdsType type) {
    const std::string& unit = DefaultUnit(type);
    if (unit.empty() || !mAdsThreadStarted) return;
    mRequestTime[Slot(type)] = engine::Time::time();
    switch (type) {
        case AdsType::RewardedVideo:
            Network().LoadRewarded(unit);
            break;
        case AdsType::Interstitial:
            Network().LoadInterstitial(unit);
            break;
        case AdsType::Banner:
            Network().CreateBanner(unit, NetworkPosition(mBannerPosition));
            break;
        default:
            break;
    }
}

void MediationAdapter::OnLoaded(engine::AdFormat format, const std::string& unit, bool loaded,
                                const std::string& code) {
    const AdsType type = KindOf(format);
    if (unit != DefaultUnit(type)) return;
    TrackingManager* tracking = TrackingManager::I();
    if (loaded) {
        engine::VariantMap parameters;
        parameters.Set("value", static_cast<float>(engine::Time::time() - mRequestTime[Slot(type)]));
        tracking->TrackEvent("ADS_" + engine::ToUpper(ToString(type)) + "_DOWNLOAD", parameters);
    } else {
        tracking->TrackAdsDownloadFail(type, code);
    }
    if (type != AdsType::Banner) return;
    mBannerLoaded = loaded;
    if (mBannerAdVisibility) {
        ShowAdsBanner();
    } else {
        HideAdsBanner();
    }
}

void MediationAdapter::ShowAdsBanner() {
    mBannerAdVisibility = true;
    const std::string& unit = DefaultUnit(AdsType::Banner);
    if (unit.empty() || !mBannerLoaded) return;
    Network().ShowBanner(unit);
    AdsManager::EventOnBannerAdsChanged.Invoke(true);
}

void MediationAdapter::HideAdsBanner() {
    mBannerAdVisibility = false;
    AdsManager::EventOnBannerAdsChanged.Invoke(false);
    const std::string& unit = DefaultUnit(AdsType::Banner);
    if (!unit.empty()) Network().HideBanner(unit);
}

bool MediationAdapter::IsInterstitialAdAvailable(const std::string& adId) const {
    const std::string& unit = adId.empty() ? DefaultUnit(AdsType::Interstitial) : adId;
    return !unit.empty() && Network().IsInterstitialReady(unit);
}

bool MediationAdapter::IsRewardAdAvailable(const std::string& adId) const {
    const std::string& unit = adId.empty() ? DefaultUnit(AdsType::RewardedVideo) : adId;
    return !unit.empty() && Network().IsRewardedReady(unit);
}

bool MediationAdapter::ShowAdsInterstitial(ResultCallback callback, const std::string& adId) {
    if (!IsInterstitialAdAvailable(adId)) return false;
    mInterstitialAdCallback = {std::move(callback)};
    mCurrentFullscreenAd =
        ChosenAd{AdsType::Interstitial, adId.empty() ? DefaultUnit(AdsType::Interstitial) : adId};
    Network().ShowInterstitial(mCurrentFullscreenAd->unit);
    return true;
}

bool MediationAdapter::ShowAdsReward(ResultCallback callback, const std::string& adId) {
    if (!IsRewardAdAvailable(adId)) return false;
    mRewardAdCallback = {std::move(callback)};
    mCurrentFullscreenAd =
        ChosenAd{AdsType::RewardedVideo, adId.empty() ? DefaultUnit(AdsType::RewardedVideo) : adId};
    mHaveRewarded = false;
    Network().ShowRewarded(mCurrentFullscreenAd->unit);
    return true;
}

void MediationAdapter::OnDisplayed(engine::AdFormat format) {
    if (format == engine::AdFormat::Banner) return;
    if (format == engine::AdFormat::Rewarded) mHaveRewarded = false;
    mFullScreenAdShowing = true;
    AdsManager::EventOnFullScreenAdsShown.Invoke();
}

// The result runs while the advertisement still counts as full screen.
void MediationAdapter::OnDisplayFailed(engine::AdFormat format) {
    const AdsType type = KindOf(format);
    if (type == AdsType::Banner) return;
    Deliver(type, false);
    mCurrentFullscreenAd.reset();
    mFullScreenAdShowing = false;
    Request(type);
}

void MediationAdapter::OnHidden(engine::AdFormat format) {
    const AdsType type = KindOf(format);
    if (type == AdsType::Interstitial) {
        Deliver(type, true);
        mCurrentFullscreenAd.reset();
        mFullScreenAdShowing = false;
        Request(type);
    } else if (type == AdsType::RewardedVideo) {
        mCurrentFullscreenAd.reset();
        if (!mHaveRewarded) {
            // Full screen until the wait ends, so nothing else starts meanwhile.
            StartCoroutine(CRWaitForReward());
            return;
        }
        mFullScreenAdShowing = false;
        mHaveRewarded = false;
        Deliver(type, true);
        Request(type);
    }
}

engine::Routine MediationAdapter::CRWaitForReward() {
    double remaining = kRewardWaitSeconds;
    while (true) {
        co_await engine::WaitForSecondsRealtime(kRewardWaitStep);
        remaining -= kRewardWaitStep;
        if (mHaveRewarded || remaining <= 0.0) break;
    }
    const bool rewarded = mHaveRewarded;
    mFullScreenAdShowing = false;
    mHaveRewarded = false;
    Deliver(AdsType::RewardedVideo, rewarded);
    Request(AdsType::RewardedVideo);
}

// The stored callback first, then those added to it; a callback may start the next show.
void MediationAdapter::Deliver(AdsType type, bool result) {
    std::vector<ResultCallback> callbacks;
    callbacks.swap(type == AdsType::RewardedVideo ? mRewardAdCallback : mInterstitialAdCallback);
    for (const ResultCallback& callback : callbacks) {
        if (callback) callback(result);
    }
}

}  // namespace brume
