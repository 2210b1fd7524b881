#include "game/ui/battle/RegisterBattleScreens.h"

#include "engine/res/RegisterComponent.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/RegisterFrameworkUiComponents.h"
#include "game/ui/battle/BattleMenu.h"
#include "game/ui/battle/LosePopup.h"
#include "game/ui/battle/WinPopup.h"

namespace game {

void RegisterBattleScreens() {
    static const bool registered = [] {
        brume::RegisterFrameworkUiComponents();
        engine::RegisterComponent<BattleMenu, brume::BaseUIMenu>("BattleMenu");
        engine::RegisterComponent<WinPopup, brume::BaseUIMenu>("WinPopup");
        engine::RegisterComponent<LosePopup, brume::BaseUIMenu>("LosePopup");
        return true;
    }();
    (void)registered;
}

}  // namespace game
