/*
 * Checks the conversions between values and text: number formatting, padding and grouping, bool
 * text, letter casing, splitting and parsing. Most tests run a table of inputs with the exact text
 * or value expected. The round-trip test joins both directions by parsing what was just formatted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/rt/TextForms.h"

namespace engine {
namespace {

// Plain notation holds while seven digits can show the whole part: 1234567 stays as it is, while
// 12345678 is rounded to 1.234568E+07. On the small side 0.0001 is still plain and 0.00001 becomes
// 1E-05. Trailing zeros are dropped and negative zero loses its sign.
TEST(TextFormsTest, FloatGeneralFormHasSevenDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {2.5f, "2.5"},
        {-2.5f, "-2.5"},
        {100.0f, "100"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {123456789.0f, "1.234568E+08"},
        {1e20f, "1E+20"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1.5e-7f, "1.5E-07"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {NAN, "NaN"},
        {INFINITY, "Infinity"},
        {-INFINITY, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text) << c.text;
}

TEST(TextFormsTest, DoubleGeneralFormHasFifteenDigitsAndFloatsDoNotWiden) {
    EXPECT_EQ(FormatDouble(0.1), "0.1");
    EXPECT_EQ(FormatDouble(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(FormatDouble(123456789012345678.0), "1.23456789012346E+17");
    EXPECT_EQ(FormatDouble(1e-5), "1E-05");
    // A float widened to double shows its binary noise; the float path must not.
    EXPECT_EQ(FormatDouble(0.1f), "0.100000001490116");
    EXPECT_EQ(FormatFloat(0.1f), "0.1");
}

TEST(TextFormsTest, RoundTripFormIsShortestAndReadsBack) {
    for (const float value :
         {0.1f, 1.0f / 3.0f, 123456792.0f, 1e-45f, std::numeric_limits<float>::max(), -0.0f}) {
        const std::string text = FormatRoundTrip(value);
        const auto back = ParseFloat(text);
        ASSERT_TRUE(back.has_value()) << text;
        // The comparison below treats 0.0 and -0.0 as equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(*back), std::signbit(value));
        EXPECT_EQ(*back, value) << text;
    }
    // The eighth digit is needed: 0.3333333 would read back as a different float.
    EXPECT_EQ(FormatRoundTrip(1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(FormatRoundTrip(0.1), "0.1");
}

TEST(TextFormsTest, IntegerForms) {
    const struct {
        long long value;
        int width;
        const char* padded;
        const char* grouped;
    } cases[] = {
        {0, 2, "00", "0"},
        {5, 2, "05", "5"},
        {-5, 2, "-05", "-5"},
        {123, 2, "123", "123"},
        {1234, 0, "1234", "1,234"},
        {-123456, 0, "-123456", "-123,456"},
        {1234567, 0, "1234567", "1,234,567"},
        {std::numeric_limits<long long>::min(), 0, "-9223372036854775808", "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        // The width counts digits without the sign, so -5 at width 2 is "-05"; a longer number is
        // never cut.
        EXPECT_EQ(PadZeros(c.value, c.width), c.padded);
        // The smallest long long has no positive counterpart in its type, so grouping cannot
        // simply negate the value first.
        EXPECT_EQ(FormatN0(c.value), c.grouped);
    }
}

TEST(TextFormsTest, BoolsAndAsciiCasing) {
    EXPECT_EQ(BoolText(true), "True");
    EXPECT_EQ(BoolText(false), "False");
    // Only ASCII letters change: the Turkish dotted capital and other UTF-8 bytes pass unchanged.
    EXPECT_EQ(ToUpper("item_id-\xC4\xB0z"), "ITEM_ID-\xC4\xB0Z");
    EXPECT_EQ(ToLower("ID \xC3\x89T\xC3\x89"), "id \xC3\x89t\xC3\x89");
}

TEST(TextFormsTest, SplitKeepsEmptyItems) {
    using Items = std::vector<std::string>;
    // There is one item more than there are separators, so even empty text gives one empty item.
    EXPECT_EQ(SplitAll("a;;b", ';'), (Items{"a", "", "b"}));
    EXPECT_EQ(SplitAll("", ';'), (Items{""}));
    EXPECT_EQ(SplitAll(";a;", ';'), (Items{"", "a", ""}));
}

// A row with a number but no int32 is valid text that is fractional, in exponent form or out of
// 32-bit range. Blanks around the number and one leading plus are accepted; blanks after the sign,
// a second sign, a comma or trailing letters reject the whole text. A value too large for the
// type, such as 1e400, gives nullopt and not infinity.
TEST(TextFormsTest, ParsesWholeInvariantNumbersOnly) {
    const struct {
        const char* text;
        std::optional<std::int32_t> int32;
        std::optional<double> number;
    } cases[] = {
        {"42", 42, 42.0},
        {"  -17\t", -17, -17.0},
        {"+8", 8, 8.0},
        {"2147483647", 2147483647, 2147483647.0},
        {"-2147483648", -2147483647 - 1, -2147483648.0},
        {"2147483648", std::nullopt, 2147483648.0},
        {"1.5", std::nullopt, 1.5},
        {" .25 ", std::nullopt, 0.25},
        {"1e3", std::nullopt, 1000.0},
        {"1,5", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"+-3", std::nullopt, std::nullopt},
        {"- 3", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"1e400", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // The quotes make empty and blank inputs visible in a failure message.
        EXPECT_EQ(ParseInt32(c.text), c.int32) << '"' << c.text << '"';
        EXPECT_EQ(ParseDouble(c.text), c.number) << '"' << c.text << '"';
    }
    EXPECT_EQ(ParseInt64("637765920000000000"), 637765920000000000);
    // One above the largest 64-bit value.
    EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(ParseFloat("0.1"), 0.1f);
    // 1e39 fits a double but not a float, so the limit is that of the requested type.
    EXPECT_EQ(ParseFloat("1e39"), std::nullopt);
}

}  // namespace
}  // namespace engine
