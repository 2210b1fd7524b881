#pragma once
// The engine's random source: a PCG32 generator (permuted congruential, 64-bit state, 32-bit output)
// with our own range mappings, so a seed gives the same sequence on every platform and compiler
// (the standard library's distributions differ between implementations).
//
// Ranges follow the engine's conventions: an integer range excludes its upper end, a float range
// includes both ends.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { SetSeed(seed); }

    // Restarts the sequence: the same seed always gives the same draws.
    void SetSeed(std::uint64_t seed);

    // Uniform over all 2^32 values.
    std::uint32_t NextUInt32();
    // Uniform over the whole signed 32-bit range, both ends included.
    std::int32_t NextInt32() { return static_cast<std::int32_t>(NextUInt32()); }

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty (max <= min).
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [a, b] with both ends reachable; a > b draws from [b, a].
    float Range(float a, float b);
    // Uniform in [0, 1], both ends included (24-bit resolution).
    float Value();
    // A point in the unit ball (length <= 1), as x, y, z.
    std::array<float, 3> InsideUnitSphere();

    // Uniform index in [0, count); 0 when count is 0.
    std::size_t Index(std::size_t count);

    // Where the sequence stands (for digests): equal states give equal draws from here on.
    std::uint64_t state() const { return state_; }

    // A uniformly chosen element of a list (vector, array, span), or nullptr when it is empty.
    template <class List>
    auto Choice(List& items) -> decltype(&*std::begin(items)) {
        const auto count = static_cast<std::size_t>(std::size(items));
        if (count == 0) return nullptr;
        return &*std::next(std::begin(items), static_cast<std::ptrdiff_t>(Index(count)));
    }

private:
    // Uniform in [0, bound) without modulo bias; bound must be at least 1.
    std::uint32_t Below(std::uint32_t bound);

    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

}  // namespace engine
