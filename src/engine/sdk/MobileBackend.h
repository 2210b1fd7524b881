#pragma once
// The mobile backend as the game uses it: a dependency check, remote configuration, the
// installation identifier, analytics with typed parameters, and messaging. Asynchronous calls
// answer with tasks that complete on a worker thread (see Task.h); messaging notices come on a
// worker thread too. Main thread only, except where a task or a notice says otherwise.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/rt/KeyValueMap.h"
#include "engine/rt/VariantMap.h"
#include "engine/sdk/ConfigValue.h"
#include "engine/sdk/Task.h"

namespace engine {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::int64_t fetchTimeTicks = 0;         // UTC of the last successful fetch; 0 before one
    std::int64_t throttledEndTimeTicks = 0;  // UTC until which fetches are refused; 0 when not throttled
};

using ConfigDefaults = KeyValueMap<std::string, ConfigDefault>;

// One analytics parameter as the backend takes it: a text, a double or a 64-bit integer.
struct AnalyticsParameter {
    using Value = std::variant<std::string, double, std::int64_t>;

    std::string name;
    Value value;

    bool operator==(const AnalyticsParameter&) const = default;
};

// A message pushed to the device: who sent it and its data.
struct MessagingMessage {
    std::string from;
    std::map<std::string, std::string> data;

    bool operator==(const MessagingMessage&) const = default;
};

// What the messaging service tells the game; either may be empty. Not on the main thread.
struct MessagingListener {
    std::function<void(const std::string& token)> onTokenReceived;
    std::function<void(const MessagingMessage& message)> onMessageReceived;
};

class MobileBackend {
public:
    virtual ~MobileBackend() = default;

    virtual TaskPtr<DependencyStatus> CheckDependencies() = 0;

    // Remote configuration. Defaults take effect when their task completes; a fetch brings values
    // that Activate makes current (its result says whether anything new was activated).
    virtual TaskPtr<void> SetDefaults(ConfigDefaults defaults) = 0;
    virtual TaskPtr<void> Fetch() = 0;
    virtual TaskPtr<bool> Activate() = 0;
    virtual ConfigValue GetValue(std::string_view key) const = 0;
    virtual ConfigInfo info() const = 0;

    virtual TaskPtr<std::string> GetInstallationId() = 0;

    virtual void SetUserId(std::string userId) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters = {}) = 0;

    // Replaces the messaging listener. The token, and messages that came while no listener was
    // set, are delivered to it afterwards.
    virtual void SetMessagingListener(MessagingListener listener) = 0;
};

}  // namespace engine
