#include "game/data/RegisterGlobalInfoComponents.h"

#include "engine/res/RegisterComponent.h"
#include "framework/ui/RegisterFrameworkUiComponents.h"
#include "game/data/GlobalInfo.h"

namespace game {

void RegisterGlobalInfoComponents() {
    static const bool registered = [] {
        brume::RegisterFrameworkUiComponents();
        engine::RegisterComponent<GlobalInfo>("GlobalInfo");
        return true;
    }();
    (void)registered;
}

}  // namespace game
