#include "engine/sdk/SimulatedAdMediation.h"

#include "engine/sdk/SdkDelivery.h"

namespace engine {

void SimulatedAdMediation::SetSdkKey(std::string key) { calls_.Record("SetSdkKey", {std::move(key)}); }

void SimulatedAdMediation::SetUserId(std::string userId) { calls_.Record("SetUserId", {std::move(userId)}); }

void SimulatedAdMediation::SetMuted(bool muted) {
    calls_.Record("SetMuted", {muted ? "true" : "false"});
    muted_ = muted;
}

void SimulatedAdMediation::Initialize(std::function<void()> onInitialized) {
    calls_.Record("Initialize");
    delivery_.OnMain(initializeDelay_, DeliveryPhase::Async,
                     [this, onInitialized = std::move(onInitialized)] {
                         initialized_ = true;
                         if (onInitialized) onInitialized();
                     });
}

void SimulatedAdMediation::LoadInterstitial(std::string unitId) {
    calls_.Record("LoadInterstitial", {std::move(unitId)});
}

void SimulatedAdMediation::LoadRewarded(std::string unitId) {
    calls_.Record("LoadRewarded", {std::move(unitId)});
}

bool SimulatedAdMediation::IsInterstitialReady(std::string_view) const { return false; }

bool SimulatedAdMediation::IsRewardedReady(std::string_view) const { return false; }

void SimulatedAdMediation::ShowInterstitial(std::string unitId) {
    calls_.Record("ShowInterstitial", {std::move(unitId)});
}

void SimulatedAdMediation::ShowRewarded(std::string unitId) {
    calls_.Record("ShowRewarded", {std::move(unitId)});
}

}  // namespace engine
