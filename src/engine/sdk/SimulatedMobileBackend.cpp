/*
 * Answers configuration, analytics and messaging calls from scripted state or, for an unscripted
 * fetch, from a web server. Most asynchronous calls create a task, schedule work through delivery_
 * and return the task at once; the worker changes the state first and completes the task last.
 * Configuration moves in stages: Fetch fills fetched_, Activate moves that into active_, and
 * GetValue reads active_ before defaults_. Messaging notices all pass through DeliverMessaging,
 * which holds those the current listener can't take until SetMessagingListener schedules them
 * again.
 */
#include "engine/sdk/SimulatedMobileBackend.h"

#include "engine/device/Web.h"
#include "engine/io/RecordJson.h"
#include "engine/rt/DateTime.h"
#include "engine/rt/TextForms.h"
#include "engine/scene/Runtime.h"
#include "engine/sdk/SdkDelivery.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// The frame comes from the stored event, while the time is read when the line is built, so this is
// to be called as the event is logged.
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
    // Reached only by a value outside the enumerators; it keeps the function returning a usable
    // text.
    return "error";
}

}  // namespace

// The token is built from the member, not from the parameter, which has been moved from by then.
// This relies on installationId_ being declared before messagingToken_ in the class.
SimulatedMobileBackend::SimulatedMobileBackend(SdkDelivery& delivery, std::string installationId)
    : delivery_(delivery),
      installationId_(std::move(installationId)),
      messagingToken_("messaging-" + installationId_) {}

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
        // Values are turned into text here, on the caller's side, so the log and the stored
        // defaults hold the same form.
        texts.Set(key, ConfigValue::TextOf(value));
        args.push_back(key + "=" + ConfigValue::TextOf(value));
    }
    calls_.Record("SetDefaults", std::move(args));
    auto task = delivery_.NewTask<void>();
    delivery_.OnWorker(replyDelay_, [this, task, texts = std::move(texts)] {
        // The whole set is replaced: a key given in an earlier call but not in this one loses its
        // default. It happens before SetResult so that whoever waits on the task finds the new
        // defaults in place.
        defaults_ = texts;
        task->SetResult();
    });
    return task;
}

std::optional<FetchScript> SimulatedMobileBackend::NextFetchScript() {
    // A queued script is used up by one fetch, whereas fetchScript_ stays and answers again. With
    // one script queued and a standing one set, the first fetch takes the queued script and the
    // second the standing one.
    if (queuedFetches_.empty()) return fetchScript_;
    FetchScript next = queuedFetches_.front();
    queuedFetches_.pop_front();
    return next;
}

TaskPtr<void> SimulatedMobileBackend::Fetch() {
    calls_.Record("Fetch");
    // Set on the calling thread, so info() reports a pending fetch as soon as this returns.
    info_.lastFetchStatus = LastFetchStatus::Pending;
    auto task = delivery_.NewTask<void>();
    // The script is chosen at the call; scripts queued or set while this fetch waits apply to
    // later ones.
    const std::optional<FetchScript> script = NextFetchScript();
    if (!script) {
        FetchFromServer(task);
        return task;
    }
    delivery_.OnWorker(script->delay, [this, script = *script, task] {
        // Built as a failure whatever the script says, then given the scripted status. For a
        // success or a pending fetch the error and reason remain in the outcome, but FinishFetch
        // doesn't read them.
        FetchOutcome outcome = FetchOutcome::Failed(std::string("fetch failed: ") + ReasonName(script.reason),
                                                    script.reason, script.throttleSeconds);
        outcome.status = script.status;
        if (script.status == LastFetchStatus::Success) outcome.values = remoteValues_;
        FinishFetch(std::move(outcome), task);
    });
    return task;
}

