#pragma once
// Ad mediation simulated locally: it accepts any key, initialises after a scripted delay (calling
// back on the main thread in the delivery phase), and never has an advertisement ready: loads get
// no answer and show requests show nothing. Every call is recorded.

#include <string>

#include "engine/sdk/AdMediation.h"
#include "engine/sdk/ReplyDelay.h"
#include "engine/sdk/SdkCallLog.h"

namespace engine {

class SdkDelivery;

class SimulatedAdMediation final : public AdMediation {
public:
    explicit SimulatedAdMediation(SdkDelivery& delivery) : delivery_(delivery) {}

    void SetInitializeDelay(ReplyDelay delay) { initializeDelay_ = delay; }
    const SdkCallLog& calls() const { return calls_; }
    bool muted() const { return muted_; }

    void SetSdkKey(std::string key) override;
    void SetUserId(std::string userId) override;
    void SetMuted(bool muted) override;
    void Initialize(std::function<void()> onInitialized) override;
    bool isInitialized() const override { return initialized_; }
    void LoadInterstitial(std::string unitId) override;
    void LoadRewarded(std::string unitId) override;
    bool IsInterstitialReady(std::string_view unitId) const override;
    bool IsRewardedReady(std::string_view unitId) const override;
    void ShowInterstitial(std::string unitId) override;
    void ShowRewarded(std::string unitId) override;

private:
    SdkDelivery& delivery_;
    // Readiness queries are not recorded: screens poll them every frame.
    SdkCallLog calls_;
    ReplyDelay initializeDelay_ = ReplyDelay::Frames(1);
    bool initialized_ = false;
    bool muted_ = false;
};

}  // namespace engine
