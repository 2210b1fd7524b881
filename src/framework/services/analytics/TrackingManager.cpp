/*
 * Fans game events out to two lists of back ends and holds them in a saved queue until the
 * installation identifier arrives. InitTracking fills both lists, merges the saved queue and
 * starts CRWaitForBackendId, which sets IsTrackingReady and replays the queue. The report methods
 * build a parameter map and end in TrackEvent or TrackLimitedEvent, which either queue the event
 * or hand it to SendToAll or SendToLimited. TrackEvent also runs the remote rules, whose results
 * leave as limited events. mRewardAdsTrackingCacheData carries a rewarded advertisement's map from
 * its request or impression to a later click or skip report.
 */
#include "framework/services/analytics/TrackingManager.h"

#include <charconv>
#include <exception>
#include <system_error>
#include <utility>

#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/io/RecordJson.h"
#include "engine/rt/TextForms.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/StaticReset.h"
#include "engine/sdk/Sdk.h"
#include "framework/services/analytics/AttributionAnalytics.h"
#include "framework/services/analytics/BackendAnalytics.h"
#include "framework/services/iap/IAPManager.h"
#include "framework/services/iap/PackageInfo.h"
#include "framework/services/remote/BackendInstance.h"

namespace brume {
namespace {

// attributionObject is static, so it does not go away with a hub; this action sets it back to an
// empty reference.
ENGINE_STATIC_RESET([] { TrackingManager::attributionObject = {}; });

// A back end that lives on a scene object, in a list of the hub: once its object is gone, what
// reaches it is dropped.
template <class T>
class ComponentAnalytic final : public IAnalytic {
public:
    // The list shares ownership of this adapter, not of the component: the reference is looked up
    // again on each call, so the adapter may outlive the scene object.
    explicit ComponentAnalytic(T* component) : component_(component) {}

    // Reads as not initialised once the component is gone, the same answer as for one that failed
    // to start.
    bool InitSuccess() const override { return component_ && component_->InitSuccess(); }
    void SetInitSuccess(bool success) override {
        if (T* c = component_.get()) c->SetInitSuccess(success);
    }
    void Init(const std::vector<std::string>& args) override {
        if (T* c = component_.get()) c->Init(args);
    }
    void TrackEvent(const std::string& eventName) override {
        if (T* c = component_.get()) c->TrackEvent(eventName);
    }
    void TrackEvent(const std::string& eventName, const engine::VariantMap& parameters) override {
        if (T* c = component_.get()) c->TrackEvent(eventName, parameters);
    }
    void ApplicationOnPause(bool paused) override {
        if (T* c = component_.get()) c->ApplicationOnPause(paused);
    }

private:
    engine::Ref<T> component_;
};

// A function-local static is built on first use, so the reader can be set from another file's
// start-up code whatever the order of static initialisation.
CustomRuleReader& RuleReader() {
    static CustomRuleReader reader;
    return reader;
}

// The additional entries come last; a key already present takes the additional value in place.
void AddEntries(engine::VariantMap& into, const engine::VariantMap& more) {
    for (const auto& [key, value] : more) into.Set(key, value);
}

// One event name per kind of advertisement; null: that kind has none.
struct PerKind {
    const char* banner;
    const char* interstitial;
    const char* rewarded;
    const char* interstitialRewarded;
    const char* offerWall;

