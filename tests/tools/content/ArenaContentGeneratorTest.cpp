/*
 * Feeds small arena sheets, together with a table built in memory, to BuildArenaContent and checks
 * the scene it returns or the error it throws. The fixture starts each test with one arena and one
 * matching row, and a test then changes either the sheet or the table before building again.
 * Failures are compared by text, since the message has to lead a content author to the member at
 * fault.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ContentGenerator.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/res/ContentError.h"
#include "engine/testkit/Harness.h"
#include "engine/testkit/TempFolder.h"
#include "game/shell/RegisterGameTypes.h"

namespace content {
namespace {

// A sheet folder with one arena to break in each case.
class ArenaSheetTest : public testing::Test {
protected:
    ArenaSheetTest() {
        game::RegisterGameTypes();
        table.primaryKeyName = "id";
        // The name ties the row to the sheet's arena "Dojo", and 1.5 is the camera height that
        // turns up in the scene.
        table.records = {{0, "Dojo", 1.5f}};
        Write(Sheet());
    }

    // The edges run left, right, ground, sky. The third argument is pasted behind the last member,
    // so it has to begin with a comma.
    static std::string Dojo(const std::string& edges = "[-12, 12, 0, 10]",
                            const std::string& spawns = "[-3, 3]", const std::string& extra = "") {
        return R"({"edges": )" + edges + R"(, "spawns": )" + spawns +
               R"(, "decor": {"Wall": [1, 1, 1]}, "effects": ["Dust"], "snow": true)" + extra + "}";
    }
    static std::string Sheet(const std::string& dojo = Dojo()) {
        return R"({"camera": {"minRatio": 1, "maxRatio": 1.2, "groundOffset": 2.5, "maxGroundOffset": 3.8,
                              "distance": 10},
                   "cutIn": {"distance": 5},
                   "arenas": {"Dojo": )" +
               dojo + "}}";
    }
    // A helper of its own because ASSERT_TRUE returns from the function it stands in, which a
    // constructor does not allow.
    void Write(const std::string& text) {
        ASSERT_TRUE(engine::Files::WriteAll(sheets.path() / "Arenas.sheet", text));
    }
    // The message of the failed build, or an empty string when the sheet builds, so a broken sheet
    // that is accepted fails the search for its expected text. Any other exception type escapes
    // and fails the test.
    std::string Error() {
        try {
            BuildArenaContent(sheets.path(), table);
        } catch (const engine::ContentError& e) {
            return e.what();
        }
        return "";
    }

    // Declared first, so it exists before the constructor body registers the game's types and
    // outlives the folder and the table.
    engine::testkit::Harness h;
    engine::testkit::TempFolder sheets{"duel-arenas-"};
    game::ConfigMap table;
};

TEST_F(ArenaSheetTest, EachRowGetsItsSceneWithTheArenaTheCameraAndTheManager) {
    const auto files = BuildArenaContent(sheets.path(), table);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].path, "Scenes/Arenas/Dojo.json");
    const engine::Json scene = engine::Json::parse(files[0].text);
    ASSERT_EQ(scene["roots"].size(), 3u);
    EXPECT_EQ(scene["roots"][0]["name"], "BattleManager");
    EXPECT_EQ(scene["roots"][1]["name"], "BattleCamera");
    const engine::Json& map = scene["roots"][2]["components"]["MapInfo"];
    EXPECT_EQ(map["left"], -12.0);
    // The sheet gives bare names such as "Wall"; the scene holds resource paths.
    EXPECT_EQ(map["mapObjs"], engine::Json::array({"Map/Decor/Wall"}));
    EXPECT_EQ(map["mapEffects"], engine::Json::array({"Map/Effects/Dust"}));
    EXPECT_EQ(map["FX_Snow_01"], "Map/FX_Snow_01");
    // The sheet has no "fog" member, which leaves fog switched off.
    EXPECT_EQ(scene["roots"][2]["components"]["MapFogSetting"]["fogStatus"], false);
    // The rig starts at the arena's camera height, between the spawn points.
    EXPECT_EQ(scene["roots"][1]["transform"]["position"], engine::Json::parse("[0.0, 1.5, 0.0]"));
}

TEST_F(ArenaSheetTest, BrokenSheetsNameThePlace) {
    struct Case {
        std::string text;
        const char* expected;
    };
    // Both fog cases name the mode "Thick", but without a colour the missing colour is what gets
    // reported, so the mode case has to supply a complete fog entry. In the duplicate case, index
    // 1 is the second "A". The value -1e9 is a valid JSON number that is refused for its size.
    const Case cases[] = {
        {Sheet(Dojo("[12, -12, 0, 10]")), "Arenas.sheet: /arenas/Dojo/edges: right is not beyond left"},
        {Sheet(Dojo("[-12, 12, 5, 5]")), "/arenas/Dojo/edges: sky is not above ground"},
        {Sheet(Dojo("[-12, 12, 0, 10]", "[-3, 13]")), "/arenas/Dojo/spawns: a spawn point lies outside"},
        {Sheet(Dojo("[-12, 12, 0, 10]", "[-3, 3]", R"(, "lights": 2)")),
         "/arenas/Dojo/lights: unknown member"},
        {Sheet(Dojo("[-12, 12, 0, 10]", "[-3, 3]", R"(, "fog": {"mode": "Thick"})")),
         "/arenas/Dojo/fog/color: missing"},
        {Sheet(Dojo("[-12, 12, 0, 10]", "[-3, 3]",
                    R"(, "fog": {"mode": "Thick", "color": [1, 1, 1], "start": 0, "end": 1, "density": 0})")),
         "/arenas/Dojo/fog/mode: \"Thick\" is not Linear"},
        {Sheet(
             R"({"edges": [-1, 1, 0, 1], "spawns": [0, 0], "decor": {}, "effects": ["A", "A"], "snow": false})"),
         "/arenas/Dojo/effects/1: named twice"},
        {Sheet(Dojo("[-1e9, 12, 0, 10]")), "/arenas/Dojo/edges/0: expected a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write(c.text);
        EXPECT_NE(Error().find(c.expected), std::string::npos) << Error();
    }
}

// The sheet stays as it was and only the table changes. With "Temple" as the sole row both sides
// lack a partner, and the row's complaint is the one expected; an empty table is needed to see the
// complaint about the arena.
TEST_F(ArenaSheetTest, EveryRowNeedsAnArenaAndEveryArenaARow) {
    table.records.push_back({1, "Harbor", 1.8f});
    EXPECT_NE(Error().find("Arenas.sheet: /arenas: no arena \"Harbor\" for arena 1"), std::string::npos)
        << Error();
    table.records = {{0, "Temple", 1.5f}};
    EXPECT_NE(Error().find("no arena \"Temple\""), std::string::npos) << Error();
    table.records = {};
    EXPECT_NE(Error().find("/arenas/Dojo: no row of the arena table names this arena"), std::string::npos)
        << Error();
}

}  // namespace
}  // namespace content
