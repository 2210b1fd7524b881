/*
 * Checks how reflected records become JSON text and come back. ToJson writes fields in the order
 * they are listed in ENGINE_REFLECT, and FromJson fills an existing record, so its current values
 * serve as the defaults. Text that is not valid JSON or has the wrong outermost kind makes the
 * read fail; a bad field inside is skipped with a warning that names its path, and the read still
 * succeeds. JsonReader carries the source label, the current path and the list limits through
 * nested values. Warnings are seen through the log's capture, which the fixture clears before each
 * test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/io/RecordJson.h"

namespace engine {
namespace {

// Written to JSON as the number, so the values are part of the saved format. The gap before 5
// shows that the value is stored, not the position.
enum class RewardType { None = 0, Gold = 1, Gem = 2, Skin = 5 };

struct RewardData {
    RewardType _Type = RewardType::None;
    int _Amount = 0;
    ENGINE_REFLECT(_Type, _Amount)
    friend bool operator==(const RewardData&, const RewardData&) = default;
};

// Holds one field of many different kinds. Several defaults are not zero, so a test can tell a
// field that kept its default from one that was reset; scores starts as {1, 2} to show when a list
// is emptied.
struct ProfileRecord {
    std::string name = "player";
    bool mIsActiveSkinMask = false;
    std::int64_t lastLogin = 0;
    float volume = 1.0f;
    double rate = 0.5;
    std::uint8_t level = 1;
    RewardData reward;
    std::vector<RewardData> rewards;
    std::vector<int> scores = {1, 2};
    KeyValueMap<int, int> UnlockProgress;
    ENGINE_REFLECT(name, mIsActiveSkinMask, lastLogin, volume, rate, level, reward, rewards, scores,
                   UnlockProgress)
    friend bool operator==(const ProfileRecord&, const ProfileRecord&) = default;
};

// The save container: each record's JSON text is a text value inside it.
struct SaveContainer {
    // The inner texts are opaque strings to the container, so reading a stored record takes a
    // second FromJson on the value.
    KeyValueMap<std::string, std::string> data;
    ENGINE_REFLECT(data)
};

struct DerivedReward : RewardData {
    std::string label;
    ENGINE_REFLECT_DERIVED(RewardData, label)
};

// Fields for the numbers that lose precision or sign if they pass through a double or a plain int
// on the way.
struct Numbers {
    std::int64_t ticks = 0;
    std::uint64_t mask = 0;
    std::int64_t lowest = 0;
    std::vector<float> floats;
    ENGINE_REFLECT(ticks, mask, lowest, floats)
};

// A type from another module, with its own field kind: written as [x, y].
struct Point {
    float x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace

// The unnamed namespace is closed before this and opened again after it, because a specialization
// has to stand in a namespace that encloses its template. It also has to come before the first use
// of Point as a record field.
template <>
struct JsonField<Point> {
    static Json Write(const Point& p) {
        // FloatToJsonNumber makes 0.1f appear as 0.1 instead of the long decimal of its exact
        // double value.
        return Json::array({FloatToJsonNumber(p.x), FloatToJsonNumber(p.y)});
    }
    // Returns false just for the wrong shape, which leaves the point untouched and lets the caller
    // report the whole value. A bad coordinate is reported by ReadJsonField under its own index
    // and the result is still true: [4,"y"] read into {0, 0} gives {4, 0}.
    static bool Read(const Json& in, Point& p, JsonReader& reader) {
        if (!in.is_array() || in.size() != 2) return false;
        // Starting from the current point means a coordinate that cannot be read keeps its old
        // value.
        Point read = p;
        {
            // The step lives in its own braces so that it ends before index 1 is entered;
            // otherwise the second coordinate would be reported as lying inside the first.
            auto step = reader.Enter(std::size_t{0});
            ReadJsonField(in[0], read.x, reader);
        }
        auto step = reader.Enter(std::size_t{1});
        ReadJsonField(in[1], read.y, reader);
        p = read;
        return true;
    }
};

namespace {

// The origin has a default other than zero, so a refused value that keeps it can be told from one
// that clears it.
struct Path {
    std::vector<Point> points;
    Point origin{5, 5};
    ENGINE_REFLECT(points, origin)
};

// Each value strains its field somewhere: the name has non-ASCII letters and quotes, level 200
// does not fit a signed byte, scores is emptied against a default that is not empty, and key 7 is
// set before key 2 to show that maps keep insertion order. kSampleText must change together with
// this.
ProfileRecord SampleProfile() {
    ProfileRecord p;
    // The literal is split because the letter c is a hex digit and would be taken as part of the
    // \x8D escape.
    p.name =
        "Ng\xE1\xBB\x8D"
        "c \"Ace\"";
    p.mIsActiveSkinMask = true;
    p.lastLogin = 637765920000000000;
    p.volume = 0.1f;
    p.rate = 0.1;
    p.level = 200;
    p.reward = {RewardType::Gem, 50};
    p.rewards = {{RewardType::Gold, 100}, {RewardType::Skin, 1}};
    p.scores = {};
    p.UnlockProgress.Set(7, 3);
    p.UnlockProgress.Set(2, 1);
    return p;
}

// The exact text of SampleProfile. The map is written as two arrays matched by position, so 7
// pairs with 3 and 2 with 1.
constexpr const char* kSampleText =
    "{\"name\":\"Ng\xE1\xBB\x8D"
    "c \\\"Ace\\\"\",\"mIsActiveSkinMask\":true,\"lastLogin\":637765920000000000,"
    "\"volume\":0.1,\"rate\":0.1,\"level\":200,\"reward\":{\"_Type\":2,\"_Amount\":50},"
    "\"rewards\":[{\"_Type\":1,\"_Amount\":100},{\"_Type\":5,\"_Amount\":1}],\"scores\":[],"
    "\"UnlockProgress\":{\"_keys\":[7,2],\"_values\":[3,1]}}";

class RecordJsonTest : public ::testing::Test {
protected:
    void SetUp() override { Log::ClearCapture(); }
    static bool Warned(std::string_view fragment) { return Log::Contains(LogLevel::Warning, fragment); }
    // Lets a test assert that a read was silent, which no search for a fragment can show.
    static bool AnyWarning() {
        for (const auto& line : Log::Captured()) {
            if (line.level == LogLevel::Warning) return true;
        }
        return false;
    }
};

TEST_F(RecordJsonTest, WritesTheGoldenText) {
    // Compares the exact text, so a change in field order, number format or map layout fails here,
    // before it can alter saved files unnoticed.
    EXPECT_EQ(ToJson(SampleProfile()), kSampleText);
    // A default record: nested records are objects, never null; lists and maps are empty arrays.
    EXPECT_EQ(
        ToJson(ProfileRecord{}),
        R"({"name":"player","mIsActiveSkinMask":false,"lastLogin":0,"volume":1.0,"rate":0.5,"level":1,)"
        R"("reward":{"_Type":0,"_Amount":0},"rewards":[],"scores":[1,2],"UnlockProgress":{"_keys":[],"_values":[]}})");
}

TEST_F(RecordJsonTest, ReadsBackWhatItWrote) {
    ProfileRecord read;
    ASSERT_TRUE(FromJson(kSampleText, read));
    EXPECT_EQ(read, SampleProfile());
    // Equality alone would miss a field that was refused but happened to hold the right value
    // already.
    EXPECT_FALSE(AnyWarning());
}

TEST_F(RecordJsonTest, SixtyFourBitIntegersAndFloatsAreExact) {
    Numbers numbers;
    numbers.ticks = 637765920000000001;  // not a double: the nearest double is ...000000000
    numbers.mask = std::numeric_limits<std::uint64_t>::max();
    numbers.lowest = std::numeric_limits<std::int64_t>::min();
    numbers.floats = {0.1f, 1.0f / 3.0f, 7.038531e-26f, 1e-45f, -0.0f, std::numeric_limits<float>::max()};

    const std::string text = ToJson(numbers);
    EXPECT_EQ(text,
              R"({"ticks":637765920000000001,"mask":18446744073709551615,"lowest":-9223372036854775808,)"
              R"("floats":[0.1,0.33333334,7.038531e-26,1e-45,-0.0,3.4028235e+38]})");
    Numbers read;
    ASSERT_TRUE(FromJson(text, read));
    EXPECT_EQ(read.ticks, numbers.ticks);
    EXPECT_EQ(read.mask, numbers.mask);
    EXPECT_EQ(read.lowest, numbers.lowest);
    ASSERT_EQ(read.floats.size(), numbers.floats.size());
    for (std::size_t i = 0; i < read.floats.size(); ++i) {
        EXPECT_EQ(read.floats[i], numbers.floats[i]);
        // -0.0 equals 0.0 in a comparison, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(read.floats[i]), std::signbit(numbers.floats[i]));
    }
}

// A null keeps the default of a scalar or a nested record, but empties a list; a value of the
// wrong kind also empties a list, with a warning. A bad item inside a list stays as a default
// item, so [4,"x",6] reads as {4, 0, 6} and later items keep their positions. Numbers are
// range-checked: 300 and -1 do not fit level, which stays 1.
TEST_F(RecordJsonTest, ReadsLenientlyAndNamesTheFieldsItCannotTake) {
    const struct {
        const char* text;
        void (*expect)(const ProfileRecord&);
        const char* warning;  // nullptr: nothing is logged
    } cases[] = {
        {R"({})", [](const ProfileRecord& p) { EXPECT_EQ(p, ProfileRecord{}); }, nullptr},
        {R"({"unknown":1,"name":"x"})", [](const ProfileRecord& p) { EXPECT_EQ(p.name, "x"); }, nullptr},
        {R"({"name":null,"reward":null,"level":null})",
         [](const ProfileRecord& p) { EXPECT_EQ(p, ProfileRecord{}); }, nullptr},
        {R"({"scores":null})", [](const ProfileRecord& p) { EXPECT_TRUE(p.scores.empty()); }, nullptr},
        {R"({"name":5})", [](const ProfileRecord& p) { EXPECT_EQ(p.name, "player"); }, "'name'"},
        {R"({"reward":{"_Type":1,"_Amount":"many"}})",
         [](const ProfileRecord& p) {
             // One bad field does not spoil its record: _Type was read, and _Amount keeps its
             // default.
             EXPECT_EQ(p.reward, (RewardData{RewardType::Gold, 0}));
         },
         "'reward._Amount'"},
        {R"({"reward":[1]})", [](const ProfileRecord& p) { EXPECT_EQ(p.reward, RewardData{}); }, "'reward'"},
        {R"({"scores":"1,2"})", [](const ProfileRecord& p) { EXPECT_TRUE(p.scores.empty()); }, "'scores'"},
        {R"({"scores":[4,"x",6]})",
         [](const ProfileRecord& p) {
             EXPECT_EQ(p.scores, (std::vector<int>{4, 0, 6}));
         },
         "'scores' 1 problem inside its items, the first: 'scores[1]'"},
        {R"({"rewards":[{"_Type":2},7]})",
         [](const ProfileRecord& p) {
             // The first item lacks _Amount and the second is no record at all. Both end with
             // defaults, but a missing field is not a problem, so the warning counts one.
             EXPECT_EQ(p.rewards, (std::vector<RewardData>{{RewardType::Gem, 0}, {}}));
         },
         "'rewards' 1 problem inside its items, the first: 'rewards[1]'"},
        {R"({"level":300})", [](const ProfileRecord& p) { EXPECT_EQ(p.level, 1); }, "'level'"},
        {R"({"level":-1})", [](const ProfileRecord& p) { EXPECT_EQ(p.level, 1); }, "'level'"},
        {R"({"level":7.0,"lastLogin":5.5})",
         [](const ProfileRecord& p) {
             // 7.0 is whole and is accepted for an integer; 5.5 is refused rather than cut to 5.
             EXPECT_EQ(p.level, 7);
             EXPECT_EQ(p.lastLogin, 0);
         },
         "'lastLogin'"},
        {R"({"mIsActiveSkinMask":1})", [](const ProfileRecord& p) { EXPECT_FALSE(p.mIsActiveSkinMask); },
         "'mIsActiveSkinMask'"},
        {R"({"volume":1e300})", [](const ProfileRecord& p) { EXPECT_EQ(p.volume, 1.0f); }, "'volume'"},
        {R"({"volume":2,"rate":3})",
         [](const ProfileRecord& p) {
             EXPECT_EQ(p.volume, 2.0f);
             EXPECT_EQ(p.rate, 3.0);
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, warnings of an earlier case would fail the cases that expect silence.
        Log::ClearCapture();
        ProfileRecord p;
        // The result is true even for cases with refused fields; they show up in the log, not in
        // the return value.
        ASSERT_TRUE(FromJson(c.text, p, "save.json"));
        c.expect(p);
        if (c.warning) {
            EXPECT_TRUE(Warned(std::string("save.json: ") + c.warning));
        } else {
            EXPECT_FALSE(AnyWarning());
        }
    }
}

// Unlike a list, a map drops an entry whose key cannot be read, along with its value, since there
// is no sensible default key. For keys [4,1,4] and values [1,2,3] the second 4 overwrites the
// value but not the place, giving 4 to 3 and then 1 to 2.
TEST_F(RecordJsonTest, MapsPairTheirArraysUpToTheShorterAndKeepTheLastRepeat) {
    const struct {
        const char* map;
        std::vector<std::pair<int, int>> entries;
    } cases[] = {
        {R"({"_keys":[1,2,3],"_values":[10,20]})", {{1, 10}, {2, 20}}},
        {R"({"_keys":[1],"_values":[10,20]})", {{1, 10}}},
        {R"({"_keys":[4,1,4],"_values":[1,2,3]})", {{4, 3}, {1, 2}}},
        {R"({"_keys":[1,"x",3],"_values":[1,2,3]})", {{1, 1}, {3, 3}}},
        {R"({"_keys":[1]})", {}},
        {R"({"_keys":null,"_values":[1]})", {}},
        {R"({})", {}},
        {R"(null)", {}},
        {R"([1,2])", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        ProfileRecord p;
        p.UnlockProgress.Set(99, 99);  // whatever the text says, this old entry must not survive
        ASSERT_TRUE(FromJson(std::string(R"({"UnlockProgress":)") + c.map + "}", p));
        std::vector<std::pair<int, int>> entries(p.UnlockProgress.begin(), p.UnlockProgress.end());
        EXPECT_EQ(entries, c.entries);
    }
}

// A list longer than its limit keeps its first items; whatever went wrong inside it is one line.
TEST_F(RecordJsonTest, ListsKeepAtMostTheirLimitAndReportInOneLine) {
    const auto warnings = [] {
        std::vector<std::string> lines;
        for (const auto& line : Log::Captured()) {
            if (line.level == LogLevel::Warning) lines.push_back(line.message);
        }
        return lines;
    };
    // repeated("0", 3) gives "[0,0,0]".
    const auto repeated = [](const std::string& item, std::size_t count) {
        std::string out = "[";
        for (std::size_t i = 0; i < count; ++i) out += (i ? "," : "") + item;
        return out + "]";
    };

    // The fixed cap, with every item of the wrong kind.
    ProfileRecord p;
    // 10005 items of the wrong kind: the first 10000 are kept as default records and the last 5
    // are dropped before being read, so they do not add to the 10000 problems. Reporting once per
    // list keeps a bad file from flooding the log.
    ASSERT_TRUE(FromJson(R"({"rewards":)" + repeated("0", kMaxListItems + 5) + "}", p, "save.json"));
    EXPECT_EQ(p.rewards.size(), kMaxListItems);
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0],
              "save.json: 'rewards' holds 10005 items, more than the 10000 it may keep; the "
              "rest are dropped; 10000 problems inside its items, the first: 'rewards[0]' "
              "cannot take an integer value 0; the value is ignored");

    // A limit for one path; maps count their pairs, and a repeated key keeps its first place.
    Log::ClearCapture();
    // Limits are set on the reader by path, before the read. UnlockProgress has four pairs and
    // keeps three, 1 to 5, 2 to 6 and 1 to 7; the repeated key then merges, which leaves two
    // entries. The pairs are counted before that merge.
    JsonReader reader("save.json");
    reader.LimitList("scores", 2);
    reader.LimitList("UnlockProgress", 3);
    const auto tree = ParseJson(
        R"({"scores":[7,8,9],"rewards":[{"_Amount":1}],"UnlockProgress":{"_keys":[1,2,1,4],"_values":[5,6,7,8]}})");
    ASSERT_TRUE(tree && FromJsonValue(*tree, p, reader));
    EXPECT_EQ(p.scores, (std::vector<int>{7, 8}));
    // The record still held the 10000 rewards of the first read, so one item here shows that a
    // list is replaced, not appended to.
    EXPECT_EQ(p.rewards.size(), 1u);
    EXPECT_EQ((std::vector<std::pair<int, int>>(p.UnlockProgress.begin(), p.UnlockProgress.end())),
              (std::vector<std::pair<int, int>>{{1, 7}, {2, 6}}));
    EXPECT_EQ(warnings(),
              (std::vector<std::string>{
                  "save.json: 'scores' holds 3 items, more than the 2 it may keep; the rest are dropped",
                  "save.json: 'UnlockProgress' holds 4 items, more than the 3 it may keep; the rest "
                  "are dropped"}));
}

// Valid JSON of another kind, such as a list, null or a number, fails just like broken text.
// Starting from a filled record shows that a failed read has changed nothing.
TEST_F(RecordJsonTest, TextThatIsNotARecordFailsAndLeavesTheTargetAlone) {
    for (const char* text : {"", "{", "not json", "{\"name\":\"x\",}", "[1,2]", "null", "5", "\"text\""}) {
        SCOPED_TRACE(text);
        ProfileRecord p = SampleProfile();
        EXPECT_FALSE(FromJson(text, p, "save.json"));
        EXPECT_EQ(p, SampleProfile());
    }
    EXPECT_TRUE(Warned("save.json: not valid JSON"));
}

TEST_F(RecordJsonTest, ARecordStoredAsTextInsideAnother) {
    SaveContainer save;
    save.data.Set("ProfileRecord", ToJson(SampleProfile()));
    const std::string text = ToJson(save);
    // The inner record is a JSON text value, escaped once more.
    EXPECT_EQ(text.rfind(R"({"data":{"_keys":["ProfileRecord"],"_values":["{\"name\":)", 0), 0u);

    SaveContainer read;
    ASSERT_TRUE(FromJson(text, read));
    ProfileRecord profile;
    ASSERT_TRUE(FromJson(read.data.Get("ProfileRecord"), profile));
    EXPECT_EQ(profile, SampleProfile());
}

TEST_F(RecordJsonTest, TopLevelArraysOfRecords) {
    std::vector<RewardData> rewards;
    // A null item becomes a default record and keeps its place in the list, and a missing _Type
    // stays None.
    ASSERT_TRUE(FromJsonArray(R"([{"_Type":1,"_Amount":5},{"_Amount":2},null])", rewards));
    EXPECT_EQ(rewards, (std::vector<RewardData>{{RewardType::Gold, 5}, {RewardType::None, 2}, {}}));
    EXPECT_EQ(ToJson(rewards),
              R"([{"_Type":1,"_Amount":5},{"_Type":0,"_Amount":2},{"_Type":0,"_Amount":0}])");

    std::vector<RewardData> untouched = {{RewardType::Gem, 1}};
    // An object is refused where a list is expected, and the target keeps what it held.
    EXPECT_FALSE(FromJsonArray(R"({"array":[]})", untouched));
    EXPECT_EQ(untouched, (std::vector<RewardData>{{RewardType::Gem, 1}}));
}

// label comes after the fields of RewardData although it belongs to the outer type, so text of a
// derived record starts like text of its base.
TEST_F(RecordJsonTest, DerivedRecordsWriteBaseFieldsFirst) {
    DerivedReward reward;
    reward._Type = RewardType::Skin;
    reward.label = "hat";
    EXPECT_EQ(ToJson(reward), R"({"_Type":5,"_Amount":0,"label":"hat"})");
}

// The lone byte C3 is written as U+FFFD. The original byte is lost, but the output is valid JSON,
// so one bad name does not make the whole save unreadable.
TEST_F(RecordJsonTest, BrokenUtf8InATextIsReplacedRatherThanFailing) {
    SaveContainer save;
    save.data.Set("name", "bad \xC3");
    const std::string text = ToJson(save);
    EXPECT_EQ(text, "{\"data\":{\"_keys\":[\"name\"],\"_values\":[\"bad \xEF\xBF\xBD\"]}}");
    SaveContainer read;
    EXPECT_TRUE(FromJson(text, read));
}

TEST_F(RecordJsonTest, OtherModulesAddFieldKindsThroughJsonField) {
    Path path;
    path.points = {{1.5f, 0.1f}, {-2, 3}};
    EXPECT_EQ(ToJson(path), R"({"points":[[1.5,0.1],[-2.0,3.0]],"origin":[5.0,5.0]})");

    Path read;
    // [3] has the wrong length and becomes a default point, [4,"y"] loses one coordinate, and
    // together they count as two problems under points. "here" is refused as a whole, so origin
    // keeps {5, 5}.
    ASSERT_TRUE(FromJson(R"({"points":[[1,2],[3],[4,"y"]],"origin":"here"})", read, "path.json"));
    EXPECT_EQ(read.points, (std::vector<Point>{{1, 2}, {0, 0}, {4, 0}}));
    EXPECT_EQ(read.origin, (Point{5, 5}));
    EXPECT_TRUE(Warned("path.json: 'points' 2 problems inside its items, the first: 'points[1]'"));
    EXPECT_TRUE(Warned("path.json: 'origin'"));
}

// The text carries no type names, so reading picks a type from the number: 3 comes back as a
// 32-bit integer, 637765920000000000 as a 64-bit one and 2.0 as a double, although it was set as a
// float. Code that reads such a map must ask for the type the text implies, not the one that was
// set.
TEST_F(RecordJsonTest, VariantMapsAreWrittenAsPlainObjects) {
    VariantMap params;
    params.Set("level", 3);
    params.Set("ticks", std::int64_t{637765920000000000});
    params.Set("ratio", 0.1f);
    params.Set("whole", 2.0f);
    params.Set("won", true);
    params.Set("name", "Gold");
    const std::string text = ToJson(params);
    EXPECT_EQ(text,
              R"({"level":3,"ticks":637765920000000000,"ratio":0.1,"whole":2.0,"won":true,"name":"Gold"})");

    VariantMap read;
    ASSERT_TRUE(FromJson(text, read));
    EXPECT_EQ(std::get<std::int32_t>(*read.Find("level")), 3);
    EXPECT_EQ(std::get<std::int64_t>(*read.Find("ticks")), 637765920000000000);
    EXPECT_EQ(std::get<double>(*read.Find("whole")), 2.0);
    EXPECT_EQ(std::get<std::string>(*read.Find("name")), "Gold");
}

}  // namespace
}  // namespace engine
