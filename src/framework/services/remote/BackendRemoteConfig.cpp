/*
 * Carries remote values from the backend to the services that use them. Start waits for
 * BackendInstance, the defaults are set, and then fetch, activation and a queued UpdateGameParams
 * follow, each begun by the answer before it. mIsLoading stays true from a fetch to its failure or
 * to the end of activation, and mLastLoadTime is the moment the cooldown counts from, shifted when
 * a failure needs a different wait. Both are plain fields because the callbacks continue on the
 * main thread.
 */
#include "framework/services/remote/BackendRemoteConfig.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/io/Log.h"
#include "engine/rt/DateTime.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Runtime.h"
#include "engine/sdk/Sdk.h"
#include "framework/core/MainThreadDispatcher.h"
#include "framework/core/Utility.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/promo/BrPromoManager.h"
#include "framework/services/remote/BackendInstance.h"

namespace brume {
namespace {

const char* ReasonName(engine::FetchFailureReason reason) {
    switch (reason) {
        case engine::FetchFailureReason::Invalid:
            return "Invalid";
        case engine::FetchFailureReason::Throttled:
            return "Throttled";
        case engine::FetchFailureReason::Error:
            return "Error";
    }
    return "Error";
}

void WarnSkipped(const std::string& key, const std::string& text, const char* expected) {
    engine::Log::Warning("Remote parameter '" + key + "' = '" + text + "' is not " + expected +
                         "; it is not applied");
}

// The services the keys apply to, only when they are in the scene; none is created for a key.
template <class T>
T* Existing() {
    return engine::FindObjectOfType<T>();
}

}  // namespace

void BackendRemoteConfig::Start() {
    // The callback may run long after this call, so it holds a Ref and does nothing if the
    // component is gone by then.
    const engine::Ref<BackendRemoteConfig> self(this);
    BackendInstance::ChecAndTryInit([self] {
        if (BackendRemoteConfig* service = self.get()) service->Init();
    });
}

void BackendRemoteConfig::SetupDefaultConfig(engine::ConfigDefaults defaults) {
    const engine::Ref<BackendRemoteConfig> self(this);
    engine::Sdk::Current().backend().SetDefaults(std::move(defaults))->ContinueOnMain([self](const auto&) {
        BackendRemoteConfig* service = self.get();
        if (service == nullptr) return;
        // Must come before the fetch, which FetchDataAsync refuses while mInited is false.
        service->mInited = true;
        service->FetchDataAsync();
    });
}

engine::TaskPtr<void> BackendRemoteConfig::FetchDataAsync() {
    if (!mInited || mIsLoading) return nullptr;
    // With a load at second 1000 and the cooldown of 43200, a call at 44199 is refused and one at
    // 44200 goes through.
    if (mLastLoadTime + LoadSuccessCooldownTime > Utility::GetCurrentTimeSecond()) return nullptr;
    // Set before the request goes out, so a resume during the fetch or the activation cannot start
    // a second one.
    mIsLoading = true;
    engine::TaskPtr<void> task = engine::Sdk::Current().backend().Fetch();
    const engine::Ref<BackendRemoteConfig> self(this);
    task->ContinueOnMain([self](const engine::Task<void>& fetched) {
        if (BackendRemoteConfig* service = self.get()) service->FetchComplete(fetched);
    });
    return task;
}

// The outcome is read from the backend's info, not from the task. Every path but success must
// clear mIsLoading here, or no later fetch could start; after a success OnActivated clears it.
void BackendRemoteConfig::FetchComplete(const engine::Task<void>& /*fetchTask*/) {
    const engine::ConfigInfo info = engine::Sdk::Current().backend().info();
    const double now = Utility::GetCurrentTimeSecond();
    switch (info.lastFetchStatus) {
        case engine::LastFetchStatus::Success: {
            const engine::Ref<BackendRemoteConfig> self(this);
            engine::Sdk::Current().backend().Activate()->ContinueOnMain([self](const auto&) {
                if (BackendRemoteConfig* service = self.get()) service->OnActivated();
            });
            return;
        }
        case engine::LastFetchStatus::Failure: {
            engine::VariantMap parameters;
            parameters.Set("reason", std::string(ReasonName(info.lastFetchFailureReason)));
            TrackingManager::I()->TrackEvent(kFailEvent, parameters);
            if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled) {
                const double throttleEnd =
                    static_cast<double>(info.throttledEndTimeTicks) / engine::DateTime::kTicksPerSecond;
                // Moving the load time back by the cooldown makes the test in FetchDataAsync pass
                // exactly when the throttling ends. An Invalid reason leaves the load time alone,
                // so the next resume may fetch at once.
                mLastLoadTime = throttleEnd - LoadSuccessCooldownTime;
            } else if (info.lastFetchFailureReason == engine::FetchFailureReason::Error) {
                // This gives now - 42900, so adding 43200 allows the next fetch at now + 300.
                mLastLoadTime = now + kRetryDelay - LoadSuccessCooldownTime;
            }
            mIsLoading = false;
            return;
        }
        case engine::LastFetchStatus::Pending:
            // Counted from now plus the retry delay, so the next fetch waits 12 hours and 5 minutes.
            mLastLoadTime = now + kRetryDelay;
            mIsLoading = false;
            return;
    }
    mIsLoading = false;
}

