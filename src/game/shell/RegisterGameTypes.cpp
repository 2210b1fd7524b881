/*
 * Runs the framework's registrations first and then the game's, as one flat list of calls that
 * keeps no state itself. The shell's functions in this list guard themselves with a function-local
 * static, so a second pass skips their work.
 */
#include "game/shell/RegisterGameTypes.h"

#include "framework/core/RegisterCoreTypes.h"
#include "framework/ui/RegisterFrameworkUiComponents.h"
#include "framework/ui/RegisterFrameworkWidgets.h"
#include "game/battle/RegisterBattleComponents.h"
#include "game/battle/RegisterFighterComponents.h"
#include "game/data/DataAssetTypes.h"
#include "game/data/RegisterGlobalInfoComponents.h"
#include "game/services/RegisterServiceComponents.h"
#include "game/shell/RegisterShellComponents.h"
#include "game/shell/RegisterShellScreens.h"
#include "game/shell/RegisterStartupComponents.h"
#include "game/skills/RegisterSkillComponents.h"
#include "game/ui/battle/RegisterBattleScreens.h"
#include "game/ui/events/RegisterEventScreens.h"
#include "game/ui/roster/RegisterRosterComponents.h"

namespace game {

void RegisterGameTypes() {
    brume::RegisterCoreTypes();
    brume::RegisterFrameworkUiComponents();
    brume::RegisterFrameworkWidgets();
    RegisterDataAssetTypes();
    RegisterGlobalInfoComponents();
    RegisterShellComponents();
    // RegisterShellScreens calls RegisterFrameworkUiComponents again, so that function is reached
    // twice in one pass and has to tolerate it.
    RegisterShellScreens();
    RegisterStartupComponents();
    RegisterServiceComponents();
    RegisterRosterComponents();
    RegisterEventScreens();
    RegisterBattleComponents();
    RegisterFighterComponents();
    RegisterSkillComponents();
    RegisterBattleScreens();
}

}  // namespace game
