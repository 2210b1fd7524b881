#include "game/ui/events/RegisterEventScreens.h"

#include "engine/res/RegisterComponent.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/RegisterFrameworkUiComponents.h"
#include "game/ui/events/BattlePassPremiumPopup.h"
#include "game/ui/events/RewardPopup.h"

namespace game {

void RegisterEventScreens() {
    static const bool registered = [] {
        brume::RegisterFrameworkUiComponents();
        engine::RegisterComponent<RewardPopup, brume::BaseUIMenu>("RewardPopup");
        engine::RegisterComponent<BattlePassPremiumPopup, brume::BaseUIMenu>("BattlePassPremiumPopup");
        return true;
    }();
    (void)registered;
}

}  // namespace game
