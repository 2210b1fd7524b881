/*
 * Forwards the hub's events to the mobile backend's analytics. Init reads the device identifier at
 * once but leaves the backend calls to a callback given to BackendInstance. Both TrackEvent forms
 * test for the backend instance themselves and do not consult mInitSuccess, and the one with
 * parameters converts each value through ParseParameter.
 */
#include "framework/services/analytics/BackendAnalytics.h"

#include <type_traits>
#include <variant>

#include "engine/rt/VariantText.h"
#include "engine/sdk/Sdk.h"
#include "framework/core/Utility.h"
#include "framework/services/remote/BackendInstance.h"

namespace brume {

void BackendAnalytics::Init(const std::vector<std::string>&) {
    mUDID = Utility::GetUDID();
    // A weak pointer lets the waiting callback exist without keeping this object alive. If no
    // shared_ptr owns the object, it is empty and the callback does nothing.
    const std::weak_ptr<BackendAnalytics> self = weak_from_this();
    BackendInstance::ChecAndTryInit([self] {
        const std::shared_ptr<BackendAnalytics> analytics = self.lock();
        if (!analytics) return;
        engine::MobileBackend& backend = engine::Sdk::Current().backend();
        // The identifier and the collection switch are set before the login event is logged, and
        // success is recorded only after all three calls.
        backend.SetUserId(analytics->mUDID);
        backend.SetAnalyticsCollectionEnabled(true);
        backend.LogEvent(kLoginEvent);
        analytics->mInitSuccess = true;
    });
}

void BackendAnalytics::TrackEvent(const std::string& eventName) {
    if (!BackendInstance::HasInstance()) return;
    engine::Sdk::Current().backend().LogEvent(eventName);
}

void BackendAnalytics::TrackEvent(const std::string& eventName, const engine::VariantMap& parameters) {
    if (!BackendInstance::HasInstance()) return;
    std::vector<engine::AnalyticsParameter> typed;
    typed.reserve(parameters.size());
    for (const auto& [name, value] : parameters) typed.push_back(ParseParameter(name, value));
    engine::Sdk::Current().backend().LogEvent(eventName, std::move(typed));
}

engine::AnalyticsParameter BackendAnalytics::ParseParameter(const std::string& paramName,
                                                            const engine::VariantValue& paramValue) {
    return std::visit(
        [&paramName](const auto& value) -> engine::AnalyticsParameter {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return {paramName, value};
            } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
                // A float is widened, so 0.5f is passed as the double 0.5, and both floating kinds
                // share one form.
                return {paramName, static_cast<double>(value)};
            } else if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t>) {
                return {paramName, static_cast<std::int64_t>(value)};
            } else {
                return {paramName, engine::VariantText(value)};
            }
        },
        paramValue);
}

}  // namespace brume
