#pragma once
// The analytics hub every event of the game goes through. In this form it hands each event straight
// to the mobile backend's analytics (the engine's simulated SDK, which records it and appends it to
// <data folder>/analytics.jsonl); the offline queue, the back-end lists, the attribution rules and
// the framework's standard events beyond the currency reports arrive with the services work.
//
//   TrackingManager::I()->BackendEarnVirtualCurrency("GOLD", 20, "Popup/WinPopup");

#include <cstdint>
#include <string>

#include "engine/rt/VariantMap.h"
#include "framework/core/SingletonMono.h"

namespace brume {

class TrackingManager : public SingletonMono<TrackingManager> {
public:
    // Sends one ordinary event with its parameters, in their insertion order.
    virtual void TrackEvent(const std::string& eventName, const engine::VariantMap& parameters = {});

    // "earn_virtual_currency": "virtual_currency_name", "value", "reason", then the additional entries.
    virtual void BackendEarnVirtualCurrency(const std::string& type, std::int32_t amount, const std::string& reason,
                                            const engine::VariantMap& additionalParams = {});
    // "spend_virtual_currency": "virtual_currency_name", "value", "item_name" (the reason), then the
    // additional entries.
    virtual void BackendSpendVirtualCurrency(const std::string& type, std::int32_t amount, const std::string& reason,
                                             const engine::VariantMap& additionalParams = {});
    // "MENU": "name" (the screen's path) and "time" (seconds it was the top full screen), then the
    // additional entries. The screen stack reports every full screen that closes.
    virtual void TrackMenuActiveTime(const std::string& menuName, float time,
                                     const engine::VariantMap& additionalParams = {});
};

}  // namespace brume
