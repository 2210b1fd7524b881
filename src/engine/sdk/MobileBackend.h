#pragma once
// The mobile backend as the game uses it: a dependency check, remote configuration, the
// installation identifier and analytics. Asynchronous calls answer with tasks that complete on a
// worker thread (see Task.h). Main thread only, except where a task says otherwise.

#include <cstdint>
#include <string>
#include <string_view>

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
    virtual void LogEvent(std::string name, VariantMap parameters = {}) = 0;
};

}  // namespace engine
