#include "framework/services/analytics/AttributionAnalytics.h"

#include "engine/rt/VariantText.h"
#include "engine/sdk/Sdk.h"

namespace brume {

void AttributionAnalytics::Init(const std::vector<std::string>& args) {
    if (args.size() < 2 || args[0].empty() || args[1].empty()) return;
    engine::Attribution& attribution = engine::Sdk::Current().attribution();
    attribution.Init(args[0], args[1]);
    attribution.Start();
    mInitSuccess = true;
}

void AttributionAnalytics::TrackEvent(const std::string& eventName) {
    engine::Sdk::Current().attribution().SendEvent(eventName);
}

void AttributionAnalytics::TrackEvent(const std::string& eventName, const engine::VariantMap& parameters) {
    engine::AttributionValues values;
    for (const auto& [name, value] : parameters) values.Set(name, engine::VariantText(value));
    engine::Sdk::Current().attribution().SendEvent(eventName, std::move(values));
}

std::string AttributionAnalytics::UDID() const {
    return mInitSuccess ? engine::Sdk::Current().attribution().GetAttributionId() : std::string();
}

}  // namespace brume
