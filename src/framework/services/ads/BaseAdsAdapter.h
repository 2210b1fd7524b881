#pragma once
// The base of every advertising adapter. It keeps one readiness record per configured unit, in a
// high-priority list (each kind's default unit, the first of its identifiers) and a low-priority
// list (placement units and further identifiers), and runs the loaders that keep advertisements
// downloaded: pick the next unit that is not ready, request it, end the download at a time-out,
// and after an error pause 3, 5, 7, then 9 seconds (with the default interval) before the next
// request. It also holds the show callbacks and the full-screen state that the concrete adapter
// fills, answers readiness for the advertising service, and passes revenue to the analytics hub.
//
// The loaders run on game time, so the battle's pause holds them; no request starts while a
// full-screen advertisement is on screen or chosen. A show needs a unit ready for a second; the
// loaders count a unit ready at once.

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/rt/MulticastDelegate.h"
#include "engine/rt/VariantMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/services/ads/AdStatusHandler.h"
#include "framework/services/ads/AdsType.h"
#include "framework/services/ads/BaseAdapterConfig.h"

namespace brume {
class AdsManager;
}

namespace brume::Ads {

enum class AdsLoadState : int { Idle = 0, Downloading = 1, Loaded = 2, Error = 3 };

// What the service hands the adapter at its start.
struct AdapterParameters {
    std::shared_ptr<const BaseAdapterConfig> config;
    engine::Ref<AdsManager> service;
};

class BaseAdsAdapter : public engine::Behaviour {
public:
    using ResultCallback = std::function<void(bool)>;
    using OfferWallCallback = std::function<void(const engine::VariantMap*)>;
    using HandlerPtr = std::shared_ptr<AdStatusHandler>;
    static constexpr std::size_t kKinds = static_cast<std::size_t>(AdsType::NUM);

    // A show needs a unit that has been ready this long (seconds of game time).
    static constexpr float AdsAvailableSafeTime = 1.0f;
    // Extra seconds after the 1st, 2nd, 3rd and every later consecutive error.
    static constexpr std::array<float, 4> sAdsErrorDelayTime{0.0f, 2.0f, 4.0f, 6.0f};

    // Nothing raises these here; the service relays them.
    static engine::MulticastDelegate<> InternalEventOnBannerAdsChanged;
    static engine::MulticastDelegate<> InternalEventOnInterstitialAdsChanged;
    static engine::MulticastDelegate<> InternalEventOnRewardAdsChanged;
    static engine::MulticastDelegate<> InternalEventOnOfferWallChanged;

    // Base: builds the units and marks the adapter initialised (the concrete adapter calls it once
    // its SDK is ready). The configuration is taken when none was stored yet.
    virtual void Init(const AdapterParameters& parameters);
    // Starts the loaders, once per run.
    virtual void StartAdsThread();
    virtual void SetBannerPosition(BannerPosition position) { mBannerPosition = position; }
    virtual void ShowAdsBanner() { mBannerAdVisibility = true; }
    virtual void HideAdsBanner() { mBannerAdVisibility = false; }
    // Base: store the callback and answer false.
    virtual bool ShowAdsInterstitial(ResultCallback callback, const std::string& adId);
    virtual bool ShowAdsReward(ResultCallback callback, const std::string& adId);
    virtual bool ShowAdsInterstitialReward(ResultCallback callback, const std::string& adId);
    virtual bool ShowOfferWall(const std::string&) { return false; }
    virtual void CheckOfferwallReward() {}
    // An empty id: any default unit of the kind that has been ready for a second; else that unit,
    // and false for an id without a unit.
    virtual bool IsInterstitialAdAvailable(const std::string& adId);
    virtual bool IsRewardAdAvailable(const std::string& adId);
    virtual bool IsInterstitialRewardAdAvailable(const std::string& adId);
    virtual bool IsOfferWallAvailable(const std::string& adId);
    virtual HandlerPtr CreateAdHandler(AdsType type, const std::string& id);
    virtual void UpdateDownloadList();
    // Base: marks the unit's kind downloading with this unit; the concrete adapter then asks its SDK.
    virtual void DownloadAd(const HandlerPtr& ad);
    // Ends the kind's current download: loaded, or failed with `message` reported.
    virtual void AdDownloadCallback(AdsType adType, bool result, const std::string& message);
    virtual void SetCustomUserId(const std::string&) {}

