/*
 * Registers the battle scene's components under the names that content uses for them. The work
 * sits in the initialiser of a function-local static, which C++ runs once, even if several threads
 * arrive together.
 */
#include "game/battle/RegisterBattleComponents.h"

#include "engine/res/RegisterComponent.h"
#include "framework/ui/BaseUIComp.h"
#include "framework/ui/RegisterFrameworkUiComponents.h"
#include "game/battle/BattleCamera.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CameraShake.h"
#include "game/battle/InputButtonRigBase.h"
#include "game/battle/MapFogSetting.h"
#include "game/battle/MapInfo.h"

namespace game {

void RegisterBattleComponents() {
    static const bool registered = [] {
        // The framework's UI components go first, since MapInfo and InputButtonRigBase below name
        // the framework's BaseUIComp as their base.
        brume::RegisterFrameworkUiComponents();
        engine::RegisterComponent<BattleManager>("BattleManager");
        engine::RegisterComponent<MapInfo, brume::BaseUIComp>("MapInfo");
        engine::RegisterComponent<MapFogSetting>("MapFogSetting");
        engine::RegisterComponent<BattleCamera>("BattleCamera");
        engine::RegisterComponent<CameraShake>("CameraShake");
        engine::RegisterComponent<InputButtonRigBase, brume::BaseUIComp>("InputButtonRigBase");
        // The value carries no result; it only gives the static something to hold, so that the
        // lambda runs as its initialiser.
        return true;
    }();
    (void)registered;
}

}  // namespace game
