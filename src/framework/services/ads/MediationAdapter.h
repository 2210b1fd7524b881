#pragma once
// The advertising adapter over the ad-mediation service. The advertising service creates it on a
// child object and asks it; the game never calls it directly.
//
// In this form it keeps one unit per kind (the first identifier of each kind the service enables),
// requests each once the service starts the loaders and again after each of its shows, answers
// readiness from the network, and turns the network's notices into show results, the full-screen
// state and the analytics reports. A rewarded advertisement closed before its reward waits up to
// a second of real time for a late one. The loaders with their time-outs and retries, the show
// watchdogs, muting and revenue arrive with the ad loading core.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/rt/VariantMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sdk/AdMediation.h"
#include "framework/services/ads/AdsType.h"
#include "framework/services/ads/BaseAdapterConfig.h"

namespace brume {

class AdsManager;

class MediationAdapter : public engine::Behaviour {
public:
    using ResultCallback = std::function<void(bool)>;

    // Seconds of real time a rewarded close waits for its reward.
    static constexpr double kRewardWaitSeconds = 1.0;
    static constexpr double kRewardWaitStep = 0.03;

    // Stores the settings and starts the network; once it is initialised the units are built and
    // the adapter counts as initialised.
    void Init(std::shared_ptr<const Ads::BaseAdapterConfig> config, AdsManager* service);
    void SetBannerPosition(BannerPosition position) { mBannerPosition = position; }
    // Requests every unit once; later calls do nothing.
    void StartAdsThread();

    void ShowAdsBanner();
    void HideAdsBanner();
    // Start a show of a ready unit (the kind's default one for an empty id); false, storing
    // nothing, when none is ready. The callback gets true when the advertisement closes (for a
    // rewarded one: with its reward), false when it fails or ends without the reward.
    bool ShowAdsInterstitial(ResultCallback callback, const std::string& adId);
    bool ShowAdsReward(ResultCallback callback, const std::string& adId);
    // This adapter has none of these.
    bool ShowAdsInterstitialReward(ResultCallback, const std::string&) { return false; }
    bool ShowOfferWall(const std::string&) { return false; }
    void CheckOfferwallReward() {}

    bool IsInterstitialAdAvailable(const std::string& adId) const;
    bool IsRewardAdAvailable(const std::string& adId) const;
    bool IsInterstitialRewardAdAvailable(const std::string&) const { return false; }
    bool IsOfferWallAvailable(const std::string&) const { return false; }

    // Callbacks that run after the one the current show stored.
    void AddRewardCallback(ResultCallback callback) { mRewardAdCallback.push_back(std::move(callback)); }
    void AddInterstitialCallback(ResultCallback callback) {
        mInterstitialAdCallback.push_back(std::move(callback));
    }
    void SetOfferWallCallback(std::function<void(const engine::VariantMap*)> callback) {
        mOfferWallCallback = std::move(callback);
    }

    // A full-screen advertisement is on screen, or has been chosen for a show.
    bool FullscreenAdShowing() const { return mFullScreenAdShowing || mCurrentFullscreenAd.has_value(); }
    bool IsInited() const { return mInited; }
    // The unit of a kind, or empty when the kind has none.
    const std::string& DefaultUnit(AdsType type) const;

protected:
    void OnDestroy() override;

private:
    struct ChosenAd {
        AdsType type;
        std::string unit;
    };

    void OnNetworkInitialized();
    void BuildUnits();
    void Request(AdsType type);
    void OnLoaded(engine::AdFormat format, const std::string& unit, bool loaded, const std::string& code);
    void OnDisplayed(engine::AdFormat format);
    void OnDisplayFailed(engine::AdFormat format);
    void OnHidden(engine::AdFormat format);
    void Deliver(AdsType type, bool result);
    engine::Routine CRWaitForReward();

    std::shared_ptr<const Ads::BaseAdapterConfig> mConfig;
    engine::Ref<AdsManager> mService;
    BannerPosition mBannerPosition = BannerPosition::Bottom;
    bool mInited = false;
    bool mAdsThreadStarted = false;
    bool mBannerAdVisibility = false;
    bool mBannerLoaded = false;
    bool mFullScreenAdShowing = false;
    bool mHaveRewarded = false;
    std::optional<ChosenAd> mCurrentFullscreenAd;
    std::vector<ResultCallback> mRewardAdCallback;
    std::vector<ResultCallback> mInterstitialAdCallback;
    std::function<void(const engine::VariantMap*)> mOfferWallCallback;
    std::array<std::string, static_cast<std::size_t>(AdsType::NUM)> mUnits;
    // Scaled time each kind's current request was made, for the download report.
    std::array<double, static_cast<std::size_t>(AdsType::NUM)> mRequestTime{};
};

}  // namespace brume
