#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/ContentGenerator.h"
#include "engine/io/Files.h"
#include "engine/res/ContentError.h"
#include "engine/testkit/TempFolder.h"

namespace content {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(DUEL_SOURCE_DIR) / "assets";

TEST(RosterScreensGeneratorContent, TheSkinAndFusionScreensAreRegeneratedByteForByte) {
    const auto files = BuildRosterScreenContent(kAssets / "sheets");
    ASSERT_EQ(files.size(), 2u);
    for (const GeneratedFile& file : files) {
        SCOPED_TRACE(file.path);
        EXPECT_EQ(engine::Files::ReadAll(kAssets / file.path), file.text)
            << "differs from the generator's: run `duel generate-content`";
    }
}

TEST(RosterScreensSheetTest, BrokenSheetsNameTheFileAndThePlace) {
    const std::string good =
        R"({"tile": {"size": [160, 200], "stars": 5}, "skin": {"hats": 3}, "fusion": {"slots": 2},
            "fade": {"duration": 0.3, "ease": "OutQuad"}})";
    struct Case {
        std::string from, to, where;
    };
    const Case cases[] = {
        {R"("stars": 5)", R"("stars": 9)", "/tile/stars"},   {R"("hats": 3)", R"("hats": -1)", "/skin/hats"},
        {R"("slots": 2)", R"("slots": 1)", "/fusion/slots"}, {R"("OutQuad")", R"("Wobbly")", "/fade/ease"},
        {R"([160, 200])", R"([160])", "/tile/size"},         {R"("skin")", R"("skins")", "/skins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        engine::testkit::TempFolder sheets("duel-roster-screens-");
        std::string text = good;
        text.replace(text.find(c.from), c.from.size(), c.to);
        ASSERT_TRUE(engine::Files::WriteAtomic(sheets.path() / "RosterScreens.sheet", text));
        try {
            BuildRosterScreenContent(sheets.path());
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("RosterScreens.sheet"), std::string::npos) << what;
            EXPECT_NE(what.find(c.where), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace content
