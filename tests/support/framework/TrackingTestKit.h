#pragma once
// Analytics in tests: a hub that is ready (events reach the back ends at once, as in a running game
// once the backend's installation identifier is known), and the events the simulated backend
// received, read without the identifier parameters the hub adds to every ordinary event. For the
// framework's and the game's tests only: header-only, since the shared test library does not link
// the framework.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rt/VariantText.h"
#include "engine/sdk/Sdk.h"
#include "engine/testkit/Harness.h"
#include "framework/services/analytics/TrackingManager.h"

namespace testsupport {

// Runs the few frames the hub takes to start and receive the installation identifier.
inline void MakeTrackingReady(engine::testkit::Harness& h) {
    brume::TrackingManager* hub = brume::TrackingManager::I();
    ASSERT_TRUE(h.RunUntil([hub] { return hub->IsTrackingReady; }, 60))
        << "the analytics hub never became ready";
}

inline bool IsHubIdentifier(const std::string& key) {
    return key == "appsflyer_id" || key == "af_firebase_id";
}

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

// "tag name(key=value, ...)", the hub's identifiers left out; without parameters "tag name".
inline std::string Line(const std::string& tag, const std::string& name,
                        const engine::VariantMap* parameters) {
    std::string line = tag + " " + name;
    if (parameters == nullptr) return line;
    line += "(";
    bool first = true;
    for (const auto& [key, value] : *parameters) {
        if (IsHubIdentifier(key)) continue;
        line += (first ? "" : ", ") + key + "=" + engine::VariantText(value);
        first = false;
    }
    return line + ")";
}

// A back end that writes what reaches it into a log shared by both of the hub's lists, so their
// order shows. It can be made to fail on one event name.
class RecordingAnalytic : public brume::IAnalytic {
public:
    RecordingAnalytic(std::string tag, std::vector<std::string>& log) : tag_(std::move(tag)), log_(log) {}

    bool InitSuccess() const override { return true; }
    void SetInitSuccess(bool) override {}
    void Init(const std::vector<std::string>&) override {}
    void TrackEvent(const std::string& eventName) override { log_.push_back(Line(tag_, eventName, nullptr)); }
    void TrackEvent(const std::string& eventName, const engine::VariantMap& parameters) override {
        if (throwOn == eventName) throw std::runtime_error("back end down");
        log_.push_back(Line(tag_, eventName, &parameters));
    }
    void ApplicationOnPause(bool) override {}

    std::string throwOn;

private:
    std::string tag_;
    std::vector<std::string>& log_;
};

// Replaces the ready hub's back ends with one recorder per list.
inline void RecordInto(brume::TrackingManager& hub, std::vector<std::string>& log) {
    hub.Analytics = {std::make_shared<RecordingAnalytic>("all", log)};
    hub.LimitedAnalytics = {std::make_shared<RecordingAnalytic>("limited", log)};
}

}  // namespace testsupport
