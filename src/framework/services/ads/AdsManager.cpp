/*
 * Connects the game, the saved advertising record and the adapter. SetData takes in the record,
 * then OnAllDataLoaded calls Init, which creates the adapter, hooks up its callbacks, parses the
 * placements and starts the loaders once the adapter reports itself initialised. Availability and
 * show calls turn a placement name into a unit, hand it to the adapter and report requests and
 * views to TrackingManager. The adapter can be null, before Init or without settings, so the
 * public calls test it first. Changes to the record set mDataChanged, which the save system reads
 * through DataChanged.
 */
#include "framework/services/ads/AdsManager.h"

#include <utility>

#include "engine/io/Log.h"
#include "engine/io/RecordJson.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/StaticReset.h"
#include "framework/core/MainThreadDispatcher.h"
#include "framework/core/SaveGameManager.h"
#include "framework/core/Utility.h"
#include "framework/services/ads/MediationAdapter.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/ui/CanvasManager.h"

namespace brume {
namespace {

// These events belong to the class and not to one service, so their subscribers would otherwise
// outlast the service they were added for.
ENGINE_STATIC_RESET([] {
    AdsManager::EventOnBannerAdsChanged.Clear();
    AdsManager::EventOnInterstitialAdsChanged.Clear();
    AdsManager::EventOnRewardAdsChanged.Clear();
    AdsManager::EventOnOfferWallChanged.Clear();
    AdsManager::EventOnFullScreenAdsShown.Clear();
});

// The enum value is the array index. AdsType::NUM would point one past the end, so callers pass
// real kinds only.
std::size_t Slot(AdsType type) { return static_cast<std::size_t>(type); }

// Items separated by ';' alternate placement name and unit; a later pair of the same name replaces
// an earlier one and a last unpaired item is left out.
AdsManager::PlacementMap ParsePlacements(const std::string& text) {
    AdsManager::PlacementMap placements;
    if (text.empty()) return placements;
    std::vector<std::string> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(';', start);
        items.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // "Win;u1;Lose;u2;Win;u3" gives Win = u3 and Lose = u2. A closing ';' does no harm: "Win;u1;"
    // splits into three items, the last one empty, and the loop stops before it because 2 + 1 < 3
    // is false.
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) placements.Set(items[i], items[i + 1]);
    return placements;
}

TrackingManager::AdsArgs Args(std::initializer_list<std::pair<const char*, std::string>> entries) {
    auto args = std::make_shared<engine::VariantMap>();
    for (const auto& [key, value] : entries) args->Set(key, value);
    return args;
}

}  // namespace

engine::MulticastDelegate<bool> AdsManager::EventOnBannerAdsChanged;
engine::MulticastDelegate<bool> AdsManager::EventOnInterstitialAdsChanged;
engine::MulticastDelegate<bool> AdsManager::EventOnRewardAdsChanged;
engine::MulticastDelegate<bool> AdsManager::EventOnOfferWallChanged;
engine::MulticastDelegate<> AdsManager::EventOnFullScreenAdsShown;

// --- Saved record -----------------------------------------------------------------------------------

std::string AdsManager::GetData() { return engine::ToJson(mSaveData ? *mSaveData : SaveData{}); }

