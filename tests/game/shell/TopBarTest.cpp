/*
 * Follows the gold counter in the top bar: gold is added through GameData, frames are run so the
 * count can move, and then the shown text is compared with the end amount that bars share through
 * the board's valueTopBar. The last test covers the plus button and the static dice flag that
 * blocks it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/ShellScreensWorld.h"
#include "game/shell/TopBar.h"

namespace game {
namespace {

using shell_testing::kCountSeconds;

class TopBarTest : public shell_testing::ShellScreensWorld {
protected:
    // Gold is in place before a bar exists, so 120 is the base of the later totals: 120 + 80 = 200
    // and 120 + 30 = 150.
    TopBarTest() { GameData::I()->AddSoftCurrency(120, "test"); }

    // A bar of the designers' template, placed in the flash screen as screens place theirs.
    TopBar* PlaceBar() {
        auto bar = engine::Resources::Load<engine::Template>("UI/Widgets/TopBar");
        EXPECT_NE(bar, nullptr);
        brume::BaseUIMenu* screen = brume::CanvasManager::GetMenu("Menu/FlashScreen");
        auto* topBar = engine::Instantiate(bar.get(), &screen->gameObject())->GetComponent<TopBar>();
        topBar->SetParentMenu(screen);
        return topBar;
    }
    static std::string Shown(const TopBar* bar) { return bar->SoftCurrencyText->text(); }
    // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest frame, because
    // the cast alone would cut a product such as 20.9999 down to 20.
    void RunSeconds(float seconds) { h.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(TopBarTest, ABarShowsTheGoldItFindsAndMakesItTheSharedStartingAmount) {
    TopBar* bar = PlaceBar();
    EXPECT_EQ(Shown(bar), "120");
    EXPECT_EQ(board->valueTopBar.IntEnd, 120);
    RunSeconds(kCountSeconds + 0.1f);
    EXPECT_EQ(Shown(bar), "120");
}

TEST_F(TopBarTest, AChangeCountsFromTheLastShownAmountAndASecondChangeRestartsFromIt) {
    TopBar* bar = PlaceBar();
    GameData::I()->AddSoftCurrency(80, "test");  // 120 -> 200
    RunSeconds(kCountSeconds / 2);
    // The middle of 120 to 200 is 160; the wide bounds only ask that the count is well under way
    // and not yet done.
    const int halfWay = std::stoi(Shown(bar));
    EXPECT_GT(halfWay, 130);
    EXPECT_LT(halfWay, 190);
    EXPECT_EQ(board->valueTopBar.IntEnd, 120) << "the shared amount moves only when a count completes";

    GameData::I()->AddSoftCurrency(100, "test");  // now 300, counted again from 120
    // One frame shows the restart: the text drops from somewhere near 160 back to 120, the shared
    // amount, instead of going on from the number on screen.
    h.Tick();
    EXPECT_EQ(Shown(bar), "120");
    RunSeconds(kCountSeconds + 0.1f);
    EXPECT_EQ(Shown(bar), "300");
    EXPECT_EQ(board->valueTopBar.IntEnd, 300);
}

TEST_F(TopBarTest, AHiddenBarIgnoresChangesAndCatchesUpWhenShownAgain) {
    TopBar* bar = PlaceBar();
    bar->gameObject().SetActive(false);
    GameData::I()->AddSoftCurrency(30, "test");
    // A whole count's time passes while the bar is inactive, so an unchanged 120 means that no
    // count ran, not that one was still on its way.
    RunSeconds(kCountSeconds);
    EXPECT_EQ(Shown(bar), "120");
    bar->gameObject().SetActive(true);
    RunSeconds(kCountSeconds + 0.1f);
    EXPECT_EQ(Shown(bar), "150");
}

TEST_F(TopBarTest, PlusOpensTheGoldOfferUnlessTheDiceIsRolling) {
    TopBar* bar = PlaceBar();
    GlobalInfo::StatusShakeDice = true;
    Tap(bar->PlusButton.get());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(TakeSounds().empty());

    // Clears the static flag for the second tap, and also keeps it from reaching later tests.
    GlobalInfo::StatusShakeDice = false;
    Tap(bar->PlusButton.get());
    EXPECT_EQ(OpenedPaths(), std::vector<std::string>{"Popup/NotCoinPopup"});
    EXPECT_TRUE(opened[0].params.empty());
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"sfx_click"});
}

}  // namespace
}  // namespace game
