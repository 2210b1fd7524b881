#pragma once
// The mobile backend simulated locally. Tests script what it answers and when; it records every
// call, and the analytics events it accepts, in order, also appending each event as a JSON line to
// <data folder>/analytics.jsonl.
//
// Asynchronous answers complete on a worker thread through SdkDelivery (one frame after the call
// unless scripted otherwise), and the state they change (defaults, fetched and active values, fetch
// information) changes on that worker, as in the real service.
//
// Messaging: once a listener is set the device's token (by default "messaging-" + the installation
// id; scriptable, or none) is delivered to it one frame later; tests may send a new token or a
// message at any time. Each notice comes on a worker thread; one that finds no listener waits for
// the next one to be set.
//
// Analytics events are kept with their typed parameters in a VariantMap, whose values are then only
// texts, doubles and 64-bit integers.
//
// A fetch without a script asks the server: a GET, through the engine's web client, of the device
// settings' remoteConfigUrl within their remoteConfigTimeout. A 2xx answer whose body is a JSON
// object succeeds with its members as the values (a text as it stands, anything else as its JSON
// text); a 429 whose Retry-After gives whole seconds is throttled for that long; anything else (no
// address, no answer, another status, a body that is no JSON object) fails with reason Error.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/device/WebRequest.h"
#include "engine/sdk/JsonLinesFile.h"
#include "engine/sdk/MobileBackend.h"
#include "engine/sdk/ReplyDelay.h"
#include "engine/sdk/SdkCallLog.h"

namespace engine {

class SdkDelivery;

using RemoteValues = KeyValueMap<std::string, std::string>;

// How one scripted fetch ends. A success brings the values of SetRemoteValues; a pending fetch
// completes with the status left pending.
struct FetchScript {
    LastFetchStatus status = LastFetchStatus::Success;
    FetchFailureReason reason = FetchFailureReason::Error;  // when it fails
    double throttleSeconds = 0.0;                           // when it fails as throttled
    ReplyDelay delay = ReplyDelay::Frames(1);
};

struct AnalyticsEvent {
    std::int64_t frame = 0;
    std::string name;
    VariantMap parameters;
};

class SimulatedMobileBackend final : public MobileBackend {
public:
    SimulatedMobileBackend(SdkDelivery& delivery, std::string installationId);

    // Scripting.
    void SetDependencyStatus(DependencyStatus status) { dependencyStatus_ = status; }
    // The delay of the dependency check, set-defaults, activate and installation-id answers.
    void SetReplyDelay(ReplyDelay delay) { replyDelay_ = delay; }
    // What the server holds; a successful fetch brings the values as they are when it completes.
    void SetRemoteValues(RemoteValues values) { remoteValues_ = std::move(values); }
    // The outcome of every fetch without a queued script of its own; none: ask the server.
    void SetFetchScript(std::optional<FetchScript> script) { fetchScript_ = script; }
    // The outcome of the next fetch only; several queue up in order.
    void QueueFetchScript(FetchScript script) { queuedFetches_.push_back(script); }
    void SetInstallationId(std::string id) { installationId_ = std::move(id); }
    // A non-empty error makes every installation-id request fail with it.
    void SetInstallationIdError(std::string error) { installationIdError_ = std::move(error); }
    // The token delivered to the first listener (none: no token), and when.
    void SetMessagingToken(std::optional<std::string> token, ReplyDelay delay = ReplyDelay::Frames(1)) {
        messagingToken_ = std::move(token);
        messagingDelay_ = delay;
    }
    // A new token (a refresh) or a message, delivered after the delay.
    void SendMessagingToken(std::string token, ReplyDelay delay = ReplyDelay::Frames(1));
    void SendMessage(MessagingMessage message, ReplyDelay delay = ReplyDelay::Frames(1));

    // Observation.
    const SdkCallLog& calls() const { return calls_; }
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    const std::string& userId() const { return userId_; }
    bool analyticsCollectionEnabled() const { return collectionEnabled_; }
    static constexpr const char* kEventsFile = "analytics.jsonl";

    TaskPtr<DependencyStatus> CheckDependencies() override;
    TaskPtr<void> SetDefaults(ConfigDefaults defaults) override;
    TaskPtr<void> Fetch() override;
    TaskPtr<bool> Activate() override;
    ConfigValue GetValue(std::string_view key) const override;
    ConfigInfo info() const override { return info_; }
    TaskPtr<std::string> GetInstallationId() override;
    void SetUserId(std::string userId) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters = {}) override;
    void SetMessagingListener(MessagingListener listener) override;

private:
    struct FetchOutcome {
        LastFetchStatus status = LastFetchStatus::Failure;
        FetchFailureReason reason = FetchFailureReason::Error;
        double throttleSeconds = 0.0;
        RemoteValues values;  // on success
        std::string error;    // on failure

        static FetchOutcome Failed(std::string error, FetchFailureReason reason = FetchFailureReason::Error,
                                   double throttleSeconds = 0.0) {
            FetchOutcome outcome;
            outcome.reason = reason;
            outcome.throttleSeconds = throttleSeconds;
            outcome.error = std::move(error);
            return outcome;
        }
    };

    std::optional<FetchScript> NextFetchScript();
    void FetchFromServer(const TaskPtr<void>& task);
    static FetchOutcome ReadServerAnswer(const WebRequest& request);
    void FinishFetch(FetchOutcome outcome, const TaskPtr<void>& task);
    using MessagingNotice = std::variant<std::string, MessagingMessage>;  // a token or a message
    // On the worker: hands the notice to the listener, or keeps it for the next one.
    void DeliverMessaging(MessagingNotice notice);

    SdkDelivery& delivery_;
    SdkCallLog calls_;

    DependencyStatus dependencyStatus_ = DependencyStatus::Available;
    ReplyDelay replyDelay_ = ReplyDelay::Frames(1);
    std::optional<FetchScript> fetchScript_;
    std::deque<FetchScript> queuedFetches_;
    std::string installationId_;
    std::string installationIdError_;

    RemoteValues remoteValues_;
    RemoteValues defaults_;
    RemoteValues active_;
    std::optional<RemoteValues> fetched_;  // brought by a fetch, not yet activated
    ConfigInfo info_;

    MessagingListener messagingListener_;
    std::optional<std::string> messagingToken_;
    ReplyDelay messagingDelay_ = ReplyDelay::Frames(1);
    bool tokenSent_ = false;
    std::vector<MessagingNotice> heldMessaging_;  // came while no listener was set

    std::string userId_;
    bool collectionEnabled_ = true;
    std::vector<AnalyticsEvent> events_;
    JsonLinesFile eventsFile_{kEventsFile};
};

}  // namespace engine
