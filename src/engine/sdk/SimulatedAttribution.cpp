#include "engine/sdk/SimulatedAttribution.h"

#include "engine/io/Json.h"
#include "engine/rt/DateTime.h"
#include "engine/scene/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

void SimulatedAttribution::Init(std::string developerKey, std::string appId) {
    calls_.Record("Init", {std::move(developerKey), std::move(appId)});
    initialised_ = true;
}

void SimulatedAttribution::Start() {
    calls_.Record("Start");
    started_ = true;
}

void SimulatedAttribution::SendEvent(std::string name, AttributionValues values) {
    calls_.Record("SendEvent", {name});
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

}  // namespace engine