    const char* For(AdsType type) const {
        switch (type) {
            case AdsType::Banner:
                return banner;
            case AdsType::Interstitial:
                return interstitial;
            case AdsType::RewardedVideo:
                return rewarded;
            case AdsType::InterstitialRewardedVideo:
                return interstitialRewarded;
            case AdsType::OfferWall:
                return offerWall;
            case AdsType::NUM:
                break;
        }
        // Reached for NUM and for a value outside the enumeration; callers take null as "send
        // nothing".
        return nullptr;
    }
};

// The initialisers are positional: each table must list its names in the field order of PerKind,
// or a kind would report under another kind's event.
constexpr PerKind kRequestEvents{"ADS_BANNER_REQUEST", "ADS_INTERSTITIAL_REQUEST", "ADS_REWARD_REQUEST",
                                 "ADS_REWARD_INTERSTITIAL_REQUEST", "ADS_OFFERWALL_REQUEST"};
constexpr PerKind kImpressionEvents{"ADS_BANNER_IMPRESSION", "ADS_INTERSTITIAL_IMPRESSION",
                                    "ADS_REWARD_IMPRESSION", "ADS_REWARD_INTERSTITIAL_IMPRESSION",
                                    "ADS_OFFERWALL_IMPRESSION"};
constexpr PerKind kLoadFailEvents{"ADS_BANNER_LOADFAIL", "ADS_INTERSTITIAL_LOADFAIL", "ADS_REWARD_LOADFAIL",
                                  "ADS_REWARD_INTERSTITIAL_LOADFAIL", "ADS_OFFERWALL_LOADFAIL"};

// The revenue in fixed-point form with 99 decimals, trailing zeros dropped (a whole amount keeps
// its point: 2 gives "2."), as the attribution service has always received it.
std::string FixedRevenueText(double revenue) {
    // Large enough for every finite double: at most a sign, 309 integer digits, the point and 99
    // decimals, 410 characters in all. The text is not null-terminated, so the string is built
    // from the two pointers.
    char buffer[512];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, revenue, std::chars_format::fixed, 99);
    if (error != std::errc()) return engine::FormatRoundTrip(revenue);
    std::string text(buffer, end);
    // Zeros are dropped only behind a decimal point: 0.25 comes out with 97 extra zeros and ends
    // as "0.25", zero ends as "0.", and "inf" or "nan" has no point and stays whole.
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
    }
    return text;
}

const char* ProductTypeName(eProductType type) {
    switch (type) {
        case eProductType::Consumable:
            return "Consumable";
        case eProductType::NonConsumable:
            return "NonConsumable";
        case eProductType::Subscription:
            return "Subscription";
    }
    // A value outside the enumeration is reported as a consumable.
    return "Consumable";
}

engine::Preferences& Prefs() { return engine::Runtime::Current().preferences(); }

}  // namespace

engine::Ref<AttributionAnalytics> TrackingManager::attributionObject;

std::string TrackingManager::AttributionAppId() const { return engine::Runtime::Current().device().appId(); }

void TrackingManager::SetCustomRuleReader(CustomRuleReader reader) { RuleReader() = std::move(reader); }

// --- Start-up ---------------------------------------------------------------------------------------

void TrackingManager::Start() {
    // The configuration is optional; without one the tester check is skipped and tracking starts
    // all the same.
    if (FrameworkGlobalConfig* config = Config()) config->CheckTester();
    // Both identifiers start empty because TrackEvent leaves an empty one out. InitTracking fills
    // AttributionID straight away, CRWaitForBackendId fills BackendID some frames later.
    AttributionID.clear();
    BackendID.clear();
    InitTracking();
}

void TrackingManager::InitTracking() {
    engine::SceneObject* holder = engine::SceneObject::Create("AttributionAnalytics");
    holder->transform().SetParent(&transform(), false);
    AttributionAnalytics* attribution = holder->AddComponent<AttributionAnalytics>();
    attributionObject = attribution;
    // The component goes into the limited list only, so ordinary events never reach it directly; a
    // remote rule has to turn one into a limited event first.
    LimitedAnalytics.push_back(std::make_shared<ComponentAnalytic<AttributionAnalytics>>(attribution));
    // The arguments are positional: developer key, then application identifier. Both getters are
    // virtual, so a derived hub can supply its own values.
    attribution->Init({AttributionKey(), AttributionAppId()});
    // Read once, directly after Init: a back end that reports success only later leaves
    // AttributionID empty, and ordinary events then go out without "appsflyer_id".
    AttributionID = attribution->InitSuccess() ? attribution->UDID() : std::string();

    auto backend = std::make_shared<BackendAnalytics>();
    Analytics.push_back(backend);
    backend->Init({});

    // The order matters from here on: the hub must count as not ready and the saved queue must be
    // merged before the coroutine starts, since the coroutine may set the flag and empty the
    // queue.
    IsTrackingReady = false;
    LoadOfflineEvent();
    IsInited = true;
    StartCoroutine(CRWaitForBackendId());

    // Sent after the saved queue is loaded, so a first-launch event that has to wait stands behind
    // the older ones. The preference shares the event's name and, once 1, keeps later starts from
    // sending it again.
    if (Prefs().GetInt(FIRST_LAUNCH, 0) == 0) {
        TrackEvent(FIRST_LAUNCH);
        Prefs().SetInt(FIRST_LAUNCH, 1);
    }
}

