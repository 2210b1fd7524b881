#include "game/services/RegisterServiceComponents.h"

#include "engine/res/RegisterComponent.h"
#include "game/services/GameAds.h"
#include "game/services/GameIAP.h"
#include "game/services/GameRemoteConfig.h"

namespace game {

void RegisterServiceComponents() {
    static const bool registered = [] {
        engine::RegisterComponent<GameRemoteConfig>("GameRemoteConfig");
        engine::RegisterComponent<GameIAP>("GameIAP");
        engine::RegisterComponent<GameAds>("GameAds");
        return true;
    }();
    (void)registered;
}

}  // namespace game
