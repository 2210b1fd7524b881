#pragma once
// Ad mediation simulated locally. It accepts any key and initialises after a scripted delay
// (calling back on the main thread in the delivery phase). Every unit answers by its script: the one
// a test set for it, else the device settings' `ads` (by default: filled, shown for 30 frames,
// reward granted before the hide). A load answers one frame after the request (or never, when the
// script is silent); a filled unit stays ready until it is shown. A show of a ready unit is
// displayed (or fails) one frame later; a displayed one is hidden `shownFrames` frames after that,
// and a rewarded one grants its reward in the frame of the hide, just before it, or one frame after
// it. A show of a unit that is not ready fails to display. Every call but the readiness queries is
// recorded.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdUnitScript.h"
#include "engine/sdk/ReplyDelay.h"
#include "engine/sdk/SdkCallLog.h"

namespace engine {

class SdkDelivery;

class SimulatedAdMediation final : public AdMediation {
public:
    static constexpr const char* kNoFillCode = "NO_FILL";

    explicit SimulatedAdMediation(SdkDelivery& delivery) : delivery_(delivery) {}

    void SetInitializeDelay(ReplyDelay delay) { initializeDelay_ = delay; }
    // The script of one unit, in place of the device settings' one.
    void SetUnitScript(std::string unitId, AdUnitScript script) { scripts_[std::move(unitId)] = script; }
    const SdkCallLog& calls() const { return calls_; }
    bool muted() const { return muted_; }
    // Banners asked to show and not hidden since.
    const std::set<std::string, std::less<>>& visibleBanners() const { return visibleBanners_; }

    void SetSdkKey(std::string key) override;
    void SetUserId(std::string userId) override;
    void SetMuted(bool muted) override;
    void Initialize(std::function<void()> onInitialized) override;
    bool isInitialized() const override { return initialized_; }
    void SetListener(AdMediationListener listener) override { listener_ = std::move(listener); }
    void LoadInterstitial(std::string unitId) override;
    void LoadRewarded(std::string unitId) override;
    bool IsInterstitialReady(std::string_view unitId) const override;
    bool IsRewardedReady(std::string_view unitId) const override;
    void ShowInterstitial(std::string unitId) override;
    void ShowRewarded(std::string unitId) override;
    void CreateBanner(std::string unitId, AdBannerPosition position) override;
    void ShowBanner(std::string unitId) override;
    void HideBanner(std::string unitId) override;

private:
    AdUnitScript ScriptFor(const std::string& unitId) const;
    void Load(AdFormat format, const std::string& unitId);
    void Show(AdFormat format, const std::string& unitId);
    bool IsReady(AdFormat format, std::string_view unitId) const;
    void Notify(int frames, std::function<void()> notice);
    // The scripted revenue and tap of one impression, counted from `frames` from now.
    void NotifyImpression(AdFormat format, const std::string& unitId, const AdUnitScript& script, int frames);

    SdkDelivery& delivery_;
    SdkCallLog calls_;
    ReplyDelay initializeDelay_ = ReplyDelay::Frames(1);
    bool initialized_ = false;
    bool muted_ = false;
    AdMediationListener listener_;
    std::map<std::string, AdUnitScript, std::less<>> scripts_;
    // Loaded units by format; looked up by a unit id's view, so a readiness poll copies nothing.
    struct ReadyOrder {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::pair<AdFormat, std::string_view>(a.first, a.second) <
                   std::pair<AdFormat, std::string_view>(b.first, b.second);
        }
    };
    std::set<std::pair<AdFormat, std::string>, ReadyOrder> ready_;
    std::set<std::string, std::less<>> visibleBanners_;
};

}  // namespace engine
