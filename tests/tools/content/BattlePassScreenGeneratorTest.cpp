/*
 * Checks the battle pass screen's generator from two sides: the repository's sheet must give the
 * stored asset exactly, and a sheet with one mistake must be refused with a message naming the
 * file and the member. The second test makes its mistakes by text replacement in a good sheet held
 * in the code.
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

TEST(BattlePassScreenGeneratorContent, ThePassScreenIsRegeneratedByteForByte) {
    const auto files = BuildBattlePassContent(kAssets / "sheets");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].path, "UI/Menu/BattlePassMenu.json");
    // Compares raw text, so a change in spacing or number format fails as much as a changed value.
    EXPECT_EQ(engine::Files::ReadAll(kAssets / files[0].path), files[0].text)
        << "differs from the generator's: run `duel generate-content`";
}

TEST(BattlePassScreenSheetTest, BrokenSheetsNameTheFileAndThePlace) {
    const std::string good =
        R"({"tier": {"size": [150, 190], "goldSize": [180, 230]}, "icons": 8,
            "track": {"height": 420}, "fill": {"duration": 0.6, "ease": "OutQuad"}})";
    struct Case {
        std::string from, to, where;
    };
    // Each "from" has to occur in the good text, or the replace below throws std::out_of_range.
    // Renaming "track" leaves one member unknown and another missing; the message must name the
    // unknown "/tracks".
    const Case cases[] = {
        {R"("icons": 8)", R"("icons": 9)", "/icons"},
        {R"("goldSize": [180, 230])", R"("goldSize": [180])", "/tier/goldSize"},
        {R"("height": 420)", R"("height": -1)", "/track/height"},
        {R"("OutQuad")", R"("Wobbly")", "/fill/ease"},
        {R"("track")", R"("tracks")", "/tracks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        engine::testkit::TempFolder sheets("duel-pass-");
        std::string text = good;
        text.replace(text.find(c.from), c.from.size(), c.to);
        ASSERT_TRUE(engine::Files::WriteAtomic(sheets.path() / "BattlePassScreen.sheet", text));
        try {
            BuildBattlePassContent(sheets.path());
            // Reached only when the build did not throw; it records the failure without ending the
            // loop.
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("BattlePassScreen.sheet"), std::string::npos) << what;
            EXPECT_NE(what.find(c.where), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace content
