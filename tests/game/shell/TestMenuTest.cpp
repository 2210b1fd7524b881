/*
 * Opens the test menu with known picks, taps its buttons or selects a fighter directly, then reads
 * back GameManager's static ids and which buttons can still be pressed. Open comes first in each
 * test, since it resets those shared ids and empties the record of opened screens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellScreensWorld.h"
#include "game/shell/TestMenu.h"

namespace game {
namespace {

class TestMenuTest : public shell_testing::ShellScreensWorld {
protected:
    TestMenu* Open() {
        // One element each: fighter 2 for the player and -1, no fighter, for the opponent. The ids
        // are static, so without this a test would start from whatever the one before it left.
        GameManager::P1FighterID.assign(1, 2);
        GameManager::P2FighterID.assign(1, -1);
        TestMenu* menu = Push<TestMenu>("Menu/TestMenu");
        EXPECT_NE(menu, nullptr);
        h.Tick();
        // Drops the menu's own opening from the record, so that OpenedPaths later lists just what
        // the test itself caused.
        opened.clear();
        return menu;
    }
    static std::vector<bool> Pressable(const TestMenu* menu) {
        std::vector<bool> out;
        // In button order; the false entry marks the fighter already selected.
        for (const auto& button : menu->fighterButtons()) out.push_back(button->interactable());
        return out;
    }
};

TEST_F(TestMenuTest, ItListsEveryFighterWithItsAvatarAndHidesTheTemplateButton) {
    TestMenu* menu = Open();
    ASSERT_EQ(menu->fighterButtons().size(), 3u);
    std::vector<std::string> avatars;
    for (const auto& button : menu->fighterButtons()) {
        EXPECT_EQ(button->gameObject().parent(), menu->CharHolder.get());
        EXPECT_TRUE(button->gameObject().activeInHierarchy());
        avatars.push_back(button->GetComponent<engine::Image>()->spriteName());
    }
    EXPECT_EQ(avatars, (std::vector<std::string>{"Avatar1", "Avatar2", "Avatar3"}));
    EXPECT_FALSE(menu->FighterPrefab->gameObject().activeSelf());
    EXPECT_EQ(Pressable(menu), (std::vector<bool>{true, false, true}))
        << "the player's fighter 2 is selected";
}

TEST_F(TestMenuTest, TappingAFighterSelectsItForThePlayer) {
    TestMenu* menu = Open();
    // Ids start at 1, so the button at index 2 is fighter 3.
    Tap(menu->fighterButtons()[2].get());
    EXPECT_EQ(GameManager::P1FighterID[0], 3);
    EXPECT_EQ(Pressable(menu), (std::vector<bool>{true, true, false}));

    menu->SelectFighter(-1);
    menu->SelectFighter(99);
    EXPECT_EQ(GameManager::P1FighterID[0], 3) << "ids without a fighter change nothing";
    EXPECT_EQ(Pressable(menu), (std::vector<bool>{true, true, false}));
}

TEST_F(TestMenuTest, FightGoesToThePreBattleScreenAgainstAnotherFighterOfTheTable) {
    TestMenu* menu = Open();
    Tap(menu->FightButton.get());
    EXPECT_EQ(OpenedPaths(), std::vector<std::string>{"Menu/PreBattle"});
    EXPECT_FALSE(IsOpen(menu));
    // It started as -1, so 1 or 3 proves that the menu picked someone, and not the player's own
    // fighter 2.
    const std::int32_t opponent = GameManager::P2FighterID[0];
    EXPECT_TRUE(opponent == 1 || opponent == 3) << opponent;
}

}  // namespace
}  // namespace game
