#pragma once
// The device's haptic pulses: nothing vibrates; each light-impact pulse is recorded with its frame.

#include <cstdint>
#include <vector>

#include "engine/scene/RuntimeModule.h"

namespace engine {

class Haptics final : public RuntimeModule {
public:
    static void LightImpact();
    // The frames of the pulses so far, in order.
    static const std::vector<std::int64_t>& pulses();
    static void Clear();

private:
    static Haptics& Current();
    std::vector<std::int64_t> pulses_;
};

}  // namespace engine