void AdsManager::SetData(const std::string& text) {
    SaveData record;
    bool fresh = text.empty();
    if (!fresh && !engine::FromJson(text, record, kSaveKey)) {
        engine::Log::Warning("AdsManager: the saved advertising record is not readable; starting afresh");
        // Drops whatever a failed read may already have filled in, so that the record starts from
        // plain defaults.
        record = SaveData{};
        fresh = true;
    }
    // The switch travels in one of two directions: a new record takes the current member value,
    // which is the designer's unless it was set earlier in the run, while a readable record
    // overwrites the member.
    if (fresh) {
        record.UseInterstitialForReward = _UseInterstitialForRewardAd;
        mDataChanged = true;
    } else {
        _UseInterstitialForRewardAd = record.UseInterstitialForReward;
    }
    // Names already in the record keep their credit, and names no longer in the list stay in the
    // map. Padding alone does not mark the record as changed.
    for (const std::string& name : OfferwallCreditNames) {
        if (!record.TotalOfferwallCreditRewarded.Contains(name))
            record.TotalOfferwallCreditRewarded.Set(name, 0);
    }
    // Merges a removal made before loading. The flag can only be switched on here, so a loaded
    // record that already has it is left as it is.
    if (mRemovedBeforeLoad && !record.RemoveAds) {
        record.RemoveAds = true;
        mDataChanged = true;
    }
    // Stored last, because a filled mSaveData is what the getters and IsDataLoaded take as loaded;
    // until here they still answer with their defaults.
    mSaveData = std::move(record);
}

void AdsManager::OnAllDataLoaded() {
    Init();
    // With AutoInit the service may already be running, in which case Init above returned at once.
    // The offer-wall polling is started here in either case, since it needs the loaded record.
    if (SupportAdsType[Slot(AdsType::OfferWall)]) StartCoroutine(CRAutoCheckOfferwallReward());
}

void AdsManager::RegisterSaveData() { SaveGameManager::I()->RegisterMandatoryData(kSaveKey, this); }

// --- Start-up ---------------------------------------------------------------------------------------

void AdsManager::Start() {
    if (FrameworkGlobalConfig* config = _Config.get()) config->CheckTester();
    if (AutoInit) Init();
}

const Ads::BaseAdapterConfig* AdsManager::CurrentConfig() const {
    return _Config ? _Config->AdsConfig() : nullptr;
}

void AdsManager::Init() {
    if (mInited) return;
    // Set before the settings are checked, so a start without settings also counts as done: later
    // calls return above and do not log the error again.
    mInited = true;
    MainThreadDispatcher::I();
    const Ads::BaseAdapterConfig* config = CurrentConfig();
    if (config == nullptr) {
        engine::Log::Error("AdsManager does not have correct Ads Config");
        return;
    }
    engine::SceneObject* holder = engine::SceneObject::Create("AdsAdapter");
    holder->transform().SetParent(&transform(), false);
    Ads::MediationAdapter* created = holder->AddComponent<Ads::MediationAdapter>();
    // Stored before the adapter's own Init, so that anything calling back into this service during
    // that Init already finds it through adapter().
    _Adapter = created;
    created->Init({_Config->_AdsConfig.shared(), engine::Ref<AdsManager>(this)});
    created->SetBannerPosition(_DefaultBannerPosition);
    const engine::Ref<AdsManager> self(this);
    RelayAvailability();
    created->SetOfferWallCallback([self](const engine::VariantMap* rewardData) {
        if (AdsManager* service = self.get()) service->onOfferwallRewardCallback(rewardData);
    });
    FillPlacements(*config);
    // Comes last, so the relays, the offer-wall callback and the placement maps are in place
    // before the loaders can produce a first result.
    if (AutoStartAdThread) UpdateAdThread();
}

void AdsManager::FillPlacements(const Ads::BaseAdapterConfig& config) {
    // All five kinds are parsed, whether or not SupportAdsType turns them on; a kind with an empty
    // text gets an empty map.
    const Ads::BaseAdapterConfig::PlatformConfig& platform = config.Platform();
    mPlacementConfig[Slot(AdsType::Banner)] = ParsePlacements(platform.BannerAdPlacementConfig);
    mPlacementConfig[Slot(AdsType::Interstitial)] = ParsePlacements(platform.InterstitialAdPlacementConfig);
    mPlacementConfig[Slot(AdsType::RewardedVideo)] = ParsePlacements(platform.RewardAdPlacementConfig);
    mPlacementConfig[Slot(AdsType::InterstitialRewardedVideo)] =
        ParsePlacements(platform.InterstitialRewardedPlacementConfig);
    mPlacementConfig[Slot(AdsType::OfferWall)] = ParsePlacements(platform.OfferWallPlacementConfig);
}

