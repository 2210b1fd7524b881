#pragma once
// The analytics hub every event of the game goes through. Ordinary events go to the "all" back ends
// (the backend's analytics), attribution events ("af_...") to the "limited" ones (the attribution
// service). Until the backend's installation identifier is known every event waits in a queue of
// the newest 50, kept in the preference "afofflineevent" when the application pauses and offered
// again at the next start; once it is known the queue is replayed in order, before anything sent
// later. Ordinary events first run the remote attribution rules ("af_custom_event_v2") on their
// parameters, then gain the identifiers "appsflyer_id" and "af_firebase_id" (in the caller's map).
//
//   TrackingManager::I()->TrackEvent("PLAY", parameters);           // parameters gain the ids
//   TrackingManager::I()->BackendEarnVirtualCurrency("GOLD", 20, "Popup/WinPopup");
//
// The hub never creates rules itself: the game gives it a reader (SetCustomRuleReader). An
// installation-identifier answer that fails or is empty leaves the hub not ready for the run, so
// its events stay queued rather than go out without the identifier.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/res/AssetRef.h"
#include "engine/routine/Routine.h"
#include "engine/rt/Reflect.h"
#include "engine/rt/VariantMap.h"
#include "engine/scene/Ref.h"
#include "framework/core/FrameworkGlobalConfig.h"
#include "framework/core/SingletonMono.h"
#include "framework/services/ads/AdsType.h"
#include "framework/services/analytics/IAnalytic.h"
#include "framework/services/analytics/ICustomRuleEvent.h"
#include "framework/services/analytics/OfflineEvent.h"

namespace brume {

class AttributionAnalytics;
class PackageInfo;

class TrackingManager : public SingletonMono<TrackingManager> {
public:
    // The argument map of an advertising report; the rewarded reports keep the map itself.
    using AdsArgs = std::shared_ptr<engine::VariantMap>;

    static constexpr const char* EVENT_IAP_CLICK = "IAP_CLICKED";
    static constexpr const char* EVENT_IAP_BOUGHT = "IAP_BOUGHT";
    static constexpr const char* OFFLINE_EVENT_SAVE = "afofflineevent";
    static constexpr const char* FIRST_LAUNCH = "FIRST_LAUNCH";
    // The share of a store price that reaches the maker, for the attribution revenue.
    static constexpr double kRevenueShare = 0.69;

    // Designer values. The developer key of the attribution service is a deployment setting: none
    // is built in, and without one the service is not started.
    engine::AssetRef<FrameworkGlobalConfig> _Config;
    std::string AttributionDevKey;

    ENGINE_REFLECT(_Config, AttributionDevKey)

    FrameworkGlobalConfig* Config() const { return _Config.get(); }
    virtual std::string AttributionKey() const { return AttributionDevKey; }
    // The installed package's identifier.
    virtual std::string AttributionAppId() const;

    // --- Sending.

    // An ordinary event. The map is changed in place: it gains the identifier parameters.
    virtual void TrackEvent(const std::string& eventName, engine::VariantMap& parameters);
    void TrackEvent(const std::string& eventName);
    void TrackEvent(const std::string& eventName, const std::string& key, const std::string& value);
    // Alternating names and values, read two at a time; a last unpaired name is left out.
    void TrackEvent(const std::string& eventName, const std::vector<std::string>& list);
    // An attribution event: no rules, no identifiers.
    void TrackLimitedEvent(const std::string& eventName, engine::VariantMap& parameters);
    void TrackLimitedEvent(const std::string& eventName);

    // --- The framework's standard events.

