#include "engine/device/DeviceIdentifier.h"

#include <random>

namespace engine {
namespace {

constexpr char kDigits[] = "0123456789abcdef";
constexpr int kLength = 32;

// SplitMix64 (Steele, Lea and Flood, "Fast splittable pseudorandom number generators", 2014): every
// bit of the seed reaches every bit of each output, so neighbouring seeds give unrelated digits.
std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

std::string GenerateDeviceIdentifier() {
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string identifier;
    identifier.reserve(kLength);
    for (int i = 0; i < kLength; ++i) identifier.push_back(kDigits[digit(source)]);
    return identifier;
}

std::string DeviceIdentifierFromSeed(std::uint64_t seed) {
    std::uint64_t state = seed;
    std::string identifier;
    identifier.reserve(kLength);
    for (int half = 0; half < 2; ++half) {
        std::uint64_t bits = SplitMix64(state);
        for (int i = 0; i < 16; ++i, bits >>= 4) identifier.push_back(kDigits[bits & 0xf]);
    }
    return identifier;
}

}  // namespace engine
