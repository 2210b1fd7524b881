/*
 * Holds the generator of the battle and tournament screens to the stored assets, byte for byte,
 * and to errors that point at the mistake. Both screens come from one build call. The error cases
 * each alter one spot of a good sheet, write it to a new temporary folder and expect a
 * ContentError.
 */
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

TEST(BattleScreenGeneratorContent, TheBattleScreenIsRegeneratedByteForByte) {
    const auto files = BuildScreenContent(kAssets / "sheets");
    // Stops here on a wrong count, since the next lines index both files.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].path, "UI/Menu/BattleMenu.json");
    EXPECT_EQ(files[1].path, "UI/Menu/TournamentMenu.json");
    for (const GeneratedFile& file : files) {
        EXPECT_EQ(engine::Files::ReadAll(kAssets / file.path), file.text)
            << file.path << " differs from the generator's: run `duel generate-content`";
    }
}

TEST(BattleScreenSheetTest, BrokenSheetsNameTheFileAndThePlace) {
    const std::string good =
        R"({"panel": {"size": [760, 210], "margin": [40, 30], "segments": 3},
            "banners": {"READY": 1, "FIGHT": 0.8, "KO": 1.6},
            "fade": {"duration": 0.3, "ease": "OutQuad"}})";
    struct Case {
        std::string from, to, where;
    };
    // Deleting the "KO" banner leaves no member to point at, so the parent "/banners" is enough. A
    // zero segment count and a negative duration are refused although both are valid numbers.
    const Case cases[] = {
        {R"("segments": 3)", R"("segments": 0)", "/panel/segments"},
        {R"("KO": 1.6)", R"("KO": -1)", "/banners/KO"},
        {R"("OutQuad")", R"("Wobbly")", "/fade/ease"},
        {R"(, "KO": 1.6)", "", "/banners"},
        {R"("fade")", R"("fades")", "/fades"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // A new folder for each case, so no sheet of an earlier case can affect the build.
        engine::testkit::TempFolder sheets("duel-screen-");
        std::string text = good;
        text.replace(text.find(c.from), c.from.size(), c.to);
        ASSERT_TRUE(engine::Files::WriteAtomic(sheets.path() / "BattleScreen.sheet", text));
        try {
            BuildScreenContent(sheets.path());
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("BattleScreen.sheet"), std::string::npos) << what;
            EXPECT_NE(what.find(c.where), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace content
