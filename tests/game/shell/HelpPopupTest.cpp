#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "game/shell/HelpPopup.h"
#include "game/shell/ShellScreensWorld.h"

namespace game {
namespace {

class HelpPopupTest : public shell_testing::ShellScreensWorld {};

TEST_F(HelpPopupTest, TheBackKeyIsIgnored) {
    HelpPopup* help = Push<HelpPopup>("Popup/HelpPopup", {std::string("Popup/PausePopup")});
    ASSERT_NE(help, nullptr);
    LetFadesEnd();
    PressBack();
    LetFadesEnd();
    EXPECT_TRUE(IsOpen(help));
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(HelpPopupTest, TheBackButtonReturnsWhereItCameFromThePausePopupWithoutItsFadeIn) {
    struct Case {
        const char* name;
        brume::InitParams params;
        std::string returnsTo;
        bool passesNoFade;
    };
    const std::vector<Case> cases = {
        {"from the pause popup", {std::string("Popup/PausePopup")}, "Popup/PausePopup", true},
        {"no parameters", {}, "Popup/PausePopup", true},
        {"an empty path", {std::string()}, "Popup/PausePopup", true},
        {"another screen", {std::string("Popup/NotCoinPopup")}, "Popup/NotCoinPopup", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelpPopup* help = Push<HelpPopup>("Popup/HelpPopup", c.params);
        ASSERT_NE(help, nullptr);
        // The help popup's own opening was logged too; emptying the log makes opened[0] below the
        // screen that the back button opened.
        opened.clear();
        TakeSounds();

        Tap(help->BackButton.get());
        ASSERT_EQ(OpenedPaths(), std::vector<std::string>{c.returnsTo});
        const brume::InitParams& params = opened[0].params;
        if (c.passesNoFade) {
            ASSERT_EQ(params.size(), 1u);
            EXPECT_FALSE(std::any_cast<bool>(params[0]));
        } else {
            EXPECT_TRUE(params.empty());
        }
        EXPECT_FALSE(IsOpen(help));
        EXPECT_EQ(TakeSounds(), std::vector<std::string>{"sfx_click"});
        // The screen returned to is still on the popup layer, so it is taken down before the next
        // case.
        brume::CanvasManager::PopAllLayer(brume::eUILayer::Popup);
    }
}

}  // namespace
}  // namespace game
