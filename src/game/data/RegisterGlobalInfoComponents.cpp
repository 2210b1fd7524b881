#include "game/data/RegisterGlobalInfoComponents.h"

#include "engine/res/RegisterComponent.h"
#include "framework/ui/RegisterFrameworkUiComponents.h"
#include "game/battle/BattleManager.h"
#include "game/battle/InputButtonRigBase.h"
#include "game/data/GlobalInfo.h"
#include "game/ui/battle/LosePopup.h"
#include "game/ui/battle/WinPopup.h"
#include "game/ui/events/BattlePassPremiumPopup.h"
#include "game/ui/events/RewardPopup.h"
#include "game/ui/roster/IAPPackPopup.h"
#include "game/ui/roster/RemoveAdsLimitPopup.h"
#include "game/ui/roster/RemoveAdsPopup.h"

namespace game {

void RegisterGlobalInfoComponents() {
    static const bool registered = [] {
        brume::RegisterFrameworkUiComponents();
        engine::RegisterComponent<GlobalInfo>("GlobalInfo");
        engine::RegisterComponent<BattleManager>("BattleManager");
        engine::RegisterComponent<InputButtonRigBase, brume::BaseUIComp>("InputButtonRigBase");
        engine::RegisterComponent<RewardPopup, brume::BaseUIMenu>("RewardPopup");
        engine::RegisterComponent<BattlePassPremiumPopup, brume::BaseUIMenu>("BattlePassPremiumPopup");
        engine::RegisterComponent<RemoveAdsPopup, brume::BaseUIMenu>("RemoveAdsPopup");
        engine::RegisterComponent<RemoveAdsLimitPopup, brume::BaseUIMenu>("RemoveAdsLimitPopup");
        engine::RegisterComponent<IAPPackPopup, brume::BaseUIMenu>("IAPPackPopup");
        engine::RegisterComponent<WinPopup, brume::BaseUIMenu>("WinPopup");
        engine::RegisterComponent<LosePopup, brume::BaseUIMenu>("LosePopup");
        return true;
    }();
    (void)registered;
}

}  // namespace game