void SimulatedMobileBackend::FetchFromServer(const TaskPtr<void>& task) {
    const DeviceSettings& settings = Runtime::Current().device().settings();
    if (settings.remoteConfigUrl.empty()) {
        // Even this immediate failure goes through the worker, so the caller has the task in hand
        // before it fails.
        delivery_.OnWorker(ReplyDelay::Frames(1), [this, task] {
            FinishFetch(FetchOutcome::Failed("fetch failed: no remote-configuration address is set"), task);
        });
        return;
    }
    WebRequestPtr request =
        Runtime::Current().web().Get(settings.remoteConfigUrl, settings.remoteConfigTimeout);
    // The request is captured along with the task because its answer is read only after this
    // method has returned.
    delivery_.OnWorkerWhenDone(request,
                               [this, request, task] { FinishFetch(ReadServerAnswer(*request), task); });
}

// Runs on the worker, once the request is done.
SimulatedMobileBackend::FetchOutcome SimulatedMobileBackend::ReadServerAnswer(const WebRequest& request) {
    const int status = request.statusCode();
    // A Retry-After of "120" gives a throttled failure of 120 seconds. A missing, unparsable or
    // negative value falls through to the status check below and ends as a failure with reason
    // Error.
    if (status == 429) {
        const std::string* retryAfter = request.result().Header("Retry-After");
        const std::optional<std::int64_t> seconds = retryAfter ? ParseInt64(*retryAfter) : std::nullopt;
        if (seconds && *seconds >= 0) {
            return FetchOutcome::Failed("fetch failed: throttled", FetchFailureReason::Throttled,
                                        static_cast<double>(*seconds));
        }
    }
    // A failed request is described by its own error text; one that was answered outside 200 to
    // 299 is described by its status, such as "HTTP 404".
    if (request.failed() || status < 200 || status > 299) {
        const std::string why = request.failed() ? request.error() : "HTTP " + std::to_string(status);
        return FetchOutcome::Failed("fetch failed: " + why);
    }
    const std::optional<Json> body = ParseJson(request.text());
    if (!body || !body->is_object())
        return FetchOutcome::Failed("fetch failed: the answer is not a JSON object");
    FetchOutcome outcome;
    outcome.status = LastFetchStatus::Success;
    for (const auto& [key, value] : body->items()) {
        // The type is lost here: the members "a": "5" and "b": 5 both become the text 5.
        outcome.values.Set(key, value.is_string() ? value.get<std::string>() : DumpJson(value));
    }
    return outcome;
}

// Runs on the worker.
void SimulatedMobileBackend::FinishFetch(FetchOutcome outcome, const TaskPtr<void>& task) {
    const std::int64_t now = delivery_.deliveryUtcTicks();
    info_.lastFetchStatus = outcome.status;
    switch (outcome.status) {
        case LastFetchStatus::Success:
            // The values wait here until Activate, so GetValue doesn't see them yet. A second
            // successful fetch before that replaces them.
            fetched_ = std::move(outcome.values);
            info_.fetchTimeTicks = now;
            info_.throttledEndTimeTicks = 0;
            task->SetResult();
            return;
        case LastFetchStatus::Pending:
            // The task completes without an error although the status stays pending; fetched
            // values, fetch time and throttle end are left as they were.
            task->SetResult();
            return;
        case LastFetchStatus::Failure:
            break;
    }
    // A failure keeps the values and fetch time of an earlier success. The throttle end changes
    // only for a throttled failure: with 120 seconds it becomes the delivery time plus two
    // minutes.
    info_.lastFetchFailureReason = outcome.reason;
    if (outcome.reason == FetchFailureReason::Throttled) {
        info_.throttledEndTimeTicks = DateTime::FromTicks(now).AddSeconds(outcome.throttleSeconds).ticks();
    }
    task->SetError(std::move(outcome.error));
}

TaskPtr<bool> SimulatedMobileBackend::Activate() {
    calls_.Record("Activate");
    auto task = delivery_.NewTask<bool>();
    delivery_.OnWorker(replyDelay_, [this, task] {
        // Decided when the worker runs, so a fetch that finishes between the call and this moment
        // still counts.
        const bool activated = fetched_.has_value();
        if (activated) {
            active_ = std::move(*fetched_);
            // Moving out of an optional leaves it engaged. Without the reset, the next Activate
            // would report true and overwrite active_ with the moved-from map.
            fetched_.reset();
        }
        task->SetResult(activated);
    });
    return task;
}