// Events sent before the hub started stay, after the saved ones.
void TrackingManager::LoadOfflineEvent() {
    // An empty text is also what SaveOfflineEvent writes for an empty queue, so it means nothing
    // to restore rather than a damaged record.
    const std::string text = Prefs().GetString(OFFLINE_EVENT_SAVE);
    if (text.empty()) return;
    OfflineEventHandler saved;
    if (!engine::FromJson(text, saved, OFFLINE_EVENT_SAVE)) {
        engine::Log::Warning("The saved analytics queue is not readable; it is discarded");
        // The next pause writes a readable queue over it.
        hasNewOfflineEvent = true;
        return;
    }
    // Saved events are older, so the early ones of this run are appended to them and Trim then
    // applies the limit to the joined list. With 48 saved and 5 early events, 53 are joined and
    // the newest 50 remain.
    for (OfflineEvent& event : offlineEventData.events) saved.events.push_back(std::move(event));
    saved.Trim();
    // hasNewOfflineEvent needs no change here: the saved part is still in the preference, and
    // Queue has already raised the flag for any early event.
    offlineEventData = std::move(saved);
}

// Polls once per frame, first for the backend instance and then for its answer, so the game keeps
// running while events gather in the queue.
engine::Routine TrackingManager::CRWaitForBackendId() {
    while (!BackendInstance::HasInstance()) co_await engine::NextFrame{};
    const engine::TaskPtr<std::string> request = engine::Sdk::Current().backend().GetInstallationId();
    while (!request->isDone()) co_await engine::NextFrame{};
    // The result is read only when the request did not fault; a fault and an empty answer both end
    // as an empty BackendID and take the same path below.
    BackendID = request->isFaulted() ? std::string() : request->result();
    // A hub that is already ready has had its queue replayed, so there is nothing left to do.
    if (IsTrackingReady) co_return;
    if (BackendID.empty()) {
        engine::Log::Warning("The backend gave no installation identifier" +
                             (request->isFaulted() ? " (" + request->error() + ")" : std::string()) +
                             "; analytics events stay queued");
        co_return;
    }
    // Must be set before the replay: otherwise TrackEvent and TrackLimitedEvent would put every
    // replayed event straight back into the queue.
    IsTrackingReady = true;
    std::vector<OfflineEvent> queued;
    // Moves the events to a local list, which leaves the member empty and keeps the loop valid
    // whatever the calls inside it do to the hub's queue.
    queued.swap(offlineEventData.events);
    for (const OfflineEvent& event : queued) {
        // Each event gets its own writable map, because TrackEvent adds the identifiers to it. The
        // rules run now too, as they were not applied when the event was queued.
        engine::VariantMap parameters = event.GetParams();
        if (event.normal) {
            TrackEvent(event.eName, parameters);
        } else {
            TrackLimitedEvent(event.eName, parameters);
        }
    }
    // The queue is empty now, but the preference may still hold the old events. Raising the flag
    // makes the next save overwrite them; without it the next start would send them a second time.
    hasNewOfflineEvent = true;
}

