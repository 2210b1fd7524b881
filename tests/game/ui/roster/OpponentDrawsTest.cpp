/*
 * Checks the draws that pick an opponent's skin, hat, level and fighter by handing them scripted
 * range sources in place of chance. Tally walks the first request of a draw through successive
 * answers and counts the results, so whole distributions can be compared; elsewhere a lambda gives
 * a fixed answer or the lower bound. The skin tests install their row as the roster before
 * drawing, while the other draws work from the rows and lists passed in.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/ui/roster/OpponentDraws.h"
#include "game/ui/roster/RosterWorld.h"

namespace game {
namespace {

using roster_world::RosterWorld;

ConfigFighterRecord WithSkins(std::vector<std::string> names) {
    ConfigFighterRecord row = global_info_world::Fighter(2, std::move(names));
    return row;
}

// Every answer a fair source could give, each once: what each one draws.
std::map<int, int> Tally(const std::function<int(const opponent::RangeSource&)>& draw, int answers) {
    std::map<int, int> seen;
    for (int i = 0; i < answers; ++i) {
        int asked = 0;
        // Answer i is a + i held below the exclusive bound b, and later requests get a. For a
        // range of 1 to 3, answers 0, 1 and 2 give 1, 2 and 2; the inner max keeps an empty range
        // at a.
        seen[draw([&](int a, int b) { return ++asked == 1 ? std::min(a + i, std::max(a, b - 1)) : a; })]++;
    }
    return seen;
}

TEST(OpponentDraws, SkinNeverOneAndOutsideTheListIsTheDefaultLook) {
    RosterWorld world;
    struct Case {
        std::vector<std::string> skins;
        bool winterTheme;
        std::map<int, int> drawn;  // over every value of the first draw
    };
    const Case cases[] = {
        {{"Default"}, false, {{0, 1}}},
        {{"Default", "A"}, false, {{0, 1}}},  // 1 becomes 2, past a list of two
        {{"Default", "A", "B"}, false, {{2, 2}}},
        {{"Default", "A", "Winter"}, false, {{2, 1}, {0, 1}}},
        {{"Default", "A", "Winter"}, true, {{2, 2}}},
        {{}, false, {{0, 1}}},
    };
    for (const Case& c : cases) {
        ConfigFighterRecord row = WithSkins(c.skins);
        global_info_world::InstallRoster({row});
        // Three skins give two answers, shorter lists one. The cast to int comes before the
        // subtraction, since an unsigned 0 - 1 would wrap.
        const int n = std::max<int>(1, static_cast<int>(c.skins.size()) - 1);
        EXPECT_EQ(Tally([&](const auto& range) { return opponent::DrawSkin(row, c.winterTheme, range); }, n),
                  c.drawn)
            << c.skins.size() << " skins, winter theme " << c.winterTheme;
    }
}

TEST(OpponentDraws, HatCarrierGivesWayToTheSkinBefore) {
    RosterWorld world;
    ConfigFighterRecord row = WithSkins({"Default", "A", "B", "SkinMask"});
    global_info_world::InstallRoster({row});
    // The source answers 3, the place of SkinMask, and the result moves back to 2.
    EXPECT_EQ(opponent::DrawSkin(row, false, [](int, int) { return 3; }), 2);
}

TEST(OpponentDraws, HatAndLevelDraws) {
    ConfigFighterRecord row = WithSkins({"Default"});
    EXPECT_EQ(opponent::DrawHat(row, [](int a, int) { return a; }), 0);
    row.skinMaskItems.resize(1);
    EXPECT_EQ(opponent::DrawHat(row, [](int a, int) { return a; }), 0);
    row.skinMaskItems.resize(3);
    EXPECT_EQ(opponent::DrawHat(row, [](int, int) { return 2; }), 2);

    // A row serves progress up to and including its first number: 4 uses the row of 5, and 9 still
    // the row of 9.
    const std::vector<ConfigLevelNPCRecord> levels = {{2, 1, 2}, {5, 3, 5}, {9, 4, 4}};
    const auto at = [&](int progress) {
        return Tally([&](const auto& range) { return opponent::DrawLevel(levels, progress, 7, range); }, 3);
    };
    EXPECT_EQ(at(4), (std::map<int, int>{{3, 1}, {4, 2}}));  // never the maximum, maximum - 1 twice as often
    EXPECT_EQ(at(9), (std::map<int, int>{{3, 3}}));          // minimum = maximum gives maximum - 1
    EXPECT_EQ(at(10), (std::map<int, int>{{4, 3}}));         // past the table: the last row's [min, max)
    EXPECT_EQ(opponent::DrawLevel({}, 4, 7, [](int a, int) { return a; }), 7);
}

TEST(OpponentDraws, RandomOpponentIsAnotherCandidate) {
    std::vector<ConfigFighterRecord> rows;
    for (auto [id, price] : {std::pair{0, CurrencyType::GOLD},
                             {1, CurrencyType::GOLD},
                             {2, CurrencyType::STORY},
                             {3, CurrencyType::RANDOM_ADS},
                             {4, CurrencyType::Invalid},
                             {5, CurrencyType::STORY}}) {
        ConfigFighterRecord row;
        row.id = id;
        row.price_type = price;
        rows.push_back(row);
    }
    // The predicate, true for 5 alone, decides between the STORY fighters: 5 stays and 2 goes.
    // Fighter 1 stays without it, and 0 is dropped although its price is GOLD.
    const auto candidates = opponent::Candidates(rows, [](std::int32_t id) { return id == 5; });
    EXPECT_EQ(candidates, (std::vector<std::int32_t>{1, 5}));
    EXPECT_EQ(opponent::DrawOther(candidates, 1, [](int a, int) { return a; }), 5);
    // The current fighter is the sole candidate, so it is returned without asking the source; an
    // empty list gives it back as well.
    EXPECT_EQ(opponent::DrawOther({4}, 4,
                                  [](int, int) -> int {
                                      ADD_FAILURE() << "no draw is needed";
                                      return 0;
                                  }),
              4);
    EXPECT_EQ(opponent::DrawOther({}, 4, [](int a, int) { return a; }), 4);
}

}  // namespace
}  // namespace game