void AdsManager::UpdateAdThread() {
    if (adapter() == nullptr) {
        engine::Log::Error("AdsManager is not inited correctly!");
        return;
    }
    // The waiting is done in a coroutine, so this call returns at once even while the adapter is
    // still initialising.
    StartCoroutine(CRUpdateAdThread());
}

// Looks once per frame, and goes straight on when the adapter is already initialised.
// IsAdapterInited also requires an adapter, which is why the pointer is used without a test after
// the loop.
engine::Routine AdsManager::CRUpdateAdThread() {
    while (!IsAdapterInited()) co_await engine::NextFrame{};
    adapter()->StartAdsThread();
}

Ads::MediationAdapter* AdsManager::adapter() const { return _Adapter.get(); }

// The adapter's own availability events, raised again with the readiness of any default unit.
void AdsManager::RelayAvailability() {
    const engine::Ref<AdsManager> self(this);
    // The adapter's event carries no value, so the relay reads the readiness at the moment it is
    // raised. The service is looked up through the Ref on each call, and nothing is raised when it
    // or its adapter is gone.
    Ads::BaseAdsAdapter::InternalEventOnInterstitialAdsChanged.Add(this, [self] {
        if (AdsManager* service = self.get(); service && service->adapter())
            EventOnInterstitialAdsChanged.Invoke(service->adapter()->IsInterstitialAdAvailable({}));
    });
    Ads::BaseAdsAdapter::InternalEventOnRewardAdsChanged.Add(this, [self] {
        if (AdsManager* service = self.get(); service && service->adapter())
            EventOnRewardAdsChanged.Invoke(service->adapter()->IsRewardAdAvailable({}));
    });
    Ads::BaseAdsAdapter::InternalEventOnOfferWallChanged.Add(this, [self] {
        if (AdsManager* service = self.get(); service && service->adapter())
            EventOnOfferWallChanged.Invoke(service->adapter()->IsOfferWallAvailable({}));
    });
}

// --- Queries ----------------------------------------------------------------------------------------

bool AdsManager::IsAdsRemoved() const { return mSaveData ? mSaveData->RemoveAds : mRemovedBeforeLoad; }

void AdsManager::PurchaseRemoveAds() {
    // Before loading there is no record to write to, so the removal is kept in mRemovedBeforeLoad
    // until SetData merges it. IsAdsRemoved reads the two places in the same way.
    if (mSaveData) {
        mSaveData->RemoveAds = true;
    } else {
        mRemovedBeforeLoad = true;
    }
    mDataChanged = true;
    // Before the service started, its start runs the loaders itself.
    if (mInited) UpdateAdThread();
}

bool AdsManager::IsAdEnabled(AdsType type) const {
    switch (type) {
        case AdsType::Banner:
        case AdsType::Interstitial:
            if (IsAdsRemoved() && !_UseInterstitialForRewardAd) return false;
            return SupportAdsType[Slot(type)];
        case AdsType::RewardedVideo:
        case AdsType::InterstitialRewardedVideo:
        case AdsType::OfferWall:
            return SupportAdsType[Slot(type)];
        case AdsType::NUM:
            break;
    }
    return false;
}

bool AdsManager::IsFullscreenAdShowing() const {
    Ads::MediationAdapter* ads = adapter();
    return ads != nullptr && ads->FullscreenAdShowing();
}

bool AdsManager::IsAdapterInited() const {
    Ads::MediationAdapter* ads = adapter();
    return mInited && ads != nullptr && ads->IsInited();
}

std::int32_t AdsManager::GetRewardAdsViewNumber() const { return mSaveData ? mSaveData->RewardAdsViewed : 0; }

std::int32_t AdsManager::GetAdsDownloadTimeout() const {
    return mSaveData ? mSaveData->AdsDownloadTimeout : -1;
}

