#pragma once
// Tracking-consent settings of the iOS build. This platform never reports the consent prompt as
// ready.

#include <cstdint>
#include <string>

#include "engine/rt/KeyValueMap.h"
#include "engine/rt/Reflect.h"

namespace brume {

struct iOSATTConfig {
    bool consentFlowEnabled = false;
    // Seconds the attribution service waits for consent.
    std::int16_t AttributionWaitTime = 180;

    ENGINE_REFLECT(consentFlowEnabled, AttributionWaitTime)

    // The consent prompt text by language code, built on first read.
    static const engine::KeyValueMap<std::string, std::string>& ATTUsageDescription();
    // Marks the check as done and answers whether the system is ready (never, here).
    static bool IsOSReady();

    static engine::KeyValueMap<std::string, std::string> _ATTUsageDescription;
    static bool isChecked;
    static bool _isOSready;
};

}  // namespace brume