    virtual void TrackAdsReady(AdsType adsType, AdsArgs args);
    virtual void TrackAdsView(AdsType adsType, AdsArgs args);
    virtual void TrackAdsClick(AdsType adsType);
    virtual void TrackAdsDownloadFail(AdsType adsType, const std::string& errorMessage);
    // A rewarded advertisement closed without its reward; args may be null.
    virtual void TrackAdsRewardSkip(AdsArgs args);
    virtual void TrackAdsRevenue(AdsType adType, double revenue, const std::string& network,
                                 const std::string& currency);
    void TrackIAPClick(const std::string& packageId, const std::string& location);
    void TrackIAPPurchase(const std::string& packageId, const std::string& receipt, bool validated,
                          const std::string& location);
    // "MENU": "name" (the screen's path) and "time" (seconds it was the top full screen), then the
    // additional entries. The screen stack reports every full screen that closes.
    virtual void TrackMenuActiveTime(const std::string& menuName, float time,
                                     const engine::VariantMap& additionalParams = {});
    virtual void BackendTutorialBegin(const engine::VariantMap& additionalParams = {});
    virtual void BackendTutorialComplete(const engine::VariantMap& additionalParams = {});
    virtual void BackendLevelUp(const std::string& character, std::int32_t level,
                                const engine::VariantMap& additionalParams = {});
    virtual void BackendPostScore(const std::string& character, std::int32_t level, std::int32_t score,
                                  const engine::VariantMap& additionalParams = {});
    // "earn_virtual_currency": "virtual_currency_name", "value", "reason", then the additional entries.
    virtual void BackendEarnVirtualCurrency(const std::string& type, std::int32_t amount,
                                            const std::string& reason,
                                            const engine::VariantMap& additionalParams = {});
    // "spend_virtual_currency": "virtual_currency_name", "value", "item_name" (the reason), then the
    // additional entries.
    virtual void BackendSpendVirtualCurrency(const std::string& type, std::int32_t amount,
                                             const std::string& reason,
                                             const engine::VariantMap& additionalParams = {});
    virtual void BackendSelectContent(const std::string& content_type, const std::string& item_id,
                                      const engine::VariantMap& additionalParams = {});

    // Replaces every rule with those of the text (a JSON array); the empty text removes them all.
    virtual void UpdateCustomRuleData(const std::string& text);
    // How the rules text becomes rules; set once by the game for the whole process.
    static void SetCustomRuleReader(CustomRuleReader reader);

    // --- Start-up.
    virtual void InitTracking();

    // Hooks of the purchase reports; nothing here.
    virtual void AddIAPClickAdditionalParam(engine::VariantMap&) {}
    virtual void AddIAPPurchaseAdditionalParam(const PackageInfo&, engine::VariantMap&) {}

    // The tracking-consent prompt of another platform: never asked here.
    static bool CanRequestATTracking() { return false; }
    static int GetATState() { return 0; }
    static void RequestATTracking() {}

    // --- State.
    std::vector<std::shared_ptr<IAnalytic>> Analytics;         // the "all" back ends
    std::vector<std::shared_ptr<IAnalytic>> LimitedAnalytics;  // the "limited" back ends
    // The attribution back end, on a child object of the hub.
    static engine::Ref<AttributionAnalytics> attributionObject;
    std::map<std::string, CustomRuleList> attributionCustomEventList;  // by watched event name
    std::string AttributionID;
    std::string BackendID;
    bool IsInited = false;
    bool IsTrackingReady = false;  // never cleared once set
    bool hasNewOfflineEvent = false;
    OfflineEventHandler offlineEventData;
    AdsArgs mRewardAdsTrackingCacheData;

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine CRWaitForBackendId();
    void LoadOfflineEvent();
    void SaveOfflineEvent();
    void Queue(bool normal, const std::string& eventName, const engine::VariantMap* parameters);
    void TrackCustomRuleLimitedEvent(const std::string& eventName, const engine::VariantMap& parameters);
    void SendToAll(const std::string& eventName, const engine::VariantMap& parameters);
    void SendToLimited(const std::string& eventName, const engine::VariantMap* parameters);
    // Sends `parameters` (or a fresh empty map) as an ordinary event.
    void Send(const std::string& eventName, const AdsArgs& parameters);
};

}  // namespace brume
