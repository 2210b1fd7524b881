/*
 * Turns the advertising settings into one record per unit and keeps those units downloaded with
 * coroutine loaders. Init builds the records and lists, and StartAdsThread then starts loaders
 * that copy the lists once, so the units have to exist before the loaders begin. Loader and SDK
 * results meet in two arrays with one slot per kind: DownloadAd fills the slot, AdDownloadCallback
 * or ForceFreeCurrentDownload settles it, and the loader polls the state each frame until it is no
 * longer Downloading. Readiness questions and the choice of a unit to show read the same records
 * that the loaders refresh.
 */
#include "framework/services/ads/BaseAdsAdapter.h"

#include <algorithm>
#include <utility>

#include "engine/rt/TextForms.h"
#include "engine/scene/StaticReset.h"
#include "engine/sdk/Sdk.h"
#include "engine/time/Time.h"
#include "framework/core/Utility.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/remote/BackendInstance.h"

namespace brume::Ads {
namespace {

// The four delegates are static and outlive any single adapter, so subscribers from before a reset
// stay attached unless they are cleared here.
ENGINE_STATIC_RESET([] {
    BaseAdsAdapter::InternalEventOnBannerAdsChanged.Clear();
    BaseAdsAdapter::InternalEventOnInterstitialAdsChanged.Clear();
    BaseAdsAdapter::InternalEventOnRewardAdsChanged.Clear();
    BaseAdsAdapter::InternalEventOnOfferWallChanged.Clear();
});

// The order in which kinds are visited when the units are built.
constexpr std::array<AdsType, 5> kBuildOrder{AdsType::RewardedVideo, AdsType::OfferWall,
                                             AdsType::Interstitial, AdsType::Banner,
                                             AdsType::InterstitialRewardedVideo};

// The result is a reference into the settings, so it stays valid only as long as they do.
// OfferWall and NUM both leave the switch and get the offer-wall string; with no default label,
// the compiler can warn when a new kind is not handled.
const std::string& IdsOf(const BaseAdapterConfig::PlatformConfig& platform, AdsType type) {
    switch (type) {
        case AdsType::Banner:
            return platform.BannerlId;
        case AdsType::Interstitial:
            return platform.InterstitialId;
        case AdsType::RewardedVideo:
            return platform.RewardedVideoId;
        case AdsType::InterstitialRewardedVideo:
            return platform.InterstitialRewardedId;
        case AdsType::OfferWall:
        case AdsType::NUM:
            break;
    }
    return platform.OfferWallId;
}

const std::string& PlacementsOf(const BaseAdapterConfig::PlatformConfig& platform, AdsType type) {
    switch (type) {
        case AdsType::Banner:
            return platform.BannerAdPlacementConfig;
        case AdsType::Interstitial:
            return platform.InterstitialAdPlacementConfig;
        case AdsType::RewardedVideo:
            return platform.RewardAdPlacementConfig;
        case AdsType::InterstitialRewardedVideo:
            return platform.InterstitialRewardedPlacementConfig;
        case AdsType::OfferWall:
        case AdsType::NUM:
            break;
    }
    return platform.OfferWallPlacementConfig;
}

// What one loader walks: its units, where its low-priority scan starts, and what it picked last.
struct LoaderLists {
    std::vector<BaseAdsAdapter::HandlerPtr> high;
    std::vector<BaseAdsAdapter::HandlerPtr> low;
    // Grows by one with each low-priority scan and is reduced modulo the list size only when used.
    std::size_t offset = 0;
    // Keeps a unit that has just failed from being requested twice in a row while another one is
    // waiting.
    BaseAdsAdapter::HandlerPtr lastPick;
};

std::vector<BaseAdsAdapter::HandlerPtr> UnitsOf(const std::vector<BaseAdsAdapter::HandlerPtr>& list,
                                                AdsType type) {
    // NUM takes the whole list. The result holds shared pointers to the same records, but the list
    // is the loader's own, so units added to the adapter later do not appear in it.
    if (type == AdsType::NUM) return list;
    std::vector<BaseAdsAdapter::HandlerPtr> units;
    for (const auto& unit : list) {
        if (unit->_Type == type) units.push_back(unit);
    }
    return units;
}

// The first high-priority unit not ready and not picked last; else one pass over the low-priority
// list from the loader's offset. Only a low-priority scan moves the offset and sets the last pick
// to what it found, even to nothing.
BaseAdsAdapter::HandlerPtr PickNext(LoaderLists& lists) {
    // With one unready default unit A and low units P1, P2, P3, all failing, the picks run A, P1,
    // A, P2, A, P3: A is skipped right after its own turn, which lets one low-priority scan
    // through, and that scan starts one place further each time.
    for (const auto& unit : lists.high) {
        if (unit != lists.lastPick && !unit->IsAvailable(0.0f)) {
            lists.lastPick = unit;
            return unit;
        }
    }
    BaseAdsAdapter::HandlerPtr found;
    const std::size_t count = lists.low.size();
    for (std::size_t i = 0; i < count && !found; ++i) {
        // An empty list gives a count of 0, so the loop body and its modulo by zero are not
        // reached.
        const auto& unit = lists.low[(i + lists.offset) % count];
        if (unit != lists.lastPick && !unit->IsAvailable(0.0f)) found = unit;
    }
    // Storing null matters when nothing was found: a lone failing unit is skipped once as the last
    // pick, then is free to be picked again on the next call.
    lists.lastPick = found;
    lists.offset += 1;
    return found;
}

}  // namespace

engine::MulticastDelegate<> BaseAdsAdapter::InternalEventOnBannerAdsChanged;
engine::MulticastDelegate<> BaseAdsAdapter::InternalEventOnInterstitialAdsChanged;
engine::MulticastDelegate<> BaseAdsAdapter::InternalEventOnRewardAdsChanged;
engine::MulticastDelegate<> BaseAdsAdapter::InternalEventOnOfferWallChanged;

void BaseAdsAdapter::Awake() { StartCoroutine(CRWaitForTrackingId()); }

// --- Start-up ---------------------------------------------------------------------------------------

void BaseAdsAdapter::Init(const AdapterParameters& parameters) {
    // MediationAdapter::Init has already stored both values before its SDK starts, and what is
    // stored is kept here.
    if (!mConfig) mConfig = parameters.config;
    if (!mService) mService = parameters.service;
    // The units are built before the flag is set, so whoever sees IsInited() answer true finds the
    // lists in place.
    UpdateDownloadList();
    mInited = true;
}

// Polls once a frame through three stages: the tracking manager is initialised, the backend
// exists, the installation identifier has arrived. It runs from Awake, independently of Init. A
// failed or empty answer is not retried, and no user identifier is set.
engine::Routine BaseAdsAdapter::CRWaitForTrackingId() {
    while (!TrackingManager::IsInstanceValid() || !TrackingManager::I()->IsInited)
        co_await engine::NextFrame{};
    while (!BackendInstance::HasInstance()) co_await engine::NextFrame{};
    const engine::TaskPtr<std::string> request = engine::Sdk::Current().backend().GetInstallationId();
    while (!request->isDone()) co_await engine::NextFrame{};
    if (!request->isFaulted() && !request->result().empty()) SetCustomUserId(request->result());
}

// Without a live service each kind counts as disabled, so UpdateDownloadList builds no units.
bool BaseAdsAdapter::IsEnabled(AdsType type) const {
    const AdsManager* service = mService.get();
    return service != nullptr && service->IsAdEnabled(type);
}

BaseAdsAdapter::HandlerPtr BaseAdsAdapter::CreateAdHandler(AdsType type, const std::string& id) {
    return std::make_shared<AdStatusHandler>(type, id);
}

// Default units first (high priority), then placement units, then further identifiers (low
// priority); an identifier that already has a unit is skipped.
void BaseAdsAdapter::UpdateDownloadList() {
    // Calling this again adds only identifiers that have no unit yet, for instance those of a kind
    // enabled since; loaders already running keep the lists they copied.
    if (!mConfig) return;
    const BaseAdapterConfig::PlatformConfig& platform = mConfig->Platform();
    std::array<std::vector<std::string>, kKinds> ids;
    std::array<std::vector<std::string>, kKinds> placements;
    for (const AdsType type : kBuildOrder) {
        ids[Slot(type)] = engine::SplitAll(IdsOf(platform, type), ';');
        placements[Slot(type)] = engine::SplitAll(PlacementsOf(platform, type), ';');
    }
    // The caller must check that the identifier is new. For a known one, emplace would keep the
    // old record in the map while the list received a different one, and load results would no
    // longer reach the listed unit.
    auto add = [this](AdsType type, const std::string& id) {
        HandlerPtr unit = CreateAdHandler(type, id);
        mAdDownloadHandler.emplace(id, unit);
        return unit;
    };

    for (const AdsType type : kBuildOrder) {
        // front() needs at least one item, so this relies on SplitAll returning one even for an
        // empty string.
        const std::string& first = ids[Slot(type)].front();
        // The map is keyed by identifier alone. If two kinds share one, the kind visited earlier
        // in kBuildOrder gets the unit.
        if (!IsEnabled(type) || first.empty() || mAdDownloadHandler.contains(first)) continue;
        HandlerPtr unit = add(type, first);
        mAdHighPriorityList.push_back(unit);
        mDefaultLists[Slot(type)].push_back(unit);
    }
    // Placement items come in name and identifier pairs, and a leftover odd item is ignored. For
    // "a;u1;b;u2" there are 4 / 2 = 2 pairs: i = 0 takes index 1 (u1) and i = 1 takes index 3
    // (u2). The outer loop runs over pairs, so the kinds alternate in the low-priority list.
    std::size_t pairs = 0;
    for (const auto& list : placements) pairs = std::max(pairs, list.size() / 2);
    for (std::size_t i = 0; i < pairs; ++i) {
        for (const AdsType type : kBuildOrder) {
            const auto& list = placements[Slot(type)];
            if (!IsEnabled(type) || 2 * i + 1 >= list.size()) continue;
            const std::string& id = list[2 * i + 1];
            if (id.empty() || mAdDownloadHandler.contains(id)) continue;
            // Placement units stay out of mDefaultLists, so a show with an empty identifier does
            // not choose them.
            mAdLowPriorityList.push_back(add(type, id));
        }
    }
    std::size_t items = 0;
    for (const auto& list : ids) items = std::max(items, list.size());
    // Item 0 was handled as the default unit. "x;y;z" therefore gives x high priority and y and z
    // low priority, and all three join the kind's default list in that order.
    for (std::size_t j = 1; j < items; ++j) {
        for (const AdsType type : kBuildOrder) {
            const auto& list = ids[Slot(type)];
            if (!IsEnabled(type) || j >= list.size() || list[j].empty() ||
                mAdDownloadHandler.contains(list[j]))
                continue;
            HandlerPtr unit = add(type, list[j]);
            mAdLowPriorityList.push_back(unit);
            mDefaultLists[Slot(type)].push_back(unit);
        }
    }
}

// The function returns a reference, so NUM needs a lasting empty list; it also must not index the
// array, which has no slot for it.
const std::vector<BaseAdsAdapter::HandlerPtr>& BaseAdsAdapter::DefaultList(AdsType type) const {
    static const std::vector<HandlerPtr> kNone;
    return type < AdsType::NUM ? mDefaultLists[Slot(type)] : kNone;
}

BaseAdsAdapter::HandlerPtr BaseAdsAdapter::FindHandler(const std::string& id) const {
    const auto found = mAdDownloadHandler.find(id);
    return found == mAdDownloadHandler.end() ? nullptr : found->second;
}

// --- Loaders ----------------------------------------------------------------------------------------

void BaseAdsAdapter::StartAdsThread() {
    // Without settings the flag stays unset, so a later call can still start the loaders. Once it
    // is set there is no second start, and a loader that finds no default unit ends for good, so
    // call this after Init has built the units.
    if (!mConfig || mAdsThreadStarted) return;
    mAdsThreadStarted = true;
    // With the setting on, each kind has its own loader and kinds can download side by side, their
    // starts spaced a second apart. With it off, one loader walks the units of all kinds and has
    // one download open at a time.
    if (mConfig->Platform().LoadMultipleAds) {
        StartCoroutine(CRAutoRequestThread(AdsType::RewardedVideo, 0.0f));
        StartCoroutine(CRAutoRequestThread(AdsType::Interstitial, 1.0f));
        StartCoroutine(CRAutoRequestThread(AdsType::Banner, 2.0f));
        StartCoroutine(CRAutoRequestThread(AdsType::OfferWall, 3.0f));
        StartCoroutine(CRAutoRequestThread(AdsType::InterstitialRewardedVideo, 4.0f));
    } else {
        StartCoroutine(CRAutoRequestThread(AdsType::NUM, 0.0f));
    }
}

// Read again on every frame of a download, so a new remote value applies to one already running. A
// remote 31 is used as it is, while 30 gives the settings' value. Needs mConfig, which
// StartAdsThread has checked.
float BaseAdsAdapter::DownloadTimeout() const {
    const AdsManager* service = mService.get();
    if (service != nullptr && service->IsDataLoaded() && service->GetAdsDownloadTimeout() > 30)
        return static_cast<float>(service->GetAdsDownloadTimeout());
    return mConfig->GetDownloadTimeout();
}

engine::Routine BaseAdsAdapter::CRAutoRequestThread(AdsType adsType, float delayTime) {
    if (delayTime > 0.0f) co_await engine::WaitForSeconds(delayTime);
    LoaderLists lists;
    lists.high = UnitsOf(mAdHighPriorityList, adsType);
    lists.low = UnitsOf(mAdLowPriorityList, adsType);
    // A kind without a default unit is never loaded, even with placement units.
    if (lists.high.empty()) co_return;
    // Counts consecutive errors of this loader across its units, not per unit.
    int errorCount = 0;
    while (true) {
        if (!Utility::DelayHasInternet()) {
            co_await engine::NextFrame{};
            continue;
        }
        const HandlerPtr ad = PickNext(lists);
        // Null means that no unit qualifies at the moment. Each path that repeats the loop waits a
        // frame first, since a pass without a wait would freeze the game.
        if (!ad) {
            co_await engine::NextFrame{};
            continue;
        }
        while (FullscreenAdShowing()) co_await engine::NextFrame{};
        // The wait for a full-screen advertisement may have taken many frames, so readiness is
        // checked again, and a unit that is ready by now is not requested.
        ad->ForceCheckAvailable();
        if (ad->IsAvailable(0.0f)) {
            co_await engine::NextFrame{};
            continue;
        }
        // Taken from the unit because adsType is NUM in the single-loader mode and has no slot.
        const AdsType kind = ad->_Type;
        DownloadAd(ad);
        float downloadTime = 0.0f;
        // A result delivered inside DownloadAd has already changed the state, in which case the
        // loop is skipped and downloadTime stays 0.
        while (GetCurrentAdsLoadState(kind) == AdsLoadState::Downloading) {
            co_await engine::NextFrame{};
            downloadTime += static_cast<float>(engine::Time::deltaTime());
            if (downloadTime >= DownloadTimeout()) {
                // Set directly because AdDownloadCallback returns early when the kind has no
                // current unit; the state would then stay Downloading and this loop would not end.
                mAdsLoadStateArray[Slot(kind)] = AdsLoadState::Error;
                AdDownloadCallback(kind, false, "timeout");
            }
        }
        switch (GetCurrentAdsLoadState(kind)) {
            case AdsLoadState::Error: {
                // The count rises only after the pause, so the first error uses entry 0, and the
                // cap of 3 keeps the index inside the four entries.
                const float pause = mConfig->GetErrorRetryInterval() +
                                    sAdsErrorDelayTime[static_cast<std::size_t>(std::min(errorCount, 3))];
                co_await engine::WaitForSeconds(pause);
                errorCount += 1;
                break;
            }
            case AdsLoadState::Loaded: {
                errorCount = 0;
                engine::VariantMap parameters;
                parameters.Set("value", downloadTime);
                // A rewarded video, for example, is reported as ADS_REWARDEDVIDEO_DOWNLOAD, with
                // the seconds of game time the download took.
                TrackingManager::I()->TrackEvent("ADS_" + engine::ToUpper(ToString(kind)) + "_DOWNLOAD",
                                                 parameters);
                break;
            }
            // Idle appears when ForceFreeCurrentDownload ended the wait: no pause, no event, and
            // the error count is kept.
            case AdsLoadState::Idle:
            case AdsLoadState::Downloading:
                break;
        }
        co_await engine::NextFrame{};
    }
}

void BaseAdsAdapter::DownloadAd(const HandlerPtr& ad) {
    mAdsLoadStateArray[Slot(ad->_Type)] = AdsLoadState::Downloading;
    mCurrentDownloadArray[Slot(ad->_Type)] = ad;
}

void BaseAdsAdapter::AdDownloadCallback(AdsType adType, bool result, const std::string& message) {
    if (adType >= AdsType::NUM) return;
    // A copy of the pointer, since the slot is cleared below. A result that finds the slot empty
    // is ignored.
    const HandlerPtr ad = mCurrentDownloadArray[Slot(adType)];
    if (!ad || ad->_Type != adType) return;
    if (result) {
        mAdsLoadStateArray[Slot(adType)] = AdsLoadState::Loaded;
    } else {
        mAdsLoadStateArray[Slot(adType)] = AdsLoadState::Error;
        TrackingManager::I()->TrackAdsDownloadFail(adType, message);
    }
    ad->OnAdAvailabilityUpdate(result);
    // Only the unit is cleared; the state stays Loaded or Error because the loader has yet to read
    // it.
    mCurrentDownloadArray[Slot(adType)] = nullptr;
}

void BaseAdsAdapter::ForceFreeCurrentDownload(AdsType type) {
    if (type >= AdsType::NUM) return;
    // Neither reports a failure nor touches the unit's own readiness record.
    mCurrentDownloadArray[Slot(type)] = nullptr;
    mAdsLoadStateArray[Slot(type)] = AdsLoadState::Idle;
}

bool BaseAdsAdapter::IsAnyAdsDownload() const {
    return std::any_of(mCurrentDownloadArray.begin(), mCurrentDownloadArray.end(),
                       [](const HandlerPtr& ad) { return ad != nullptr; });
}

// --- Readiness --------------------------------------------------------------------------------------

bool BaseAdsAdapter::IsKindAvailable(AdsType type, const std::string& adId) {
    if (adId.empty()) {
        for (const HandlerPtr& unit : DefaultList(type)) {
            if (unit->IsAvailable(AdsAvailableSafeTime)) return true;
        }
        return false;
    }
    // An explicit identifier is looked up among the units of all kinds; the type plays no part
    // here.
    const HandlerPtr unit = FindHandler(adId);
    return unit != nullptr && unit->IsAvailable(AdsAvailableSafeTime);
}

bool BaseAdsAdapter::IsInterstitialAdAvailable(const std::string& adId) {
    return IsKindAvailable(AdsType::Interstitial, adId);
}

bool BaseAdsAdapter::IsRewardAdAvailable(const std::string& adId) {
    return IsKindAvailable(AdsType::RewardedVideo, adId);
}

bool BaseAdsAdapter::IsInterstitialRewardAdAvailable(const std::string& adId) {
    return IsKindAvailable(AdsType::InterstitialRewardedVideo, adId);
}

bool BaseAdsAdapter::IsOfferWallAvailable(const std::string& adId) {
    return IsKindAvailable(AdsType::OfferWall, adId);
}

BaseAdsAdapter::HandlerPtr BaseAdsAdapter::ChooseUnit(AdsType type, const std::string& adId) const {
    // A unit named by its identifier is returned without a readiness test, so callers ask the
    // matching Is...Available method first.
    if (!adId.empty()) return FindHandler(adId);
    for (const HandlerPtr& unit : DefaultList(type)) {
        if (unit->IsAvailable(AdsAvailableSafeTime)) return unit;
    }
    return nullptr;
}

// --- Shows ------------------------------------------------------------------------------------------

bool BaseAdsAdapter::ShowAdsInterstitial(ResultCallback callback, const std::string&) {
    // Assigning a new list also drops callbacks still held for an earlier show.
    mInterstitialAdCallback = {std::move(callback)};
    return false;
}

bool BaseAdsAdapter::ShowAdsReward(ResultCallback callback, const std::string&) {
    mRewardAdCallback = {std::move(callback)};
    return false;
}

bool BaseAdsAdapter::ShowAdsInterstitialReward(ResultCallback callback, const std::string&) {
    mRewardAdCallback = {std::move(callback)};
    return false;
}

// The stored callback first, then those added to it; a callback may start the next show.
void BaseAdsAdapter::Deliver(AdsType type, bool result) {
    // The list is swapped out before anything runs, so a callback that starts another show stores
    // into an empty member list without disturbing this loop.
    std::vector<ResultCallback> callbacks;
    callbacks.swap(type == AdsType::RewardedVideo ? mRewardAdCallback : mInterstitialAdCallback);
    for (const ResultCallback& callback : callbacks) {
        // Calling an empty std::function would throw, so a show without a callback is skipped
        // here.
        if (callback) callback(result);
    }
}

void BaseAdsAdapter::TrackAdRevenue(AdsType adType, double revenue, const std::string& network,
                                    const std::string& currency) {
    TrackingManager::I()->TrackAdsRevenue(adType, revenue, network, currency);
}

}  // namespace brume::Ads
