/*
 * Ties each shell screen's name to its class and to the framework base it extends, once per
 * process through a function-local static.
 */
#include "game/shell/RegisterShellScreens.h"

#include "engine/res/RegisterComponent.h"
#include "framework/ui/BaseUIComp.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/RegisterFrameworkUiComponents.h"
#include "game/shell/FlashScreen.h"
#include "game/shell/HelpPopup.h"
#include "game/shell/MessagePopup.h"
#include "game/shell/SettingPopup.h"
#include "game/shell/TestMenu.h"
#include "game/shell/TopBar.h"

namespace game {

void RegisterShellScreens() {
    static const bool registered = [] {
        // Called here so that the framework's UI components are registered before the classes
        // below, which name BaseUIMenu or BaseUIComp as their base, even if this function runs on
        // its own.
        brume::RegisterFrameworkUiComponents();
        engine::RegisterComponent<FlashScreen, brume::BaseUIMenu>("FlashScreen");
        engine::RegisterComponent<MessagePopup, brume::BaseUIMenu>("MessagePopup");
        engine::RegisterComponent<HelpPopup, brume::BaseUIMenu>("HelpPopup");
        engine::RegisterComponent<SettingPopup, brume::BaseUIMenu>("SettingPopup");
        engine::RegisterComponent<TestMenu, brume::BaseUIMenu>("TestMenu");
        engine::RegisterComponent<TopBar, brume::BaseUIComp>("TopBar");
        return true;
    }();
    (void)registered;
}

}  // namespace game
