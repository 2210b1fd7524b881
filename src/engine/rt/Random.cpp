#include "engine/rt/Random.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// Every engine generator uses the same stream; only the seed varies. 54 is the stream of the
// reference implementation's demo, so our raw sequence can be checked against its published output.
constexpr std::uint64_t kStream = 54;
// 2^24 - 1: the largest integer a float holds exactly with every smaller one.
constexpr std::uint32_t kUnitSteps = (1u << 24) - 1;

}  // namespace

void Random::SetSeed(std::uint64_t seed) {
    // The reference PCG seeding: the state starts at zero, advances, takes the seed, advances again.
    state_ = 0;
    increment_ = (kStream << 1u) | 1u;
    NextUInt32();
    state_ += seed;
    NextUInt32();
}

std::uint32_t Random::NextUInt32() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    // Output permutation XSH RR: xor-shift the high bits down, then rotate by the top five bits.
    const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
}

std::uint32_t Random::Below(std::uint32_t bound) {
    // Lemire's multiply-and-reject: the high half of x * bound is uniform once the low half clears
    // the 2^32 mod bound values that would favour some results.
    std::uint64_t product = std::uint64_t{NextUInt32()} * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = std::uint64_t{NextUInt32()} * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32u);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span is at most 2^32 - 1, so it fits the 32-bit bound.
    const auto span = static_cast<std::uint32_t>(std::int64_t{maxExclusive} - minInclusive);
    return static_cast<int>(std::int64_t{minInclusive} + Below(span));
}

float Random::Value() { return static_cast<float>(NextUInt32() >> 8u) / static_cast<float>(kUnitSteps); }

float Random::Range(float a, float b) {
    const float low = std::min(a, b);
    const float high = std::max(a, b);
    const float t = Value();
    // The two-sided blend cannot overflow for huge ranges and gives the ends exactly at t = 0 and 1.
    const float value = low * (1.0f - t) + high * t;
    return std::clamp(value, low, high);
}

std::array<float, 3> Random::InsideUnitSphere() {
    // Rejection from the enclosing cube: about half the draws land inside.
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
    }
}

std::size_t Random::Index(std::size_t count) {
    if (count == 0) return 0;
    if (count <= 0xFFFFFFFFu) return Below(static_cast<std::uint32_t>(count));
    // Lists longer than 2^32 do not occur; fall back to two draws rather than truncating.
    const std::uint64_t wide = (std::uint64_t{NextUInt32()} << 32u) | NextUInt32();
    return static_cast<std::size_t>(wide % count);
}

}  // namespace engine
