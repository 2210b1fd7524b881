/*
 * Checks the seeded random source: its raw sequence, its repeatability, and the bounds and
 * coverage of each kind of draw. Every generator here has a fixed seed, so the sampling loops draw
 * the same values on each run and a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "engine/rt/Random.h"

namespace engine {
namespace {

TEST(RandomTest, RawSequenceMatchesTheReferenceGenerator) {
    // The published output of the reference PCG32 for seed 42 on stream 54.
    Random random(42);
    const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (const auto value : expected) EXPECT_EQ(random.NextUInt32(), value);
}

TEST(RandomTest, SameSeedSameDrawsOfEveryKind) {
    const auto draws = [](std::uint64_t seed) {
        Random random(seed);
        std::vector<double> out;
        for (int i = 0; i < 50; ++i) {
            // A double holds every 32-bit integer and every float exactly, so draws of all kinds
            // can share one vector and still be compared bit for bit in effect.
            out.push_back(random.Range(-10, 10));
            out.push_back(random.Range(-1.5f, 4.0f));
            out.push_back(random.InsideUnitSphere()[2]);
            out.push_back(random.NextInt32());
        }
        return out;
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));

    Random reseeded(7);
    // Moves the state on, so that SetSeed has something to rewind.
    reseeded.NextUInt32();
    reseeded.SetSeed(7);
    EXPECT_EQ(reseeded.NextUInt32(), Random(7).NextUInt32());
}

TEST(RandomTest, IntegerRangeExcludesItsUpperEnd) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));

    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed integer range gives back its first argument.
    EXPECT_EQ(random.Range(5, 2), 5);

    // The widest range: both signs appear and the excluded end never does.
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The width is 2^32 - 1, which does not fit in an int, so it must not be computed in
        // signed arithmetic.
        const int v = random.Range(INT_MIN, INT_MAX);
        EXPECT_NE(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, FloatRangeStaysWithinBothEndsInEitherOrder) {
    Random random(3);
    float low = 10, high = -10;
    for (int i = 0; i < 1000; ++i) {
        const float v = random.Range(2.0f, -1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 2.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // Staying in bounds is not enough: the draws must also come within 0.1 of both ends.
    EXPECT_LT(low, -0.9f);
    EXPECT_GT(high, 1.9f);
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
    // Ranges whose width overflows a float still give values inside them.
    const float huge = random.Range(-3e38f, 3e38f);
    // The width here is 6e38, while the largest float is about 3.4e38.
    EXPECT_TRUE(huge >= -3e38f && huge <= 3e38f);
}

TEST(RandomTest, InsideUnitSphereFillsTheBall) {
    Random random(5);
    int octants = 0;
    for (int i = 0; i < 500; ++i) {
        const auto [x, y, z] = random.InsideUnitSphere();
        ASSERT_LE(x * x + y * y + z * z, 1.0f);
        // Each combination of signs sets its own bit: x < 0, y >= 0, z < 0 gives 1 + 4 = 5 and so
        // bit 5. All eight octants together make 0xFF.
        octants |= 1 << ((x < 0) + 2 * (y < 0) + 4 * (z < 0));
    }
    EXPECT_EQ(octants, 0xFF);
}

TEST(RandomTest, ChoiceReachesEveryElementAndNothingWhenEmpty) {
    Random random(9);
    const std::vector<char> letters = {'a', 'b', 'c'};
    std::set<char> seen;
    for (int i = 0; i < 100; ++i) seen.insert(*random.Choice(letters));
    EXPECT_EQ(seen.size(), 3u);

    std::vector<int> empty;
    // Choice returns a pointer to the element, so an empty list can answer with null; Index has no
    // such value and returns 0.
    EXPECT_EQ(random.Choice(empty), nullptr);
    EXPECT_EQ(random.Index(0), 0u);
}

}  // namespace
}  // namespace engine
