#pragma once
// The advertising service: it owns the advertising adapter, answers whether an advertisement of a
// kind is ready, shows banners, interstitials and rewarded videos, reports the framework's
// advertising events, and keeps the saved record "ads" (remove-ads flag, rewarded views,
// interstitial-for-reward switch, offer-wall credits, download time-out). A game derives from it.
//
//   AdsManager::I()->ShowRewardVideo([](bool rewarded) { ... }, "Popup/WinPopup", "");
//   AdsManager::I()->ShowInterstitial([](bool shown) { ... }, "Popup/LosePopup");
//   AdsManager::I()->PurchaseRemoveAds();    // saved with the next save
//
// It starts once its record has loaded (or at its start step with AutoInit): without advertising
// settings it logs one error and stays without adapter, answering false to every question. Before
// the record loads the saved values read as their defaults (0 views, time-out -1), and
// advertisements count as removed only when they were removed in this run.
// When no rewarded video is ready an interstitial may stand in for it while the
// interstitial-for-reward switch is on; removing advertisements keeps interstitials loading while
// they may stand in, but no interstitial is shown for its own sake.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/res/AssetRef.h"
#include "engine/routine/Routine.h"
#include "engine/rt/KeyValueMap.h"
#include "engine/rt/MulticastDelegate.h"
#include "engine/rt/Reflect.h"
#include "engine/rt/VariantMap.h"
#include "engine/scene/Ref.h"
#include "framework/core/FrameworkGlobalConfig.h"
#include "framework/core/ISaveData.h"
#include "framework/core/SingletonMono.h"
#include "framework/services/ads/AdsType.h"
#include "framework/services/ads/BaseAdapterConfig.h"

namespace brume {

namespace Ads {
class MediationAdapter;
}

class AdsManager : public SingletonMono<AdsManager>, public ISaveData {
public:
    // Offer-wall currency name to credits received and not yet consumed.
    using OfferwallCreditRewardData = engine::KeyValueMap<std::string, std::int32_t>;
    using ResultCallback = std::function<void(bool)>;
    // Placement name to advertising-unit identifier.
    using PlacementMap = engine::KeyValueMap<std::string, std::string>;

    // The saved record. Field names are the keys of the saved text and their order is its order.
    struct SaveData {
        bool RemoveAds = false;  // never cleared once set
        std::int32_t RewardAdsViewed = 0;
        bool UseInterstitialForReward = false;
        OfferwallCreditRewardData TotalOfferwallCreditRewarded;
        std::int32_t AdsDownloadTimeout = -1;  // seconds; -1 until the remote parameters set one

        ENGINE_REFLECT(RemoveAds, RewardAdsViewed, UseInterstitialForReward, TotalOfferwallCreditRewarded,
                       AdsDownloadTimeout)
    };

    static constexpr const char* kSaveKey = "ads";
    static constexpr std::size_t kKinds = static_cast<std::size_t>(AdsType::NUM);
    // Seconds between offer-wall credit checks while online and safe.
    static constexpr int kOfferwallCheckInterval = 300;

    // Designer values.
    engine::AssetRef<FrameworkGlobalConfig> _Config;
    bool AutoInit = false;
    bool AutoStartAdThread = true;
    // By AdsType: banner, interstitial, rewarded on; interstitial-rewarded and offer wall off.
    std::array<bool, kKinds> SupportAdsType{true, true, true, false, false};
    std::vector<std::string> OfferwallCreditNames{"Credits"};
    BannerPosition _DefaultBannerPosition = BannerPosition::Bottom;
    bool _ShowSimpleLoadingScreen = false;
    // After loading it follows the saved record, and the remote switch.
    bool _UseInterstitialForRewardAd = false;

    ENGINE_REFLECT(_Config, AutoInit, AutoStartAdThread, SupportAdsType, OfferwallCreditNames,
                   _DefaultBannerPosition, _ShowSimpleLoadingScreen, _UseInterstitialForRewardAd)

    // Each raised with the adapter's readiness of that kind, or whether the banner shows.
    static engine::MulticastDelegate<bool> EventOnBannerAdsChanged;
    static engine::MulticastDelegate<bool> EventOnInterstitialAdsChanged;
    static engine::MulticastDelegate<bool> EventOnRewardAdsChanged;
    static engine::MulticastDelegate<bool> EventOnOfferWallChanged;
    static engine::MulticastDelegate<> EventOnFullScreenAdsShown;

