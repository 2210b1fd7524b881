/*
 * Drives the flash screen as a player would and checks when a press takes effect: the click sounds
 * at once, while the event waits for the fade-out. The tests listen on the process-wide
 * GameRemoteConfig::EventUpdateParam and gather what it raises in one list, so the order of
 * listening, pressing and letting fades end matters. The tester toggles are checked on both sides
 * of the frame end that removes their area.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/CanvasManager.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/FlashScreen.h"
#include "game/shell/ShellScreensWorld.h"

namespace game {
namespace {

class FlashScreenTest : public shell_testing::ShellScreensWorld {
protected:
    FlashScreen* flash() {
        return dynamic_cast<FlashScreen*>(brume::CanvasManager::GetMenu("Menu/FlashScreen"));
    }

    void Listen(const std::string& name) {
        // The name is copied into the handler because the caller's string may be gone by the time
        // the event is raised.
        GameRemoteConfig::EventUpdateParam.Add(this, [this, name] { raised.push_back(name); });
    }

    std::vector<std::string> raised;
};

TEST_F(FlashScreenTest, TheBackKeyDoesExactlyWhatTheApplyButtonDoes) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "apply button");
        raised.clear();
        // Without this the first pass's listener would still be registered and the second pass
        // could record the event twice.
        GameRemoteConfig::EventUpdateParam.Clear();
        FlashScreen* screen = flash();
        ASSERT_NE(screen, nullptr);
        // The first pass leaves Holder at alpha 0, so the screen is initialised afresh and its
        // fades finished before the next press.
        screen->Init({});
        LetFadesEnd();
        TakeSounds();
        Listen("open main menu");

        if (byKey) {
            PressBack();
        } else {
            Tap(screen->ApplyButton.get());
        }
        EXPECT_EQ(TakeSounds(), std::vector<std::string>{"sfx_click"});
        EXPECT_TRUE(raised.empty()) << "the event waits for the fade-out";
        LetFadesEnd();
        EXPECT_EQ(raised, std::vector<std::string>{"open main menu"});
        EXPECT_FLOAT_EQ(screen->Holder->alpha(), 0.0f);
        EXPECT_TRUE(IsOpen(screen)) << "start-up closes it, not the press";
    }
}

TEST_F(FlashScreenTest, OnlyTheListenersOfTheMomentOfThePressAreCalled) {
    FlashScreen* screen = flash();
    screen->Apply();
    Listen("too late");
    LetFadesEnd();
    EXPECT_TRUE(raised.empty()) << "nobody listened at the press, so nothing further happens";
    EXPECT_TRUE(IsOpen(screen));
}

TEST_F(FlashScreenTest, TheTesterTogglesWorkOnlyUntilTheirAreaIsRemoved) {
    FlashScreen* first = flash();
    EXPECT_FALSE(first->AreaCheat) << "removed at the end of the frame the screen was created in";
    // A second instance of the open path is created now, so its area is still there until this
    // frame ends.
    auto* screen = Push<FlashScreen>("Menu/FlashScreen");
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen, first);
    GameRemoteConfig* remote = GameRemoteConfig::I();
    ASSERT_TRUE(screen->AreaCheat);

    screen->PackAds();
    screen->EventNoel();
    screen->BattlePass();
    EXPECT_TRUE(remote->ShowIAP_Ads);
    EXPECT_EQ(remote->StatusShowIAP_Ads(), "On");
    EXPECT_TRUE(remote->IsEventNoel);
    EXPECT_TRUE(remote->ShowBattlePass);
    EXPECT_EQ(screen->PackAdsText->text(), "Pack Ads: On");
    EXPECT_EQ(screen->EventNoelText->text(), "Event Noel: On");
    EXPECT_EQ(screen->BattlePassText->text(), "Battle Pass: On");

    h.Tick();
    EXPECT_FALSE(screen->AreaCheat);
    // The flag still flips from on to off with the area gone; the label is the part that needs the
    // area.
    screen->PackAds();
    EXPECT_FALSE(remote->ShowIAP_Ads);
    EXPECT_EQ(remote->StatusShowIAP_Ads(), "Off");
    h.RunFrames(10);  // the delayed label refresh finds no area and does nothing
    EXPECT_FALSE(screen->AreaCheat);
}

}  // namespace
}  // namespace game
