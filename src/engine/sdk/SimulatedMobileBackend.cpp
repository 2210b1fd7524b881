#include "engine/sdk/SimulatedMobileBackend.h"

#include "engine/io/RecordJson.h"
#include "engine/rt/DateTime.h"
#include "engine/scene/Runtime.h"
#include "engine/sdk/SdkDelivery.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

Json EventJson(const AnalyticsEvent& event) {
    Json line = Json::object();
    line["time"] = DateTime::FromTicks(Time::utcNowTicks()).ToIso8601();
    line["frame"] = event.frame;
    line["name"] = event.name;
    line["parameters"] = ToJsonValue(event.parameters);
    return line;
}

const char* ReasonName(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Invalid:
            return "invalid";
        case FetchFailureReason::Throttled:
            return "throttled";
        case FetchFailureReason::Error:
            return "error";
    }
    return "error";
}

}  // namespace

SimulatedMobileBackend::SimulatedMobileBackend(SdkDelivery& delivery, std::string installationId)
    : delivery_(delivery), installationId_(std::move(installationId)) {}

TaskPtr<DependencyStatus> SimulatedMobileBackend::CheckDependencies() {
    calls_.Record("CheckDependencies");
    auto task = delivery_.NewTask<DependencyStatus>();
    delivery_.Complete(task, replyDelay_, dependencyStatus_);
    return task;
}

TaskPtr<void> SimulatedMobileBackend::SetDefaults(ConfigDefaults defaults) {
    std::vector<std::string> args;
    RemoteValues texts;
    for (const auto& [key, value] : defaults) {
        texts.Set(key, ConfigValue::TextOf(value));
        args.push_back(key + "=" + ConfigValue::TextOf(value));
    }
    calls_.Record("SetDefaults", std::move(args));
    auto task = delivery_.NewTask<void>();
    delivery_.OnWorker(replyDelay_, [this, task, texts = std::move(texts)] {
        defaults_ = texts;
        task->SetResult();
    });
    return task;
}

FetchScript SimulatedMobileBackend::NextFetchScript() {
    if (queuedFetches_.empty()) return fetchScript_;
    FetchScript next = queuedFetches_.front();
    queuedFetches_.pop_front();
    return next;
}

TaskPtr<void> SimulatedMobileBackend::Fetch() {
    calls_.Record("Fetch");
    const FetchScript script = NextFetchScript();
    info_.lastFetchStatus = LastFetchStatus::Pending;
    auto task = delivery_.NewTask<void>();
    delivery_.OnWorker(script.delay, [this, script, task] { FinishFetch(script, task); });
    return task;
}

// Runs on the worker.
void SimulatedMobileBackend::FinishFetch(const FetchScript& script, const TaskPtr<void>& task) {
    const std::int64_t now = delivery_.deliveryUtcTicks();
    if (script.succeeds) {
        fetched_ = remoteValues_;
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.fetchTimeTicks = now;
        info_.throttledEndTimeTicks = 0;
        task->SetResult();
        return;
    }
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = script.reason;
    if (script.reason == FetchFailureReason::Throttled) {
        info_.throttledEndTimeTicks = DateTime::FromTicks(now).AddSeconds(script.throttleSeconds).ticks();
    }
    task->SetError(std::string("fetch failed: ") + ReasonName(script.reason));
}

TaskPtr<bool> SimulatedMobileBackend::Activate() {
    calls_.Record("Activate");
    auto task = delivery_.NewTask<bool>();
    delivery_.OnWorker(replyDelay_, [this, task] {
        const bool activated = fetched_.has_value();
        if (activated) {
            active_ = std::move(*fetched_);
            fetched_.reset();
        }
        task->SetResult(activated);
    });
    return task;
}

ConfigValue SimulatedMobileBackend::GetValue(std::string_view key) const {
    const std::string k(key);
    if (const std::string* remote = active_.Find(k)) return {*remote, ValueSource::Remote};
    if (const std::string* fallback = defaults_.Find(k)) return {*fallback, ValueSource::Default};
    return {};
}

TaskPtr<std::string> SimulatedMobileBackend::GetInstallationId() {
    calls_.Record("GetInstallationId");
    auto task = delivery_.NewTask<std::string>();
    delivery_.Complete(task, replyDelay_, installationId_);
    return task;
}

void SimulatedMobileBackend::SetUserId(std::string userId) {
    calls_.Record("SetUserId", {userId});
    userId_ = std::move(userId);
}

void SimulatedMobileBackend::SetAnalyticsCollectionEnabled(bool enabled) {
    calls_.Record("SetAnalyticsCollectionEnabled", {enabled ? "true" : "false"});
    collectionEnabled_ = enabled;
}

void SimulatedMobileBackend::LogEvent(std::string name, VariantMap parameters) {
    calls_.Record("LogEvent", {name});
    // With collection off the service drops events, as the real one does.
    if (!collectionEnabled_) return;
    events_.push_back({Time::frameCount(), std::move(name), std::move(parameters)});
    eventsFile_.Append(Runtime::Current().device().persistentDataPath(), EventJson(events_.back()));
}

}  // namespace engine
