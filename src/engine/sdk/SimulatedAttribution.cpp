/*
 * Each call is recorded in calls_ before anything else happens, and replies go through delivery_
 * to a worker. Init stores the listener that Start's conversion-data reply looks up when it runs.
 * SendEvent keeps the event in events_ and writes the same data to the events file.
 */
#include "engine/sdk/SimulatedAttribution.h"

#include "engine/io/Json.h"
#include "engine/rt/DateTime.h"
#include "engine/scene/Runtime.h"
#include "engine/sdk/SdkDelivery.h"
#include "engine/time/Time.h"

namespace engine {

void SimulatedAttribution::Init(std::string developerKey, std::string appId, AttributionListener listener) {
    calls_.Record("Init", {std::move(developerKey), std::move(appId)});
    listener_ = std::move(listener);
    initialised_ = true;
}

void SimulatedAttribution::Start() {
    calls_.Record("Start");
    const bool first = !started_;
    started_ = true;
    // Only the first Start can deliver. Calling it while no conversion data is set uses up that
    // chance, because started_ is already true.
    if (!first || !conversionData_) return;
    // The data is copied now, so a later SetConversionData doesn't alter a reply already under
    // way.
    delivery_.OnWorker(conversionDelay_, [this, data = *conversionData_] {
        if (listener_.onConversionDataSuccess) listener_.onConversionDataSuccess(data);
    });
}

void SimulatedAttribution::SendEvent(std::string name, AttributionValues values) {
    calls_.Record("SendEvent", {name});
    // The log took its own copy of name above, so it can be moved here.
    events_.push_back({Time::frameCount(), std::move(name), std::move(values)});

    const AttributionEvent& event = events_.back();
    Json valuesJson = Json::object();
    for (const auto& [key, value] : event.values) valuesJson[key] = value;
    Json line = Json::object();
    line["time"] = DateTime::FromTicks(Time::utcNowTicks()).ToIso8601();
    line["frame"] = event.frame;
    line["name"] = event.name;
    line["values"] = std::move(valuesJson);
    eventsFile_.Append(Runtime::Current().device().persistentDataPath(), line);
}

void SimulatedAttribution::UpdateServerUninstallToken(std::string token) {
    calls_.Record("UpdateServerUninstallToken");
    // The log entry above leaves the token out; only uninstallToken_ holds it.
    uninstallToken_ = std::move(token);
}

void SimulatedAttribution::RecordCrossPromoteImpression(std::string promotedAppId, std::string campaign,
                                                        AttributionValues) {
    calls_.Record("RecordCrossPromoteImpression", {std::move(promotedAppId), std::move(campaign)});
}

void SimulatedAttribution::AttributeAndOpenStore(
    std::string promotedAppId, std::string campaign, AttributionValues,
    std::function<void(const std::string& link)> onStoreLinkGenerated) {
    calls_.Record("AttributeAndOpenStore", {promotedAppId, std::move(campaign)});
    if (!onStoreLinkGenerated) return;
    // The link is fixed at the call: without a scripted link, app id "demo" gives kStoreLinkPrefix
    // followed by "demo".
    std::string link = storeLink_ ? *storeLink_ : kStoreLinkPrefix + promotedAppId;
    delivery_.OnWorker(
        ReplyDelay::Frames(1),
        [link = std::move(link), callback = std::move(onStoreLinkGenerated)] { callback(link); });
}

}  // namespace engine