// An activated value hides a default of the same key, and the source tells the caller which one
// answered. A key in neither map gives a default-constructed ConfigValue.
ConfigValue SimulatedMobileBackend::GetValue(std::string_view key) const {
    const std::string k(key);
    if (const std::string* remote = active_.Find(k)) return {*remote, ValueSource::Remote};
    if (const std::string* fallback = defaults_.Find(k)) return {*fallback, ValueSource::Default};
    return {};
}

TaskPtr<std::string> SimulatedMobileBackend::GetInstallationId() {
    calls_.Record("GetInstallationId");
    auto task = delivery_.NewTask<std::string>();
    // The choice between id and error is made at the call, not when the reply is due.
    if (installationIdError_.empty()) {
        delivery_.Complete(task, replyDelay_, installationId_);
    } else {
        delivery_.CompleteWithError(task, replyDelay_, installationIdError_);
    }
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

void SimulatedMobileBackend::LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
    // Recorded before the collection check, so calls() also shows events that were dropped and are
    // absent from events().
    calls_.Record("LogEvent", {name});
    // With collection off the service drops events, as the real one does.
    if (!collectionEnabled_) return;
    VariantMap kept;
    for (AnalyticsParameter& parameter : parameters) {
        // The visit moves whichever type the parameter holds into the map, so a number stays a
        // number instead of becoming text.
        std::visit([&](auto& value) { kept.Set(parameter.name, std::move(value)); }, parameter.value);
    }
    events_.push_back({Time::frameCount(), std::move(name), std::move(kept)});
    eventsFile_.Append(Runtime::Current().device().persistentDataPath(), EventJson(events_.back()));
}

void SimulatedMobileBackend::SetMessagingListener(MessagingListener listener) {
    calls_.Record("SetMessagingListener");
    messagingListener_ = std::move(listener);
    // The initial token goes out once; later listeners don't get it again. If no token is set, the
    // flag stays false, and a token set afterwards goes out with the next listener.
    if (!tokenSent_ && messagingToken_) {
        tokenSent_ = true;
        SendMessagingToken(*messagingToken_, messagingDelay_);
    }
    std::vector<MessagingNotice> held;
    // The list is emptied before redelivery, so a notice that again finds no matching callback can
    // be held anew without being sent twice.
    held.swap(heldMessaging_);
    for (MessagingNotice& notice : held) {
        delivery_.OnWorker(ReplyDelay::Frames(1), [this, notice = std::move(notice)]() mutable {
            DeliverMessaging(std::move(notice));
        });
    }
}

void SimulatedMobileBackend::SendMessagingToken(std::string token, ReplyDelay delay) {
    // A token sent before any listener is set takes the place of the initial one, since
    // SetMessagingListener then sees the flag.
    tokenSent_ = true;
    delivery_.OnWorker(delay,
                       [this, token = std::move(token)]() mutable { DeliverMessaging(std::move(token)); });
}

void SimulatedMobileBackend::SendMessage(MessagingMessage message, ReplyDelay delay) {
    delivery_.OnWorker(
        delay, [this, message = std::move(message)]() mutable { DeliverMessaging(std::move(message)); });
}

// The callback is checked per kind: with a listener that has only onMessageReceived, messages are
// delivered and tokens are held.
void SimulatedMobileBackend::DeliverMessaging(MessagingNotice notice) {
    if (const std::string* token = std::get_if<std::string>(&notice)) {
        if (messagingListener_.onTokenReceived) {
            messagingListener_.onTokenReceived(*token);
            return;
        }
    } else if (messagingListener_.onMessageReceived) {
        messagingListener_.onMessageReceived(std::get<MessagingMessage>(notice));
        return;
    }
    heldMessaging_.push_back(std::move(notice));
}

}  // namespace engine
