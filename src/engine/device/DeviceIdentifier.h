#pragma once
// A fresh device identifier: 32 lower-case hexadecimal digits (128 bits) from std::random_device.
// It is not derived from the run's seed on purpose: two devices must not share one.

#include <string>

namespace engine {

std::string GenerateDeviceIdentifier();

}  // namespace engine
