#pragma once
// The advertising adapter in tests: a service with its record loaded and the mediation adapter over
// the simulated ad network, from settings given in code, with a ready analytics hub so that the
// adapter's reports reach the backend. For the framework's tests only: header-only, since the
// shared test library does not link the framework.
//
//   testsupport::AdapterWorld world({.RewardedVideoId = "r1"});
//   world.network().SetUnitScript("r1", {.fill = engine::AdUnitScript::Fill::NoFill});
//   world.Start();
//   world.h.RunFrames(600);
//   world.CallFrames("LoadRewarded");   // the frame of every request

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/testkit/Harness.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/ads/MediationAdapter.h"
#include "support/framework/TrackingTestKit.h"

namespace testsupport {

class AdapterWorld {
public:
    // `saved` is the service's record ("" for a first run).
    explicit AdapterWorld(brume::Ads::BaseAdapterConfig::PlatformConfig platform, std::string saved = "")
        : config_(std::make_shared<brume::Ads::BaseAdapterConfig>()) {
        config_->Android = std::move(platform);
        MakeTrackingReady(h);
        service = engine::SceneObject::Create("Ads")->AddComponent<brume::AdsManager>();
        service->SetData(saved);
    }

    brume::Ads::BaseAdapterConfig& config() { return *config_; }
    engine::SimulatedAdMediation& network() { return engine::Sdk::Current().simulatedAdMediation(); }

    // Creates the adapter, waits for its SDK and, unless told otherwise, starts the loaders; frames
    // are then counted from the frame the loaders started in.
    void Start(bool loaders = true) {
        adapter = engine::SceneObject::Create("AdsAdapter")->AddComponent<brume::Ads::MediationAdapter>();
        adapter->Init({config_, engine::Ref<brume::AdsManager>(service)});
        ASSERT_TRUE(h.RunUntil([this] { return adapter->IsInited(); }, 10));
        start_ = engine::Time::frameCount();
        if (loaders) adapter->StartAdsThread();
    }

    // Frames (since the loaders started) of every call of `method` to the network.
    std::vector<std::int64_t> CallFrames(const std::string& method) const {
        std::vector<std::int64_t> frames;
        for (const auto& call : engine::Sdk::Current().simulatedAdMediation().calls().calls()) {
            if (call.method == method) frames.push_back(call.frame - start_);
        }
        return frames;
    }
    // The unit of every call of `method`, in order.
    std::vector<std::string> CallUnits(const std::string& method) const {
        std::vector<std::string> units;
        for (const auto& call : engine::Sdk::Current().simulatedAdMediation().calls().calls()) {
            if (call.method == method) units.push_back(call.args.empty() ? std::string() : call.args[0]);
        }
        return units;
    }
    // Frames since the loaders started.
    std::int64_t Now() const { return engine::Time::frameCount() - start_; }

    // Backend events of that name, as "frame name(key=value)" with frames since the loaders started.
    std::vector<std::string> Events(const std::string& name) const {
        std::vector<std::string> lines;
        for (const auto& event : BackendEvents()) {
            if (event.name == name)
                lines.push_back(Line(std::to_string(event.frame - start_), name, &event.parameters));
        }
        return lines;
    }

    engine::testkit::Harness h;
    brume::AdsManager* service = nullptr;
    brume::Ads::MediationAdapter* adapter = nullptr;

private:
    std::shared_ptr<brume::Ads::BaseAdapterConfig> config_;
    std::int64_t start_ = 0;
};

// Gaps between consecutive frames, in seconds of 1/60-s frames.
inline std::vector<double> GapsInSeconds(const std::vector<std::int64_t>& frames) {
    std::vector<double> gaps;
    for (std::size_t i = 1; i < frames.size(); ++i) gaps.push_back((frames[i] - frames[i - 1]) / 60.0);
    return gaps;
}

}  // namespace testsupport
