#include "game/battle/RegisterBattleComponents.h"

#include "engine/res/RegisterComponent.h"
#include "framework/ui/BaseUIComp.h"
#include "framework/ui/RegisterFrameworkUiComponents.h"
#include "game/battle/BattleManager.h"
#include "game/battle/InputButtonRigBase.h"

namespace game {

void RegisterBattleComponents() {
    static const bool registered = [] {
        brume::RegisterFrameworkUiComponents();
        engine::RegisterComponent<BattleManager>("BattleManager");
        engine::RegisterComponent<InputButtonRigBase, brume::BaseUIComp>("InputButtonRigBase");
        return true;
    }();
    (void)registered;
}

}  // namespace game