void AdsManager::SetUseInterstitialForReward(bool allow) {
    _UseInterstitialForRewardAd = allow;
    // Before loading only the member changes. SetData then copies it into a new record, or
    // replaces it with the value of a readable one.
    if (!mSaveData) return;
    mSaveData->UseInterstitialForReward = allow;
    mDataChanged = true;
}

void AdsManager::SetAdsDownloadTimeout(std::int32_t time) {
    // The time-out has no field outside the record, so it can be set only after loading.
    if (!mSaveData) return;
    mSaveData->AdsDownloadTimeout = time;
    mDataChanged = true;
}

std::string AdsManager::UnitFor(AdsType type, const std::string& placement) const {
    if (placement.empty()) return {};
    return PlacementConfig(type).Get(placement);
}

void AdsManager::ReportRequest(AdsType type, const std::string& location) {
    TrackingManager::I()->TrackAdsReady(type, Args({{"location", location}}));
}

void AdsManager::ShowLoadingOverlay(bool show) const {
    // StartedFullScreen puts the popup up and OnRewardAdsViewed takes it down. The flag gates both
    // calls, so switching it off between them would leave the popup standing.
    if (_ShowSimpleLoadingScreen) CanvasManager::ShowSystemLoadingPopup(show);
}

// --- Banners ----------------------------------------------------------------------------------------

void AdsManager::ShowBanner() {
    if (Ads::MediationAdapter* ads = adapter(); ads != nullptr && !IsAdsRemoved()) ads->ShowAdsBanner();
}

void AdsManager::HideBanner() {
    // Does not test IsAdsRemoved, so a banner that was up when advertisements were bought away can
    // still be hidden.
    if (Ads::MediationAdapter* ads = adapter()) ads->HideAdsBanner();
}

void AdsManager::SetBannerPosition(BannerPosition position) {
    if (Ads::MediationAdapter* ads = adapter()) ads->SetBannerPosition(position);
}

// --- Interstitials ----------------------------------------------------------------------------------

bool AdsManager::IsInterstitialAvailabie(const std::string& placement) {
    Ads::MediationAdapter* ads = adapter();
    if (ads == nullptr || !Utility::HasInternet()) return false;
    return ads->IsInterstitialAdAvailable(UnitFor(AdsType::Interstitial, placement));
}

bool AdsManager::ShowInterstitial(ResultCallback callback, const std::string& reason,
                                  const std::string& placement) {
    const bool online = Utility::HasInternet();
    // Reported before it is known whether a unit is ready, and even without an adapter, so
    // requests can outnumber views.
    if (online && !IsAdsRemoved() && !IsFullscreenAdShowing()) ReportRequest(AdsType::Interstitial, reason);
    Ads::MediationAdapter* ads = adapter();
    // The show call stands last because it has an effect and must run only when the other
    // conditions hold. The callback is passed without a move, since the failure path below still
    // needs it.
    if (online && !IsAdsRemoved() && ads != nullptr && !ads->FullscreenAdShowing() &&
        ads->ShowAdsInterstitial(callback, UnitFor(AdsType::Interstitial, placement))) {
        // A show the adapter accepted returns true either way, but it is reported as a view only
        // when something full-screen is up.
        if (ads->FullscreenAdShowing()) {
            TrackingManager::I()->TrackAdsView(AdsType::Interstitial, Args({{"location", reason}}));
        }
        return true;
    }
    if (callback) callback(false);
    return false;
}

// --- Rewarded videos --------------------------------------------------------------------------------

bool AdsManager::IsRewardAvailable(const std::optional<std::string>& location, const std::string& placement,
                                   bool rewardAdOnly) {
    Ads::MediationAdapter* ads = adapter();
    if (ads == nullptr || !Utility::HasInternet()) return false;
    // With a location each call sends a request event, so code that polls should pass no location,
    // as CRAutoCheckOfferwallReward does for the offer wall.
    if (location && !ads->FullscreenAdShowing()) ReportRequest(AdsType::RewardedVideo, *location);
    if (ads->IsRewardAdAvailable(UnitFor(AdsType::RewardedVideo, placement))) return true;
    if (rewardAdOnly) return false;
    return _UseInterstitialForRewardAd && ads->IsInterstitialAdAvailable({});
}

