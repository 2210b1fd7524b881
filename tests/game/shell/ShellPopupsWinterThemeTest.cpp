/*
 * Switches the remote winter flag around the creation and the reuse of three popups, and checks
 * that their decoration follows the flag at creation and ignores later changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/services/GameRemoteConfig.h"
#include "game/shell/HelpPopup.h"
#include "game/shell/MessagePopup.h"
#include "game/shell/SettingPopup.h"
#include "game/shell/ShellScreensWorld.h"

namespace game {
namespace {

class ShellPopupsWinterThemeTest : public shell_testing::ShellScreensWorld {
protected:
    // The field is reached through the concrete class, so the popup is cast to the three types in
    // turn; another screen gives null.
    engine::SceneObject* DecorationOf(brume::BaseUIMenu* popup) {
        if (auto* p = dynamic_cast<MessagePopup*>(popup)) return p->AreaEventNoel.get();
        if (auto* p = dynamic_cast<HelpPopup*>(popup)) return p->AreaEventNoel.get();
        if (auto* p = dynamic_cast<SettingPopup*>(popup)) return p->AreaEventNoel.get();
        return nullptr;
    }
};

TEST_F(ShellPopupsWinterThemeTest, EachPopupShowsItsDecorationByTheThemeAtItsCreationOnly) {
    for (const char* path : {"Popup/MessagePopup", "Popup/HelpPopup", "Popup/SettingPopup"}) {
        SCOPED_TRACE(path);
        // Set before the push, because the popup reads the flag while it is created, and again in
        // each round because the last one left it false.
        GameRemoteConfig::I()->IsEventNoel = true;
        brume::BaseUIMenu* popup = brume::CanvasManager::Push(path);
        ASSERT_NE(popup, nullptr);
        engine::SceneObject* decoration = DecorationOf(popup);
        ASSERT_NE(decoration, nullptr);
        EXPECT_TRUE(decoration->activeSelf());

        popup->Pop();
        GameRemoteConfig::I()->IsEventNoel = false;
        ASSERT_EQ(brume::CanvasManager::Push(path), popup);
        EXPECT_TRUE(decoration->activeSelf()) << "the reused popup keeps what it showed when created";
        popup->Pop();
    }
}

}  // namespace
}  // namespace game
