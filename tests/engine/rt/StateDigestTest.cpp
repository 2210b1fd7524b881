/*
 * Checks the running digest that values are added to one by one, and its hexadecimal text. The
 * tests build digests from small sets of values and compare the results, so they fix what must and
 * must not change a digest rather than particular numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/rt/StateDigest.h"

namespace engine {
namespace {

TEST(StateDigestTest, SameValuesInTheSameOrderGiveTheSameDigest) {
    const auto digest = [](float a, float b, int c) {
        StateDigest d;
        d.Add(a);
        d.Add(b);
        d.Add(std::int32_t{c});
        return d.value();
    };
    EXPECT_EQ(digest(1.5f, 2.0f, 3), digest(1.5f, 2.0f, 3));
    EXPECT_NE(digest(1.5f, 2.0f, 3), digest(2.0f, 1.5f, 3));  // order counts
    EXPECT_NE(digest(1.5f, 2.0f, 3), digest(1.5f, 2.0f, 4));
    EXPECT_NE(StateDigest().value(), digest(0.0f, 0.0f, 0));  // zeros still count as values
}

TEST(StateDigestTest, FloatsGoInByTheirBits) {
    const auto of = [](float value) {
        StateDigest d;
        d.Add(value);
        return d.value();
    };
    // The two zeros compare equal as floats and differ only in the sign bit.
    EXPECT_NE(of(0.0f), of(-0.0f));
    EXPECT_NE(of(1.0f), of(std::nextafter(1.0f, 2.0f)));  // one ulp apart
    // NaN never equals itself as a float, but the same bits give the same digest.
    EXPECT_EQ(of(std::numeric_limits<float>::quiet_NaN()), of(std::numeric_limits<float>::quiet_NaN()));
    // A float is not its widened double.
    StateDigest widened;
    widened.Add(static_cast<double>(0.1f));
    EXPECT_NE(of(0.1f), widened.value());
}

TEST(StateDigestTest, HexIsAlwaysSixteenLowerCaseDigits) {
    EXPECT_EQ(StateDigest::ToHex(0), "0000000000000000");
    EXPECT_EQ(StateDigest::ToHex(0xABCull), "0000000000000abc");
    EXPECT_EQ(StateDigest::ToHex(~0ull), "ffffffffffffffff");
    StateDigest d;
    d.Add(std::int32_t{7});
    // Hex is the text of the current value.
    EXPECT_EQ(d.Hex(), StateDigest::ToHex(d.value()));
    EXPECT_EQ(d.Hex().size(), 16u);
}

}  // namespace
}  // namespace engine