// After a show started: the loading overlay, and the view handler behind the caller's callback.
bool AdsManager::StartedFullScreen(AdsType reported) {
    Ads::MediationAdapter* ads = adapter();
    // The caller has already tested the adapter for null. When nothing is up, neither the overlay
    // nor the handler is set, so there is nothing to undo.
    if (!ads->FullscreenAdShowing()) return false;
    ShowLoadingOverlay(true);
    const engine::Ref<AdsManager> self(this);
    auto viewed = [self](bool result) {
        if (AdsManager* service = self.get()) service->OnRewardAdsViewed(result);
    };
    if (reported == AdsType::RewardedVideo) {
        ads->AddRewardCallback(viewed);
    } else {
        ads->AddInterstitialCallback(viewed);
    }
    return true;
}

bool AdsManager::ShowRewardVideo(ResultCallback callback, const std::string& location,
                                 const std::string& item_type, const std::string& placement,
                                 bool rewardAdOnly) {
    Ads::MediationAdapter* ads = adapter();
    if (ads == nullptr || ads->FullscreenAdShowing() || !Utility::HasInternet()) return false;
    AdsType reported = AdsType::RewardedVideo;
    if (ads->ShowAdsReward(callback, UnitFor(AdsType::RewardedVideo, placement))) {
        // An accepted rewarded show with nothing on screen ends the call here; the interstitial is
        // tried only when the adapter refused the rewarded one.
        if (!StartedFullScreen(AdsType::RewardedVideo)) return false;
    } else {
        // The permissions are tested first, so no interstitial is started for a caller that asked
        // for rewarded videos only or while the switch is off.
        if (rewardAdOnly || !_UseInterstitialForRewardAd || !ads->ShowAdsInterstitial(callback, {}))
            return false;
        reported = AdsType::InterstitialRewardedVideo;
        if (!StartedFullScreen(reported)) return false;
    }
    TrackingManager::I()->TrackAdsView(reported, Args({{"location", location}, {"type", item_type}}));
    return true;
}

void AdsManager::OnRewardAdsViewed(bool result) {
    if (result) {
        if (mSaveData) {
            mSaveData->RewardAdsViewed += 1;
            mDataChanged = true;
        }
    } else {
        TrackingManager::I()->TrackAdsRewardSkip(nullptr);
    }
    // Runs for both results, because the overlay went up before the result was known.
    ShowLoadingOverlay(false);
}

// --- Interstitial-rewarded and offer wall (the adapter has neither) ---------------------------------

bool AdsManager::IsInterstitialRewardAvailable(const std::optional<std::string>& location,
                                               const std::string& placement, bool /*rewardAdOnly*/) {
    Ads::MediationAdapter* ads = adapter();
    if (ads == nullptr || !Utility::HasInternet()) return false;
    if (location && !ads->FullscreenAdShowing()) ReportRequest(AdsType::InterstitialRewardedVideo, *location);
    return ads->IsInterstitialRewardAdAvailable(UnitFor(AdsType::InterstitialRewardedVideo, placement));
}

bool AdsManager::ShowInterstitialRewardVideo(ResultCallback callback, const std::string& location,
                                             const std::string& item_type, const std::string& placement) {
    Ads::MediationAdapter* ads = adapter();
    if (ads == nullptr || ads->FullscreenAdShowing() || !Utility::HasInternet()) return false;
    // The callback can be moved, as no later step uses it. Unlike ShowRewardVideo, this path sets
    // no overlay and no view handler, so RewardAdsViewed does not grow through it.
    if (!ads->ShowAdsInterstitialReward(std::move(callback),
                                        UnitFor(AdsType::InterstitialRewardedVideo, placement)))
        return false;
    if (!ads->FullscreenAdShowing()) return false;
    TrackingManager::I()->TrackAdsView(AdsType::InterstitialRewardedVideo,
                                       Args({{"location", location}, {"type", item_type}}));
    return true;
}

