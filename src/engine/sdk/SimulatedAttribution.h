#pragma once
// The attribution service simulated locally: it accepts any key, records every call, and appends
// each event sent as a JSON line to <data folder>/attribution.jsonl.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sdk/Attribution.h"
#include "engine/sdk/JsonLinesFile.h"
#include "engine/sdk/SdkCallLog.h"

namespace engine {

struct AttributionEvent {
    std::int64_t frame = 0;
    std::string name;
    AttributionValues values;
};

class SimulatedAttribution final : public Attribution {
public:
    explicit SimulatedAttribution(std::string attributionId) : attributionId_(std::move(attributionId)) {}

    void Init(std::string developerKey, std::string appId) override;
    void Start() override;
    void SendEvent(std::string name, AttributionValues values = {}) override;
    // The identifier whether or not the service was started, as the real one answers.
    std::string GetAttributionId() const override { return attributionId_; }

    const SdkCallLog& calls() const { return calls_; }
    const std::vector<AttributionEvent>& events() const { return events_; }
    bool initialised() const { return initialised_; }
    bool started() const { return started_; }
    static constexpr const char* kEventsFile = "attribution.jsonl";

private:
    std::string attributionId_;
    SdkCallLog calls_;
    std::vector<AttributionEvent> events_;
    bool initialised_ = false;
    bool started_ = false;
    JsonLinesFile eventsFile_{kEventsFile};
};

}  // namespace engine
