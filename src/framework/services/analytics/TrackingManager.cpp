#include "framework/services/analytics/TrackingManager.h"

#include "engine/sdk/Sdk.h"

namespace brume {
namespace {

// The additional entries come last; a key already present takes the additional value in place.
void AddEntries(engine::VariantMap& into, const engine::VariantMap& more) {
    for (const auto& [key, value] : more) into.Set(key, value);
}

}  // namespace

void TrackingManager::TrackEvent(const std::string& eventName, const engine::VariantMap& parameters) {
    engine::Sdk::Current().backend().LogEvent(eventName, parameters);
}

void TrackingManager::BackendEarnVirtualCurrency(const std::string& type, std::int32_t amount,
                                                 const std::string& reason,
                                                 const engine::VariantMap& additionalParams) {
    engine::VariantMap parameters;
    parameters.Set("virtual_currency_name", type);
    parameters.Set("value", amount);
    parameters.Set("reason", reason);
    AddEntries(parameters, additionalParams);
    TrackEvent("earn_virtual_currency", parameters);
}

void TrackingManager::BackendSpendVirtualCurrency(const std::string& type, std::int32_t amount,
                                                  const std::string& reason,
                                                  const engine::VariantMap& additionalParams) {
    engine::VariantMap parameters;
    parameters.Set("virtual_currency_name", type);
    parameters.Set("value", amount);
    parameters.Set("item_name", reason);
    AddEntries(parameters, additionalParams);
    TrackEvent("spend_virtual_currency", parameters);
}

void TrackingManager::TrackMenuActiveTime(const std::string& menuName, float time,
                                          const engine::VariantMap& additionalParams) {
    engine::VariantMap parameters;
    parameters.Set("name", menuName);
    parameters.Set("time", time);
    AddEntries(parameters, additionalParams);
    TrackEvent("MENU", parameters);
}

}  // namespace brume
