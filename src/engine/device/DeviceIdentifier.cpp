#include "engine/device/DeviceIdentifier.h"

#include <random>

namespace engine {

std::string GenerateDeviceIdentifier() {
    constexpr char kDigits[] = "0123456789abcdef";
    constexpr int kLength = 32;
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string identifier;
    identifier.reserve(kLength);
    for (int i = 0; i < kLength; ++i) identifier.push_back(kDigits[digit(source)]);
    return identifier;
}

}  // namespace engine