void TrackingManager::OnApplicationPause(bool paused) {
    for (const auto& analytic : Analytics) analytic->ApplicationOnPause(paused);
    // Runs on pause and on resume alike; it costs nothing when the queue has not changed since the
    // last save.
    SaveOfflineEvent();
}

void TrackingManager::SaveOfflineEvent() {
    if (!hasNewOfflineEvent) return;
    hasNewOfflineEvent = false;
    Prefs().SetString(OFFLINE_EVENT_SAVE,
                      offlineEventData.events.empty() ? std::string() : engine::ToJson(offlineEventData));
    Prefs().Save();
}

// --- Sending ----------------------------------------------------------------------------------------

void TrackingManager::Queue(bool normal, const std::string& eventName, const engine::VariantMap* parameters) {
    // `normal` records which path the event takes on replay: true for TrackEvent, false for
    // TrackLimitedEvent. A null map stands for an event sent without parameters.
    offlineEventData.AddEvent(normal, eventName, parameters);
    hasNewOfflineEvent = true;
}

// While the hub is not ready the caller's map stays unchanged; the identifiers are then added at
// replay, with the values known by that time.
void TrackingManager::TrackEvent(const std::string& eventName, engine::VariantMap& parameters) {
    if (!IsTrackingReady) {
        Queue(true, eventName, &parameters);
        return;
    }
    // The rules see the caller's parameters before the identifiers join them.
    TrackCustomRuleLimitedEvent(eventName, parameters);
    // Set after the caller's entries, so a caller's own value under either name is replaced. An
    // unknown identifier is left out rather than sent empty.
    if (!AttributionID.empty()) parameters.Set("appsflyer_id", AttributionID);
    if (!BackendID.empty()) parameters.Set("af_firebase_id", BackendID);
    SendToAll(eventName, parameters);
}

// The shorter overloads all end in the virtual one with a map, so a derived hub that overrides it
// sees their events as well.
void TrackingManager::TrackEvent(const std::string& eventName) {
    engine::VariantMap parameters;
    TrackEvent(eventName, parameters);
}

void TrackingManager::TrackEvent(const std::string& eventName, const std::string& key,
                                 const std::string& value) {
    engine::VariantMap parameters;
    parameters.Set(key, value);
    TrackEvent(eventName, parameters);
}

void TrackingManager::TrackEvent(const std::string& eventName, const std::vector<std::string>& list) {
    engine::VariantMap parameters;
    // Written as i + 1 < size because size() - 1 would wrap around for an empty list. {"a", "1",
    // "b"} sets a to "1" and leaves out "b".
    for (std::size_t i = 0; i + 1 < list.size(); i += 2) parameters.Set(list[i], list[i + 1]);
    TrackEvent(eventName, parameters);
}

void TrackingManager::TrackLimitedEvent(const std::string& eventName, engine::VariantMap& parameters) {
    if (!IsTrackingReady) {
        Queue(false, eventName, &parameters);
        return;
    }
    SendToLimited(eventName, &parameters);
}

void TrackingManager::TrackLimitedEvent(const std::string& eventName) {
    // Kept apart from the overload with a map so that a back end receives its parameterless
    // TrackEvent when the event is sent directly.
    if (!IsTrackingReady) {
        Queue(false, eventName, nullptr);
        return;
    }
    SendToLimited(eventName, nullptr);
}

// A back end that fails ends the fan-out of that event; the next event goes to every back end again.
void TrackingManager::SendToAll(const std::string& eventName, const engine::VariantMap& parameters) {
    // Catching here keeps a back end's failure from the caller and lets the replay in
    // CRWaitForBackendId go on with its next event. Only std::exception is caught; anything else
    // passes through.
    try {
        for (const auto& analytic : Analytics) analytic->TrackEvent(eventName, parameters);
    } catch (const std::exception& e) {
        engine::Log::Warning("An analytics back end failed on '" + eventName + "': " + e.what());
    }
}

