// duel --fights: fights from the main menu through the game's own screens, continued by the next
// run, the same bytes for the same seed and clock.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/DuelProcess.h"

namespace duel::testing {
namespace {

std::vector<std::string> FightLines(const std::string& out) {
    std::vector<std::string> lines;
    const std::regex line(
        R"(fight: \d+/\d+ .+ vs .+ in arena \d+: p[12] wins by KO at frame \d+, matches \d+, )"
        R"(story \d+ -> \d+, gold \d+ -> \d+, hash [0-9a-f]{16})");
    size_t start = 0;
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string text = out.substr(start, end - start);
        if (text.rfind("fight: ", 0) != 0) continue;
        EXPECT_TRUE(std::regex_match(text, line)) << text;
        lines.push_back(text);
    }
    return lines;
}

std::vector<std::string> Args(const char* now, const char* fights) {
    return {"--seed", "5", "--now", now, "--fights", fights};
}

TEST(MenuFights, FightsFromTheMenuContinueInTheNextRunAndRepeat) {
    std::vector<DuelRun> runs[2];
    for (auto& phone : runs) {
        DuelSandbox sandbox;
        phone.push_back(sandbox.Run(Args("2024-03-01T12:00:00Z", "3")));
        phone.push_back(sandbox.Run(Args("2024-03-01T13:00:00Z", "2")));
    }
    const DuelRun& first = runs[0][0];
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.err.find("error"), std::string::npos) << first.err;
    // The tutorial comes first, inside the first fight's screens, and each fight ends on the menu.
    const size_t tutorial = first.out.find("screen pushed: Menu/TutorialBattleMenu");
    ASSERT_NE(tutorial, std::string::npos);
    EXPECT_LT(first.out.find("screen pushed: Menu/PreBattle"), tutorial);
    EXPECT_LT(tutorial, first.out.find("fight: 1/3"));
    const std::vector<std::string> lines = FightLines(first.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[2].find("matches 3,"), std::string::npos) << lines[2];

    // The next run starts from what the first one saved.
    const DuelRun& next = runs[0][1];
    ASSERT_EQ(next.exitCode, 0) << next.err;
    const std::vector<std::string> more = FightLines(next.out);
    ASSERT_EQ(more.size(), 2u);
    EXPECT_NE(more[0].find("matches 4,"), std::string::npos) << more[0];
    const std::smatch story = [&] {
        std::smatch m;
        std::regex_search(lines[2], m, std::regex(R"(story \d+ -> (\d+), gold \d+ -> (\d+))"));
        return m;
    }();
    ASSERT_EQ(story.size(), 3u);
    EXPECT_NE(more[0].find("story " + story[1].str() + " -> "), std::string::npos) << more[0];
    EXPECT_NE(more[0].find("gold " + story[2].str() + " -> "), std::string::npos) << more[0];

    // Another phone with the same seed and clock: the same bytes out and saved (the log on stderr
    // carries the wall clock).
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(runs[0][i].out, runs[1][i].out) << "run " << i;
        EXPECT_EQ(runs[0][i].files, runs[1][i].files) << "run " << i;
    }
}

// Between the first two fights every entry of the main menu opens its screen once and the menu
// comes back; the tournament, below its level, gives its message.
TEST(MenuFights, TheMenuTourOpensEveryEntryBetweenTheFirstTwoFights) {
    const DuelRun run = RunDuelProcess(Args("2024-03-01T12:00:00Z", "2"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("error"), std::string::npos) << run.err;
    size_t at = run.out.find("fight: 1/2");
    const size_t end = run.out.find("fight: 2/2");
    ASSERT_NE(at, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    for (const char* screen : {"Popup/SettingPopup", "Menu/SkinMenu", "Menu/ShopMenu", "Popup/MessagePopup",
                               "Popup/RemoveAdsPopup", "Popup/DailyTaskPopup", "Menu/FusionMenu",
                               "Menu/BattlePassMenu", "Popup/DailyRewardPopup", "Menu/DiceEventMenu"}) {
        const size_t pushed = run.out.find(std::string("screen pushed: ") + screen, at);
        EXPECT_LT(pushed, end) << screen << " not opened by the tour, in its order";
        if (pushed < end) at = pushed;
    }
}

}  // namespace
}  // namespace duel::testing