    const HandlerPtr& GetCurrentDownload(AdsType type) const { return mCurrentDownloadArray[Slot(type)]; }
    AdsLoadState GetCurrentAdsLoadState(AdsType type) const { return mAdsLoadStateArray[Slot(type)]; }
    void ForceFreeCurrentDownload(AdsType type);
    bool IsAnyAdsDownload() const;

    // A full-screen advertisement is on screen, or a unit has been chosen for one.
    bool FullscreenAdShowing() const { return mFullScreenAdShowing || mCurrentFullscreenAd != nullptr; }
    void SetFullscreenAdShowing(bool showing) { mFullScreenAdShowing = showing; }
    bool IsInited() const { return mInited; }

    // Callbacks that run after the one the current show stored.
    void AddRewardCallback(ResultCallback callback) { mRewardAdCallback.push_back(std::move(callback)); }
    void AddInterstitialCallback(ResultCallback callback) {
        mInterstitialAdCallback.push_back(std::move(callback));
    }
    void SetOfferWallCallback(OfferWallCallback callback) { mOfferWallCallback = std::move(callback); }
    // A paid impression, passed to the analytics hub.
    void TrackAdRevenue(AdsType adType, double revenue, const std::string& network,
                        const std::string& currency);

    // Units of each list, and the unit of an identifier (null without one).
    const std::vector<HandlerPtr>& HighPriorityList() const { return mAdHighPriorityList; }
    const std::vector<HandlerPtr>& LowPriorityList() const { return mAdLowPriorityList; }
    const std::vector<HandlerPtr>& DefaultList(AdsType type) const;
    HandlerPtr FindHandler(const std::string& id) const;
    const BaseAdapterConfig* config() const { return mConfig.get(); }

protected:
    void Awake() override;

    static std::size_t Slot(AdsType type) { return static_cast<std::size_t>(type); }
    // Runs the stored result callbacks of a kind, then forgets them.
    void Deliver(AdsType type, bool result);
    // The first unit of a default list ready for a second (an empty id), or the unit of the id.
    HandlerPtr ChooseUnit(AdsType type, const std::string& adId) const;

    bool mInited = false;
    std::shared_ptr<const BaseAdapterConfig> mConfig;
    engine::Ref<AdsManager> mService;
    BannerPosition mBannerPosition = BannerPosition::Bottom;
    std::vector<ResultCallback> mRewardAdCallback;
    OfferWallCallback mOfferWallCallback;
    std::vector<ResultCallback> mInterstitialAdCallback;
    bool mAdsThreadStarted = false;
    bool mBannerAdVisibility = false;
    bool mFullScreenAdShowing = false;
    std::map<std::string, HandlerPtr> mAdDownloadHandler;
    std::vector<HandlerPtr> mAdHighPriorityList;
    std::vector<HandlerPtr> mAdLowPriorityList;
    std::array<std::vector<HandlerPtr>, kKinds> mDefaultLists;
    std::array<AdsLoadState, kKinds> mAdsLoadStateArray{};
    std::array<HandlerPtr, kKinds> mCurrentDownloadArray{};
    HandlerPtr mCurrentFullscreenAd;

private:
    engine::Routine CRWaitForTrackingId();
    engine::Routine CRAutoRequestThread(AdsType adsType, float delayTime);
    bool IsKindAvailable(AdsType type, const std::string& adId);
    bool IsEnabled(AdsType type) const;
    // The loader's download time-out in seconds of game time.
    float DownloadTimeout() const;
};

}  // namespace brume::Ads