void TrackingManager::SendToLimited(const std::string& eventName, const engine::VariantMap* parameters) {
    try {
        for (const auto& analytic : LimitedAnalytics) {
            if (parameters) {
                analytic->TrackEvent(eventName, *parameters);
            } else {
                analytic->TrackEvent(eventName);
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Warning("An attribution back end failed on '" + eventName + "': " + e.what());
    }
}

void TrackingManager::Send(const std::string& eventName, const AdsArgs& parameters) {
    // The identifiers are written into the shared map itself, so everyone who holds it, the
    // rewarded cache included, sees them afterwards.
    if (parameters) {
        TrackEvent(eventName, *parameters);
    } else {
        TrackEvent(eventName);
    }
}

// --- Remote rules -----------------------------------------------------------------------------------

void TrackingManager::UpdateCustomRuleData(const std::string& text) {
    // The new rules are gathered in a local map and moved in at the end, so a reader that throws
    // leaves the current rules in force. An empty text or a missing reader leaves the local map
    // empty, which removes all rules.
    std::map<std::string, CustomRuleList> rules;
    if (!text.empty()) {
        if (const CustomRuleReader& reader = RuleReader()) {
            for (auto& rule : reader(text)) {
                // Null entries are skipped. Rules that watch the same event keep the reader's
                // order, which is also the order they run in.
                if (rule) rules[rule->WatchedEventName()].push_back(std::move(rule));
            }
        } else {
            engine::Log::Warning("No reader for the analytics rules is set; the rules are dropped");
        }
    }
    attributionCustomEventList = std::move(rules);
}

void TrackingManager::TrackCustomRuleLimitedEvent(const std::string& eventName,
                                                  const engine::VariantMap& parameters) {
    const auto found = attributionCustomEventList.find(eventName);
    if (found == attributionCustomEventList.end()) return;
    // A copy: a rule's event may change the rules.
    const CustomRuleList rules = found->second;
    for (const auto& rule : rules) {
        const std::optional<std::string> attributionEvent = rule->ProcessEvent(parameters);
        // No value or an empty name means the rule does not fire. The event goes out without
        // parameters through TrackLimitedEvent, which runs no rules, so one rule cannot set off
        // another.
        if (attributionEvent && !attributionEvent->empty()) TrackLimitedEvent(*attributionEvent);
    }
}

// --- Advertisements ---------------------------------------------------------------------------------

void TrackingManager::TrackAdsReady(AdsType adsType, AdsArgs args) {
    const char* name = kRequestEvents.For(adsType);
    if (name == nullptr) return;
    // Holds the same map, not a copy, so that a click or skip reported before any impression still
    // has the advertisement's details.
    if (adsType == AdsType::RewardedVideo) mRewardAdsTrackingCacheData = args;
    Send(name, args);
}

void TrackingManager::TrackAdsView(AdsType adsType, AdsArgs args) {
    // Every impression first drops the held map, so details of an earlier rewarded advertisement
    // do not carry over; a rewarded impression then puts its own map in place, which may be null.
    mRewardAdsTrackingCacheData = nullptr;
    const char* name = kImpressionEvents.For(adsType);
    if (name == nullptr) return;
    const bool rewarded = adsType == AdsType::RewardedVideo || adsType == AdsType::InterstitialRewardedVideo;
    if (rewarded) mRewardAdsTrackingCacheData = args;
    Send(name, args);
    if (adsType == AdsType::Interstitial) TrackLimitedEvent("af_ad_view_interstitial");
    if (rewarded) TrackLimitedEvent("af_ad_view_rewarded");
}

void TrackingManager::TrackAdsClick(AdsType adsType) {
    switch (adsType) {
        case AdsType::Banner:
            TrackEvent("ADS_BANNER_CLICK");
            break;
        case AdsType::Interstitial:
            // A held rewarded map turns this click into the rewarded interstitial event and
            // travels with it; without one it counts as a plain interstitial click.
            if (mRewardAdsTrackingCacheData) {
                Send("ADS_REWARD_INTERSTITIAL_CLICK", mRewardAdsTrackingCacheData);
            } else {
                TrackEvent("ADS_INTERSTITIAL_CLICK");
            }
            break;
        case AdsType::RewardedVideo:
            Send("ADS_REWARD_CLICK", mRewardAdsTrackingCacheData);
            break;
        case AdsType::InterstitialRewardedVideo:
            Send("ADS_REWARD_INTERSTITIAL_CLICK", mRewardAdsTrackingCacheData);
            break;
        case AdsType::OfferWall:
        case AdsType::NUM:
            break;
    }
    // The attribution click goes out for every kind, including the offer wall, which has no
    // ordinary click event.
    engine::VariantMap click;
    click.Set("af_adrev_ad_type", ToString(adsType));
    TrackLimitedEvent("af_ad_click", click);
}

void TrackingManager::TrackAdsDownloadFail(AdsType adsType, const std::string& errorMessage) {
    const char* name = kLoadFailEvents.For(adsType);
    if (name == nullptr) return;
    engine::VariantMap parameters;
    parameters.Set("error", errorMessage.empty() ? std::string("unknown") : errorMessage);
    TrackEvent(name, parameters);
}

void TrackingManager::TrackAdsRewardSkip(AdsArgs args) {
    // A caller's map is changed in place; a null one gets a fresh map so the entries below have
    // somewhere to go.
    if (!args) args = std::make_shared<engine::VariantMap>();
    if (mRewardAdsTrackingCacheData) {
        // The held entries win over the caller's on equal keys. They may already include the
        // identifiers from an earlier send, which TrackEvent sets again.
        AddEntries(*args, *mRewardAdsTrackingCacheData);
    } else {
        args->Set("location", std::string("unknown"));
        args->Set("type", std::string("unknown"));
    }
    TrackEvent("ADS_REWARD_SKIP", *args);
}

void TrackingManager::TrackAdsRevenue(AdsType adType, double revenue, const std::string& network,
                                      const std::string& currency) {
    engine::VariantMap value;
    // The ordinary event carries the revenue as a number and leaves out an unknown network or
    // currency, whereas the attribution events below carry it as text and fall back to "USD".
    value.Set("value", revenue);
    if (!network.empty()) value.Set("network", network);
    if (!currency.empty()) value.Set("currency", currency);
    TrackEvent("ADS_" + engine::ToUpper(ToString(adType)) + "_ADVALUE", value);
    // Banner revenue stops here and is not reported to the attribution back ends.
    if (adType == AdsType::Banner) return;

    engine::VariantMap attribution;
    attribution.Set("af_revenue", FixedRevenueText(revenue));
    attribution.Set("af_currency", currency.empty() ? std::string("USD") : currency);
    TrackLimitedEvent("af_ad_value", attribution);
    // These repeat the amount under a name for the kind, in addition to "af_ad_value". The map can
    // be reused because TrackLimitedEvent adds nothing to it.
    if (adType == AdsType::RewardedVideo) TrackLimitedEvent("af_rv_value", attribution);
    if (adType == AdsType::Interstitial) TrackLimitedEvent("af_is_value", attribution);
}

// --- Purchases --------------------------------------------------------------------------------------

void TrackingManager::TrackIAPClick(const std::string& packageId, const std::string& location) {
    engine::VariantMap parameters;
    parameters.Set("pack", packageId);
    parameters.Set("screen", location);
    // The hook runs after the standard entries, so a derived hub can add to them or replace them.
    AddIAPClickAdditionalParam(parameters);
    TrackEvent(EVENT_IAP_CLICK, parameters);
}

void TrackingManager::TrackIAPPurchase(const std::string& packageId, const std::string& /*receipt*/,
                                       bool /*validated*/, const std::string& location) {
    const IAPManager* store = IAPManager::I();
    const PackageInfo* product = store ? store->PackageIdentifierToPackageInfo(packageId) : nullptr;
    // Without a store or a known product there is no price to report, so neither purchase event is
    // sent.
    if (product == nullptr) return;
    const std::string storeId = product->PackageIdentifier.getString();

    engine::VariantMap bought;
    bought.Set("pack", storeId);
    bought.Set("screen", location);
    AddIAPPurchaseAdditionalParam(*product, bought);
    TrackEvent(EVENT_IAP_BOUGHT, bought);

    engine::VariantMap purchase;
    // The revenue is the maker's share while "af_price" keeps the full store price: a price of 100
    // reports about 69 as revenue.
    purchase.Set("af_revenue", product->Price * kRevenueShare);
    purchase.Set("af_currency", product->Currency);
    purchase.Set("af_content_type", std::string(ProductTypeName(product->Type)));
    purchase.Set("af_content_id", storeId);
    purchase.Set("af_price", product->Price);
    purchase.Set("af_quantity", 1);
    TrackLimitedEvent("af_purchase", purchase);
}

// --- Screens, currencies and the other standard events ----------------------------------------------

void TrackingManager::TrackMenuActiveTime(const std::string& menuName, float time,
                                          const engine::VariantMap& additionalParams) {
    engine::VariantMap parameters;
    parameters.Set("name", menuName);
    parameters.Set("time", time);
    // Additional entries are applied last and win on equal keys: one called "name" replaces
    // menuName. The other reports that use AddEntries follow the same rule.
    AddEntries(parameters, additionalParams);
    TrackEvent("MENU", parameters);
}

void TrackingManager::BackendEarnVirtualCurrency(const std::string& type, std::int32_t amount,
                                                 const std::string& reason,
                                                 const engine::VariantMap& additionalParams) {
    engine::VariantMap parameters;
    parameters.Set("virtual_currency_name", type);
    parameters.Set("value", amount);
    parameters.Set("reason", reason);
    AddEntries(parameters, additionalParams);
    TrackEvent("earn_virtual_currency", parameters);
}

void TrackingManager::BackendSpendVirtualCurrency(const std::string& type, std::int32_t amount,
                                                  const std::string& reason,
                                                  const engine::VariantMap& additionalParams) {
    engine::VariantMap parameters;
    parameters.Set("virtual_currency_name", type);
    parameters.Set("value", amount);
    // The reason travels as "item_name" here, unlike in the earning report, which uses "reason".
    parameters.Set("item_name", reason);
    AddEntries(parameters, additionalParams);
    TrackEvent("spend_virtual_currency", parameters);
}

void TrackingManager::BackendTutorialBegin(const engine::VariantMap& additionalParams) {
    // Copied because TrackEvent writes the identifiers into its map and the caller's is const.
    engine::VariantMap parameters = additionalParams;
    TrackEvent("tutorial_begin", parameters);
}

void TrackingManager::BackendTutorialComplete(const engine::VariantMap& additionalParams) {
    engine::VariantMap parameters = additionalParams;
    TrackEvent("tutorial_complete", parameters);
}

void TrackingManager::BackendLevelUp(const std::string& character, std::int32_t level,
                                     const engine::VariantMap& additionalParams) {
    engine::VariantMap parameters;
    parameters.Set("character", character);
    parameters.Set("level", level);
    AddEntries(parameters, additionalParams);
    TrackEvent("level_up", parameters);
}

void TrackingManager::BackendPostScore(const std::string& character, std::int32_t level, std::int32_t score,
                                       const engine::VariantMap& additionalParams) {
    engine::VariantMap parameters;
    parameters.Set("character", character);
    parameters.Set("level", level);
    parameters.Set("score", score);
    AddEntries(parameters, additionalParams);
    TrackEvent("post_score", parameters);
}

void TrackingManager::BackendSelectContent(const std::string& content_type, const std::string& item_id,
                                           const engine::VariantMap& additionalParams) {
    engine::VariantMap parameters;
    parameters.Set("content_type", content_type);
    parameters.Set("item_id", item_id);
    AddEntries(parameters, additionalParams);
    TrackEvent("select_content", parameters);
}

}  // namespace brume