bool AdsManager::IsOfferWallAvailable(const std::optional<std::string>& location,
                                      const std::string& placement) {
    Ads::MediationAdapter* ads = adapter();
    if (ads == nullptr || !Utility::HasInternet()) return false;
    if (location && !ads->FullscreenAdShowing()) ReportRequest(AdsType::OfferWall, *location);
    return ads->IsOfferWallAvailable(UnitFor(AdsType::OfferWall, placement));
}

void AdsManager::ShowOfferWall(const std::optional<std::string>& location, const std::string& placement) {
    Ads::MediationAdapter* ads = adapter();
    if (ads == nullptr || ads->FullscreenAdShowing()) return;
    if (!ads->ShowOfferWall(placement)) return;
    // Reached only after the adapter accepted the show; a missing location is reported as an empty
    // string.
    TrackingManager::I()->TrackAdsView(AdsType::OfferWall, Args({{"location", location.value_or("")}}));
}

void AdsManager::CheckOfferwallReward() {
    if (Ads::MediationAdapter* ads = adapter(); ads != nullptr && !ads->FullscreenAdShowing())
        ads->CheckOfferwallReward();
}

engine::Routine AdsManager::CRAutoCheckOfferwallReward() {
    for (int i = 0; i < 3; ++i) co_await engine::WaitForSeconds(1.0);
    while (!IsOfferWallAvailable(std::nullopt)) co_await engine::WaitForSeconds(1.0);
    // Below zero means a check is due, so the first online and safe pass checks at once. That pass
    // sets 300 and leaves 299; the count is back at -1, and the next check due, 301 passes later.
    int countdown = -1;
    while (true) {
        // The countdown stands still while offline or while IsSafeState answers false, so a check
        // that falls due then is held until both allow it.
        if (Utility::HasInternet() && IsSafeState()) {
            if (countdown < 0) {
                CheckOfferwallReward();
                countdown = kOfferwallCheckInterval;
            }
            countdown -= 1;
        }
        co_await engine::WaitForSeconds(1.0);
    }
}

void AdsManager::onOfferwallRewardCallback(const engine::VariantMap* rewardData) {
    if (rewardData == nullptr) return;
    engine::Log::Error("onOfferwallRewardCallback unhandle");
    if (!mSaveData) return;
    for (const auto& [name, credit] : mSaveData->TotalOfferwallCreditRewarded) {
        // One positive credit is enough: the handler runs once per callback and not once per
        // currency. Returning right after it also ends the walk over the map, which an override
        // may change, for example through onConsumeAllOfferwallReward.
        if (credit > 0) {
            HandleOfferwallReward();
            return;
        }
    }
}

void AdsManager::HandleOfferwallReward() {
    engine::Log::Warning("Need to override and implement for each game!!!");
}

void AdsManager::onConsumeAllOfferwallReward() {
    if (!mSaveData) return;
    // Reports come first because they need the amounts that the second loop clears. A credit of 50
    // sends one event with value 50 and then becomes 0, so a second call sends nothing for it.
    for (const std::string& name : OfferwallCreditNames) {
        const std::int32_t credit = mSaveData->TotalOfferwallCreditRewarded.Get(name);
        if (credit <= 0) continue;
        engine::VariantMap parameters;
        parameters.Set("type", name);
        parameters.Set("value", credit);
        TrackingManager::I()->TrackEvent("ADS_OFFERWALL_CLAIM", parameters);
    }
    for (const std::string& name : OfferwallCreditNames) mSaveData->TotalOfferwallCreditRewarded.Set(name, 0);
    mDataChanged = true;
}

}  // namespace brume
