#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "game/shell/FlashScreen.h"
#include "game/shell/HelpPopup.h"
#include "game/shell/MessagePopup.h"
#include "game/shell/SettingPopup.h"
#include "game/shell/ShellScreensWorld.h"
#include "game/shell/TestMenu.h"
#include "game/shell/TopBar.h"

namespace game {
namespace {

// The shipped templates load strictly and bind every part their code reaches: a reference the
// loader cannot resolve fails the load, and one left out would be skipped silently at run time.
class ShellScreenTemplatesContent : public shell_testing::ShellScreensWorld {};

TEST_F(ShellScreenTemplatesContent, EveryTemplateLoadsStrictly) {
    for (const char* path : {"UI/Menu/FlashScreen", "UI/Menu/TestMenu", "UI/Popup/MessagePopup",
                             "UI/Popup/HelpPopup", "UI/Popup/SettingPopup", "UI/Widgets/TopBar"}) {
        const engine::LoadResult loaded = engine::Resources::TryLoad(path);
        EXPECT_NE(loaded.asset, nullptr) << path << ": " << loaded.error;
    }
}

TEST_F(ShellScreenTemplatesContent, EveryScreenIsOnItsLayerWithEveryPartBound) {
    auto* flash = dynamic_cast<FlashScreen*>(brume::CanvasManager::GetMenu("Menu/FlashScreen"));
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->UILayer(), brume::eUILayer::Menu);
    EXPECT_TRUE(flash->Holder && flash->ApplyButton);

    // The tester areas are gone once the frame of creation ends, so their parts are checked on a
    // second flash screen and a settings popup within that frame.
    auto* fresh = Push<FlashScreen>("Menu/FlashScreen");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->AreaCheat && fresh->PackAdsButton && fresh->PackAdsText && fresh->EventNoelButton &&
                fresh->EventNoelText && fresh->BattlePassButton && fresh->BattlePassText);

    auto* settings = Push<SettingPopup>("Popup/SettingPopup");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->UILayer(), brume::eUILayer::Popup);
    EXPECT_TRUE(settings->Holder && settings->ScrollbarMusic && settings->ScrollbarSound &&
                settings->ScrollbarHaptic && settings->HapticButton && settings->CloseButton &&
                settings->AreaEventNoel && settings->AreaCheat && settings->UnlockAllFighterButton &&
                settings->Add1000AllMoneyButton);

    auto* message =
        Push<MessagePopup>("Popup/MessagePopup", {std::string("T"), std::string("C"), std::any()});
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->UILayer(), brume::eUILayer::Popup);
    EXPECT_TRUE(message->Holder && message->CloseButton && message->NoButton && message->YesButton &&
                message->TitleText && message->ContentText && message->AreaEventNoel);

    auto* help = Push<HelpPopup>("Popup/HelpPopup");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->UILayer(), brume::eUILayer::Popup);
    EXPECT_TRUE(help->BackButton && help->AreaEventNoel);

    auto* tester = Push<TestMenu>("Menu/TestMenu");
    ASSERT_NE(tester, nullptr);
    EXPECT_EQ(tester->UILayer(), brume::eUILayer::Menu);
    EXPECT_TRUE(tester->CharHolder && tester->FighterPrefab && tester->FightButton);

    auto bar = engine::Resources::Load<engine::Template>("UI/Widgets/TopBar");
    ASSERT_NE(bar, nullptr);
    auto* topBar = engine::Instantiate(bar.get(), &tester->gameObject())->GetComponent<TopBar>();
    ASSERT_NE(topBar, nullptr);
    EXPECT_TRUE(topBar->SoftCurrencyIcon && topBar->SoftCurrencyText && topBar->PlusButton);
}

}  // namespace
}  // namespace game
