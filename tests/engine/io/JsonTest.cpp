/*
 * Checks how JSON text is read into a tree, how members are taken out of it and how a tree is
 * written back as text. Parsing reports bad input through an empty result and an optional error
 * text, and the accessors answer a caller's fallback rather than failing. Floats travel through
 * the tree as doubles, so FloatToJsonNumber and JsonNumberToFloat must be used as a pair. The
 * nesting limit is tested at its edge with texts built by Nested, then through the content,
 * settings and record readers, which report the same refusal in their own ways.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/device/DeviceSettingsFile.h"
#include "engine/io/Json.h"
#include "engine/io/RecordJson.h"
#include "engine/physics/ProjectSettings.h"
#include "engine/res/ContentError.h"
#include "engine/res/ContentJson.h"

namespace engine {
namespace {

TEST(JsonTest, MalformedTextFailsWithoutThrowing) {
    // The list mixes broken structure with subtler cases: text after a complete value, single
    // quotes, a UTF-8 sequence cut short inside a string, and a number with a leading zero. The
    // error argument is optional, so both call forms must fail alike.
    for (const char* text :
         {"", "   ", "{", "[1,]", "nul", "{\"a\":1}x", "{'a':1}", "\xff", "[\"\xc3\"]", "01"}) {
        std::string error;
        EXPECT_FALSE(ParseJson(text).has_value()) << text;
        EXPECT_FALSE(ParseJson(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    const auto tree = ParseJson(R"({"country_code":"VN","n":[1,2]})");
    ASSERT_TRUE(tree.has_value());
    EXPECT_EQ(GetText(*tree, "country_code"), "VN");
}

// A whole number written as 5.0 counts as an integer, while 5.5 gives the fallback instead of
// being rounded. 18446744073709551615 is above the signed 64-bit maximum, so it also gives the
// fallback rather than wrapping to -1 by accident of conversion.
TEST(JsonTest, AccessorsFallBackOnMissingOrMistypedMembers) {
    const Json tree = *ParseJson(
        R"({"text":"hi","int":637765920000000000,"whole":5.0,"half":5.5,"neg":-3,"flag":true,"huge":18446744073709551615})");
    EXPECT_EQ(GetText(tree, "text", "x"), "hi");
    EXPECT_EQ(GetText(tree, "int", "x"), "x");
    EXPECT_EQ(GetText(tree, "missing", "x"), "x");
    EXPECT_EQ(GetInteger(tree, "int", -1), 637765920000000000);
    EXPECT_EQ(GetInteger(tree, "whole", -1), 5);
    EXPECT_EQ(GetInteger(tree, "half", -1), -1);
    EXPECT_EQ(GetInteger(tree, "neg", -1), -3);
    EXPECT_EQ(GetInteger(tree, "huge", -1), -1);
    EXPECT_EQ(GetInteger(tree, "text", -1), -1);
    EXPECT_DOUBLE_EQ(GetNumber(tree, "half", 0), 5.5);
    EXPECT_DOUBLE_EQ(GetNumber(tree, "neg", 0), -3.0);
    EXPECT_DOUBLE_EQ(GetNumber(tree, "flag", 9), 9.0);
    EXPECT_TRUE(GetBool(tree, "flag", false));
    EXPECT_TRUE(GetBool(tree, "neg", true));
    // Not an object at all.
    const Json list = Json::array({1, 2});
    // An array has no named members, and "0" is not taken as an index.
    EXPECT_EQ(GetText(list, "text", "x"), "x");
    EXPECT_EQ(FindMember(list, "0"), nullptr);
}

// The expected text follows the order in which the members were set, not the alphabet. NaN has no
// JSON form and is written as null, and 2.0f keeps its ".0" so that it still reads as a
// floating-point number.
TEST(JsonTest, DumpsCompactWithShortestNumbers) {
    Json tree = Json::object();
    tree["f"] = FloatToJsonNumber(0.1f);
    tree["g"] = FloatToJsonNumber(1.0000637f);  // the library's own printer writes 1.0000637000000001
    tree["whole"] = FloatToJsonNumber(2.0f);
    tree["big"] = FloatToJsonNumber(1e20f);
    tree["d"] = 0.1;
    tree["i64"] = std::numeric_limits<std::int64_t>::min();
    tree["u64"] = std::numeric_limits<std::uint64_t>::max();
    tree["nan"] = std::nan("");
    tree["list"] = Json::array({true, nullptr, "x"});
    EXPECT_EQ(DumpJson(tree),
              R"({"f":0.1,"g":1.0000637,"whole":2.0,"big":1e+20,"d":0.1,"i64":-9223372036854775808,)"
              R"("u64":18446744073709551615,"nan":null,"list":[true,null,"x"]})");
}

TEST(JsonTest, DumpEscapesTextsAndReplacesBrokenUtf8) {
    const struct {
        const char* text;
        const char* dumped;
    } cases[] = {
        {"quote\" back\\ slash/", R"("quote\" back\\ slash/")"},
        {"\b\f\n\r\t\x01\x1f", R"("\b\f\n\r\t\u0001\u001f")"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xAE", "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xAE\""},
        {"cut \xC3", "\"cut \xEF\xBF\xBD\""},
        {"stray \x80 byte", "\"stray \xEF\xBF\xBD byte\""},
        {"overlong \xC0\xAF", "\"overlong \xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"surrogate \xED\xA0\x80", "\"surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& c : cases) {
        const std::string dumped = DumpJson(Json(c.text));
        EXPECT_EQ(dumped, c.dumped);
        // Whatever went in, what comes out is JSON again.
        EXPECT_TRUE(ParseJson(dumped).has_value()) << dumped;
    }
}

TEST(JsonTest, FloatsSurviveTheDoubleTheyTravelAs) {
    // 7.038531e-26 is a float whose text, read as a double and cast, lands one float away.
    for (const float value : {0.1f, 1.0f / 3.0f, 7.038531e-26f, -7.038531e-26f, 1e-45f,
                              std::numeric_limits<float>::max(), std::numeric_limits<float>::min()}) {
        // The full trip is float, double, text, double, float; the comparison is exact because no
        // step may move the value to a neighbouring float.
        const auto tree = ParseJson(DumpJson(Json(FloatToJsonNumber(value))));
        ASSERT_TRUE(tree.has_value());
        EXPECT_EQ(JsonNumberToFloat(tree->get<double>()), value) << DumpJson(*tree);
    }
    // A plain cast back is not enough for this value, which is why readers need JsonNumberToFloat.
    EXPECT_NE(static_cast<float>(FloatToJsonNumber(7.038531e-26f)), 7.038531e-26f);
    // Beyond the float range there is no float to give.
    EXPECT_EQ(JsonNumberToFloat(3.40282356e38), std::numeric_limits<float>::max());
    // The largest float is about 3.40282347e38 and the rounding boundary above it is about
    // 3.40282357e38. So 3.40282356e38 still rounds down to the largest float, while 3.4028236e38
    // is past the boundary and gives nothing.
    EXPECT_EQ(JsonNumberToFloat(3.4028236e38), std::nullopt);
    EXPECT_EQ(JsonNumberToFloat(-3.5e38), std::nullopt);
    EXPECT_EQ(JsonNumberToFloat(1e300), std::nullopt);
}

// Nested(2, "[", "1", "]") gives "[[1]]". An empty close leaves the brackets open.
std::string Nested(std::size_t levels, const std::string& open, const std::string& inner,
                   const std::string& close) {
    std::string text;
    for (std::size_t i = 0; i < levels; ++i) text += open;
    text += inner;
    for (std::size_t i = 0; i < levels; ++i) text += close;
    return text;
}

// Arrays and objects count towards the same limit: one level fewer of objects around "[1]" lands
// exactly on it and parses. The unclosed text must report its depth too, not merely a missing
// bracket.
TEST(JsonTest, NestingBeyondTheLimitIsAnErrorNotACrash) {
    const struct {
        std::string text;
        bool parses;
    } cases[] = {
        {Nested(100000, "[", "", "]"), false},
        {Nested(100000, "{\"a\":", "1", "}"), false},
        {Nested(100000, "[", "", ""), false},  // never closed
        {Nested(kJsonNestingLimit + 1, "[", "", "]"), false},
        {Nested(kJsonNestingLimit, "[", "", "]"), true},
        {Nested(kJsonNestingLimit - 1, "{\"a\":", "[1]", "}"), true},
        // Brackets inside texts are not nesting, escaped quotes included.
        {"[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]", true},
    };
    for (const auto& c : cases) {
        // The trace is cut to 40 characters because some of these texts are hundreds of thousands
        // long.
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string error;
        EXPECT_EQ(ParseJson(c.text, &error).has_value(), c.parses);
        EXPECT_EQ(ParseJson(c.text).has_value(), c.parses);
        if (!c.parses) {
            EXPECT_NE(error.find("nested deeper than 256 levels"), std::string::npos) << error;
        }
    }
}

TEST(JsonTest, IsJsonObjectChecksTheKindWithoutBuildingTheTree) {
    for (const char* text : {"{}", " {\"a\":[1]} ", "{\"a\":{\"b\":null}}"})
        EXPECT_TRUE(IsJsonObject(text)) << text;
    for (const char* text : {"", "[]", "5", "\"{}\"", "{", "{}x", "{\"a\":}", "null"}) {
        EXPECT_FALSE(IsJsonObject(text)) << text;
    }
    // The check builds no tree, yet it must refuse the same depth as ParseJson.
    EXPECT_FALSE(IsJsonObject(Nested(kJsonNestingLimit + 1, "{\"a\":", "1", "}")));
}

// Has a member with the same name as the one in the deep text, so the record reader meets the
// nesting in a field it knows.
struct LayersRecord {
    std::vector<int> layers;
    ENGINE_REFLECT(layers)
};

// Every reader of text from outside goes through the same limit and reports it as bad input.
TEST(JsonTest, EveryReaderOfOutsideTextRefusesDeepNesting) {
    const std::string deep = "{\"layers\":" + Nested(5000, "[", "", "]") + "}";
    // ParseContentJson reports by throwing, and catching by hand lets the test look at the
    // message. The readers after it report through a variant, a returned message and a false
    // result.
    try {
        ParseContentJson(deep, "UI/Deep.json");
        ADD_FAILURE() << "a template nested 5000 levels was read";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("nested deeper than"), std::string::npos) << e.what();
    }
    const auto settings = ProjectSettings::Parse(deep, "ProjectSettings.json");
    ASSERT_TRUE(std::holds_alternative<std::string>(settings));
    EXPECT_EQ(std::get<std::string>(settings), "ProjectSettings.json: not valid JSON");
    DeviceSettings device;
    EXPECT_EQ(ReadDeviceSettings(deep, "device.json", device), "device.json: not valid JSON");
    LayersRecord record;
    EXPECT_FALSE(FromJson(deep, record, "save.json"));
}

}  // namespace
}  // namespace engine
