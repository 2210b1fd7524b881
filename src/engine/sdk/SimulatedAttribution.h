#pragma once
// The attribution service simulated locally: it accepts any key, records every call, and appends
// each event sent as a JSON line to <data folder>/attribution.jsonl.
//
// Once started it delivers the install's conversion data to the listener (by default an organic
// install, `kOrganicConversionData`, one frame later; scriptable, or none). A cross-promotion tap
// is answered with the store link of the promoted app (`kStoreLinkPrefix` + app id, or a scripted
// link) one frame later. Both come on a worker thread, as the real service gives no thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/Attribution.h"
#include "engine/sdk/JsonLinesFile.h"
#include "engine/sdk/ReplyDelay.h"
#include "engine/sdk/SdkCallLog.h"

namespace engine {

class SdkDelivery;

struct AttributionEvent {
    std::int64_t frame = 0;
    std::string name;
    AttributionValues values;
};

class SimulatedAttribution final : public Attribution {
public:
    static constexpr const char* kOrganicConversionData = R"({"af_status":"Organic","is_first_launch":true})";
    static constexpr const char* kStoreLinkPrefix = "https://store.example.com/apps/details?id=";

    SimulatedAttribution(SdkDelivery& delivery, std::string attributionId)
        : delivery_(delivery), attributionId_(std::move(attributionId)) {}

    void Init(std::string developerKey, std::string appId, AttributionListener listener = {}) override;
    void Start() override;
    void SendEvent(std::string name, AttributionValues values = {}) override;
    // The identifier whether or not the service was started, as the real one answers.
    std::string GetAttributionId() const override { return attributionId_; }
    void UpdateServerUninstallToken(std::string token) override;
    void RecordCrossPromoteImpression(std::string promotedAppId, std::string campaign,
                                      AttributionValues parameters = {}) override;
    void AttributeAndOpenStore(std::string promotedAppId, std::string campaign, AttributionValues parameters,
                               std::function<void(const std::string& link)> onStoreLinkGenerated) override;

    // Scripting: the conversion data delivered after start (none: nothing is delivered), and when.
    void SetConversionData(std::optional<std::string> data, ReplyDelay delay = ReplyDelay::Frames(1)) {
        conversionData_ = std::move(data);
        conversionDelay_ = delay;
    }
    // The link every tap is answered with, in place of the promoted app's store address.
    void SetStoreLink(std::optional<std::string> link) { storeLink_ = std::move(link); }

    const SdkCallLog& calls() const { return calls_; }
    const std::vector<AttributionEvent>& events() const { return events_; }
    bool initialised() const { return initialised_; }
    bool started() const { return started_; }
    const std::string& uninstallToken() const { return uninstallToken_; }
    static constexpr const char* kEventsFile = "attribution.jsonl";

private:
    SdkDelivery& delivery_;
    std::string attributionId_;
    SdkCallLog calls_;
    std::vector<AttributionEvent> events_;
    AttributionListener listener_;
    bool initialised_ = false;
    bool started_ = false;
    std::string uninstallToken_;
    std::optional<std::string> conversionData_ = std::string(kOrganicConversionData);
    ReplyDelay conversionDelay_ = ReplyDelay::Frames(1);
    std::optional<std::string> storeLink_;
    JsonLinesFile eventsFile_{kEventsFile};
};

}  // namespace engine