    // --- Save interface.
    std::string GetData() override;
    // Reads the record (empty or unreadable: a new one, marked changed), takes its
    // interstitial-for-reward switch, and pads the credit map with every offer-wall currency name.
    void SetData(const std::string& text) override;
    // Starts the service, and the offer-wall checks when the offer wall is used.
    void OnAllDataLoaded() override;
    void RegisterSaveData() override;
    bool DataChanged() const override { return mDataChanged; }
    void SetDataChanged(bool changed) override { mDataChanged = changed; }

    // The adapter settings of the framework configuration, or null.
    virtual const Ads::BaseAdapterConfig* CurrentConfig() const;
    // Once per run: creates the adapter from the settings and starts the loaders.
    void Init();
    // Starts the loaders once the adapter has initialised; only once per run.
    void UpdateAdThread();

    virtual bool IsAdsRemoved() const;
    // Advertisements bought away for good; the record is marked changed.
    void PurchaseRemoveAds();
    // Whether the adapter builds units of a kind.
    bool IsAdEnabled(AdsType type) const;

    virtual void ShowBanner();
    virtual void HideBanner();
    void SetBannerPosition(BannerPosition position);

    // An empty placement (or one without a unit) means the kind's default unit. A location, when
    // given, is reported as a request.
    virtual bool IsInterstitialAvailabie(const std::string& placement = {});
    virtual bool IsRewardAvailable(const std::optional<std::string>& location,
                                   const std::string& placement = {}, bool rewardAdOnly = false);
    virtual bool IsInterstitialRewardAvailable(const std::optional<std::string>& location,
                                               const std::string& placement = {}, bool rewardAdOnly = false);
    virtual bool IsOfferWallAvailable(const std::optional<std::string>& location,
                                      const std::string& placement = {});
    // Starts a rewarded video (or, with the switch on, an interstitial in its place); false,
    // without calling back, when none can start. The callback runs before the view is counted.
    bool ShowRewardVideo(ResultCallback callback, const std::string& location, const std::string& item_type,
                         const std::string& placement = {}, bool rewardAdOnly = false);
    // Starts an interstitial; when none can start the callback runs at once with false.
    bool ShowInterstitial(ResultCallback callback, const std::string& reason,
                          const std::string& placement = {});
    bool ShowInterstitialRewardVideo(ResultCallback callback, const std::string& location,
                                     const std::string& item_type, const std::string& placement = {});
    void ShowOfferWall(const std::optional<std::string>& location, const std::string& placement = {});
    void CheckOfferwallReward();

    bool IsFullscreenAdShowing() const;
    bool IsAdapterInited() const;
    std::int32_t GetRewardAdsViewNumber() const;
    std::int32_t GetAdsDownloadTimeout() const;
    void SetUseInterstitialForReward(bool allow);
    void SetAdsDownloadTimeout(std::int32_t time);

    // Counts a rewarded view that earned its reward, reports one that did not.
    virtual void OnRewardAdsViewed(bool result);
    void onOfferwallRewardCallback(const engine::VariantMap* rewardData);
    void onConsumeAllOfferwallReward();
    virtual void HandleOfferwallReward();
    virtual engine::Routine CRAutoCheckOfferwallReward();
    // A game may answer false to hold the offer-wall checks.
    virtual bool IsSafeState() const { return true; }

    bool IsDataLoaded() const { return mSaveData.has_value(); }
    // The record; null before it loads.
    const SaveData* saveData() const { return mSaveData ? &*mSaveData : nullptr; }
    Ads::MediationAdapter* adapter() const;
    const PlacementMap& PlacementConfig(AdsType type) const {
        return mPlacementConfig[static_cast<std::size_t>(type)];
    }

protected:
    void Start() override;

private:
    engine::Routine CRUpdateAdThread();
    std::string UnitFor(AdsType type, const std::string& placement) const;
    void FillPlacements(const Ads::BaseAdapterConfig& config);
    void ReportRequest(AdsType type, const std::string& location);
    bool StartedFullScreen(AdsType reported);
    void ShowLoadingOverlay(bool show) const;
    void RelayAvailability();

    engine::Ref<Ads::MediationAdapter> _Adapter;
    bool mInited = false;
    // Placement name to unit, by kind.
    std::array<PlacementMap, kKinds> mPlacementConfig;
    std::optional<SaveData> mSaveData;
    bool mDataChanged = false;
    // Advertisements removed before the record loaded: the loaded record is removed too.
    bool mRemovedBeforeLoad = false;
};

}  // namespace brume
