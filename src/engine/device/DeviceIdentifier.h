#pragma once
// Device identifiers: 32 lower-case hexadecimal digits (128 bits).

#include <cstdint>
#include <string>

namespace engine {

// A fresh identifier from std::random_device. It is not derived from the run's seed on purpose:
// two devices must not share one.
std::string GenerateDeviceIdentifier();

// An identifier of the same form that is the same for the same seed and differs between seeds,
// for runs that must repeat byte for byte (a seeded first run, the test harness).
std::string DeviceIdentifierFromSeed(std::uint64_t seed);

}  // namespace engine
