#pragma once
// The ad mediation service as the game uses it on the main road: the deployment's SDK key, user id
// and mute flag, initialisation with a completion callback (on the main thread), loading by unit id,
// readiness queries and show requests. Main thread only; callbacks come on the main thread.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetSdkKey(std::string key) = 0;
    virtual void SetUserId(std::string userId) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual bool isInitialized() const = 0;

    virtual void LoadInterstitial(std::string unitId) = 0;
    virtual void LoadRewarded(std::string unitId) = 0;
    virtual bool IsInterstitialReady(std::string_view unitId) const = 0;
    virtual bool IsRewardedReady(std::string_view unitId) const = 0;
    virtual void ShowInterstitial(std::string unitId) = 0;
    virtual void ShowRewarded(std::string unitId) = 0;
};

}  // namespace engine
