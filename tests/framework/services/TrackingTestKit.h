#pragma once
// Analytics in tests: a hub that is ready (events reach the back ends at once, as in a running game
// once the backend's installation identifier is known), and the events the simulated backend
// received, read without the identifier parameters the hub adds to every ordinary event.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/Sdk.h"
#include "engine/testkit/Harness.h"
#include "framework/services/analytics/TrackingManager.h"

namespace brume::testing_tracking {

// Runs the few frames the hub takes to start and receive the installation identifier.
inline void MakeTrackingReady(engine::testkit::Harness& h) {
    TrackingManager* hub = TrackingManager::I();
    ASSERT_TRUE(h.RunUntil([hub] { return hub->IsTrackingReady; }, 60)) << "the analytics hub never became ready";
}

inline bool IsHubIdentifier(const std::string& key) { return key == "appsflyer_id" || key == "af_firebase_id"; }

// An event as the game sent it: the hub's identifier parameters left out.
inline engine::AnalyticsEvent WithoutIdentifiers(engine::AnalyticsEvent event) {
    engine::VariantMap parameters;
    for (const auto& [key, value] : event.parameters) {
        if (!IsHubIdentifier(key)) parameters.Set(key, value);
    }
    event.parameters = std::move(parameters);
    return event;
}

// Every event the backend received, oldest first, without the identifiers.
inline std::vector<engine::AnalyticsEvent> BackendEvents() {
    std::vector<engine::AnalyticsEvent> events;
    for (const auto& event : engine::Sdk::Current().simulatedBackend().events()) {
        events.push_back(WithoutIdentifiers(event));
    }
    return events;
}

}  // namespace brume::testing_tracking
