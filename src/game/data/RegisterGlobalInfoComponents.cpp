#include "game/data/RegisterGlobalInfoComponents.h"

#include "engine/res/RegisterComponent.h"
#include "framework/ui/RegisterFrameworkUiComponents.h"
#include "game/battle/RegisterFighterComponents.h"
#include "game/data/GlobalInfo.h"

namespace game {

void RegisterGlobalInfoComponents() {
    static const bool registered = [] {
        brume::RegisterFrameworkUiComponents();
        // The board carries the battle's touch controls with their skill-button displays.
        RegisterFighterComponents();
        engine::RegisterComponent<GlobalInfo>("GlobalInfo");
        return true;
    }();
    (void)registered;
}

}  // namespace game
