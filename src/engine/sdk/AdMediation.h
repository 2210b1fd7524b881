#pragma once
// The ad mediation service as the game uses it: the deployment's SDK key, user id and mute flag,
// initialisation with a completion callback, loading by unit id, readiness queries, show requests
// and banners, and the notices of what became of each load and show. Main thread only; every
// callback and notice comes on the main thread.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class AdBannerPosition { TopCenter, BottomCenter, TopLeft, TopRight, BottomLeft, BottomRight };

// What a paid impression earned, and which network served it.
struct AdInfo {
    double revenue = 0.0;
    std::string networkName;
};

// What the network tells the game, each notice with the unit id. Any of them may be empty.
struct AdMediationListener {
    std::function<void(AdFormat, const std::string& unitId)> onLoaded;
    // errorCode names the failure ("NO_FILL", ...).
    std::function<void(AdFormat, const std::string& unitId, const std::string& errorCode)> onLoadFailed;
    std::function<void(AdFormat, const std::string& unitId)> onDisplayed;
    std::function<void(AdFormat, const std::string& unitId)> onDisplayFailed;
    std::function<void(AdFormat, const std::string& unitId)> onHidden;
    std::function<void(AdFormat, const std::string& unitId)> onClicked;
    // The information may be absent (null).
    std::function<void(AdFormat, const std::string& unitId, const AdInfo* info)> onRevenuePaid;
    // Rewarded advertisements only; may come before or after the hidden notice, or never.
    std::function<void(const std::string& unitId)> onRewardReceived;
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetSdkKey(std::string key) = 0;
    virtual void SetUserId(std::string userId) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual bool isInitialized() const = 0;
    // Replaces the listener; notices already on their way go to the new one.
    virtual void SetListener(AdMediationListener listener) = 0;

    virtual void LoadInterstitial(std::string unitId) = 0;
    virtual void LoadRewarded(std::string unitId) = 0;
    virtual bool IsInterstitialReady(std::string_view unitId) const = 0;
    virtual bool IsRewardedReady(std::string_view unitId) const = 0;
    virtual void ShowInterstitial(std::string unitId) = 0;
    virtual void ShowRewarded(std::string unitId) = 0;

    // Creating a banner loads it; it shows only when asked.
    virtual void CreateBanner(std::string unitId, AdBannerPosition position) = 0;
    virtual void ShowBanner(std::string unitId) = 0;
    virtual void HideBanner(std::string unitId) = 0;
};

}  // namespace engine