void BackendRemoteConfig::OnActivated() {
    mIsLoading = false;
    const engine::Ref<BackendRemoteConfig> self(this);
    MainThreadDispatcher::I()->Enqueue([self] {
        if (BackendRemoteConfig* service = self.get()) service->UpdateGameParams();
    });
    mLastLoadTime = Utility::GetCurrentTimeSecond();
}

std::optional<RemoteConfigDataHelper> BackendRemoteConfig::GetValue(const std::string& key) const {
    engine::ConfigValue value = engine::Sdk::Current().backend().GetValue(key);
    if (value.source() != engine::ValueSource::Remote) return std::nullopt;
    return RemoteConfigDataHelper(std::move(value));
}

// An override has to call this one to keep the framework's keys working. A key without a remote
// value leaves its service's setting untouched.
void BackendRemoteConfig::UpdateGameParams() {
    if (auto value = GetValue(kInterstitialForRewardKey)) {
        if (AdsManager* ads = Existing<AdsManager>()) {
            if (const std::optional<bool> allow = value->TryGetBooleanValue()) {
                ads->SetUseInterstitialForReward(*allow);
            } else {
                WarnSkipped(kInterstitialForRewardKey, value->GetStringValue(), "a flag");
            }
        }
    }
    if (auto value = GetValue(kCustomEventKey)) {
        if (TrackingManager* tracking = Existing<TrackingManager>()) {
            tracking->UpdateCustomRuleData(value->GetStringValue());
        }
    }
    if (auto value = GetValue(kDownloadTimeoutKey)) {
        if (AdsManager* ads = Existing<AdsManager>(); ads != nullptr && ads->IsDataLoaded()) {
            const std::optional<std::int64_t> seconds = value->TryGetLongValue();
            // The value has 64 bits and the setter is given 32: 3000000000 exceeds 2147483647, so
            // it is skipped with a warning instead of being changed by the cast. Negative numbers
            // within the range pass.
            if (seconds && *seconds >= std::numeric_limits<std::int32_t>::min() &&
                *seconds <= std::numeric_limits<std::int32_t>::max()) {
                ads->SetAdsDownloadTimeout(static_cast<std::int32_t>(*seconds));
            } else {
                WarnSkipped(kDownloadTimeoutKey, value->GetStringValue(), "a whole number of seconds");
            }
        }
    }
    if (auto value = GetValue(kCrossPromoKey)) {
        if (BrPromoManager* promo = Existing<BrPromoManager>())
            promo->OnReceivePromoData(value->GetStringValue());
    }
}

void BackendRemoteConfig::OnApplicationPause(bool paused) {
    // The checks in FetchDataAsync decide whether this resume starts anything.
    if (!paused) FetchDataAsync();
}

}  // namespace brume
