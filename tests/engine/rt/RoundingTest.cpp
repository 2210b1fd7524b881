/*
 * Runs RoundToInt over tables of floats and doubles: ties go to the even neighbour, values beyond
 * the int range stop at its nearest end, and NaN becomes 0.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/rt/Rounding.h"

namespace engine {
namespace {

TEST(RoundingTest, FloatRoundsHalfToEvenAndSaturates) {
    const struct {
        float value;
        int expected;
    } cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {2.4999998f, 2},
        {2.5000002f, 3},
        {-7.6f, -8},
        {1e10f, INT_MAX},
        {-1e10f, INT_MIN},
        {-2147483648.0f, INT_MIN},
        {2147483648.0f, INT_MAX},
        {NAN, 0},
        {INFINITY, INT_MAX},
        {-INFINITY, INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.value), c.expected) << c.value;
}

// Only doubles still have fractions near the int limits. 2147483646.5 is a tie and goes down to
// the even 2147483646, while 2147483647.5 would round to 2147483648 and is held at INT_MAX.
TEST(RoundingTest, DoubleRoundsHalfToEvenAndSaturates) {
    const struct {
        double value;
        int expected;
    } cases[] = {
        {0.5, 0},
        {2.5, 2},
        {-2.5, -2},
        {1e100, INT_MAX},
        {2147483646.5, 2147483646},
        {2147483647.4, INT_MAX},
        {2147483647.5, INT_MAX},
        {-2147483648.4, INT_MIN},
        {-2147483648.6, INT_MIN},
        {NAN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace engine
