#pragma once
// A 64-bit running hash of the values a simulation's outcome depends on, for determinism checks:
// two runs that fed the same values in the same order have the same digest.
//
//   StateDigest d;
//   d.Add(fighter.hp);
//   d.Add(position);            // floats go in by their bit patterns, never by their text
//   std::string text = d.Hex(); // 16 lower-case hex digits
//
// Floats are hashed by their bits, so -0 and +0 differ and every NaN payload counts: a digest
// compares computations, not values. Adding never allocates.

#include <bit>
#include <cstdint>
#include <string>

#include "engine/math/Vector.h"

namespace engine {

class StateDigest {
public:
    static constexpr std::uint64_t kSeed = 0x6a09e667f3bcc909ull;

    void Add(std::uint64_t word) {
        // One round of a multiply-rotate mixer (as in xxHash64's accumulator): every input bit
        // reaches every output bit within two words, and the order of the words matters.
        state_ ^= word * kPrime2;
        state_ = std::rotl(state_, 31) * kPrime1;
        ++count_;
    }
    void Add(std::int64_t value) { Add(static_cast<std::uint64_t>(value)); }
    void Add(std::int32_t value) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
    void Add(std::uint32_t value) { Add(static_cast<std::uint64_t>(value)); }
    void Add(bool value) { Add(static_cast<std::uint64_t>(value ? 1u : 0u)); }
    void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
    void Add(double value) { Add(std::bit_cast<std::uint64_t>(value)); }
    void Add(Vector2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }

    // The digest of everything added so far (the state itself is left as it is).
    std::uint64_t value() const {
        // Final avalanche, so that digests of short inputs differ in all their digits.
        std::uint64_t h = state_ ^ count_;
        h ^= h >> 33;
        h *= kPrime2;
        h ^= h >> 29;
        h *= kPrime3;
        h ^= h >> 32;
        return h;
    }
    std::string Hex() const { return ToHex(value()); }
    // Always 16 lower-case hex digits.
    static std::string ToHex(std::uint64_t digest);

private:
    static constexpr std::uint64_t kPrime1 = 0x9e3779b185ebca87ull;
    static constexpr std::uint64_t kPrime2 = 0xc2b2ae3d27d4eb4full;
    static constexpr std::uint64_t kPrime3 = 0x165667b19e3779f9ull;

    std::uint64_t state_ = kSeed;
    std::uint64_t count_ = 0;
};

}  // namespace engine
