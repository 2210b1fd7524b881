#pragma once
// The framework's remote parameters: once the backend is usable it hands over the defaults and
// fetches, at most once every 12 hours (at start-up and when the application resumes, never on a
// timer), activates what came and applies the framework's keys. A game derives from it to add its
// own defaults and keys.
//
//   "ads_interstitial_for_reward" (flag)  the advertising service's interstitial-for-reward switch
//   "af_custom_event_v2"          (text)  the analytics hub's attribution rules
//   "ads_download_timeout"        (whole number of seconds)  the advertising record's time-out
//   "across_promo"                (text)  the cross-promotion list, when a manager is in the scene
//
// Only values that came from the remote source are applied; a default never is. A remote value
// that is not of its key's kind is skipped with a warning. Times are seconds since 0001-01-01 UTC,
// on the device clock. Every backend answer is continued on the main thread, and the values are
// applied one frame later through the main-thread queue.

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/sdk/MobileBackend.h"
#include "framework/services/remote/RemoteConfigDataHelper.h"

namespace brume {

class BackendRemoteConfig : public engine::Behaviour {
public:
    // Seconds after a successful load before the next fetch.
    static constexpr int LoadSuccessCooldownTime = 43200;
    // Seconds after an error, and the extra wait after a pending answer, before the next fetch.
    static constexpr double kRetryDelay = 300.0;

    static constexpr const char* kInterstitialForRewardKey = "ads_interstitial_for_reward";
    static constexpr const char* kCustomEventKey = "af_custom_event_v2";
    static constexpr const char* kDownloadTimeoutKey = "ads_download_timeout";
    static constexpr const char* kCrossPromoKey = "across_promo";
    static constexpr const char* kFailEvent = "REMOTE_CONFIG_FAIL";

    // Hands the defaults to the backend; once it took them, marks the service ready and fetches.
    virtual void SetupDefaultConfig(engine::ConfigDefaults defaults);
    // Applies the framework's keys; runs on the main thread after each successful activation.
    virtual void UpdateGameParams();

    void Init() { SetupDefaultConfig({}); }
    // Starts a fetch when one is allowed now; the backend's task, or none.
    engine::TaskPtr<void> FetchDataAsync();
    // The key's value when it came from the remote source, else none.
    std::optional<RemoteConfigDataHelper> GetValue(const std::string& key) const;

    bool inited() const { return mInited; }
    bool isLoading() const { return mIsLoading; }
    double lastLoadTime() const { return mLastLoadTime; }

protected:
    void Start() override;
    // A resume may fetch; a pause does nothing.
    void OnApplicationPause(bool paused) override;

private:
    void FetchComplete(const engine::Task<void>& fetchTask);
    void OnActivated();

    bool mInited = false;
    bool mIsLoading = false;
    // The first fetch is always allowed.
    double mLastLoadTime = -999999999.0;
};

}  // namespace brume
