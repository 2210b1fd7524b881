/*
 * Binds the names used by content to the C++ types of the game's services, and hands the analytics
 * hub a function for reading custom rules. All of it happens inside the initialiser of one local
 * static, which is what makes repeated calls harmless.
 */
#include "game/services/RegisterServiceComponents.h"

#include "engine/res/AssetTypeRegistry.h"
#include "engine/res/RegisterComponent.h"
#include "framework/services/analytics/BackendMessaging.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/iap/BillingWrapper.h"
#include "framework/services/promo/BrPromoManager.h"
#include "framework/services/promo/BrPromoPlayer.h"
#include "game/services/AutoTracking.h"
#include "game/services/GameAds.h"
#include "game/services/GameIAP.h"
#include "game/services/GameRemoteConfig.h"
#include "game/services/GameTracking.h"
#include "game/services/IAPPackagesCustom.h"
#include "game/shell/CustomRuleEvent.h"

namespace game {

void RegisterServiceComponents() {
    // The language runs this initialiser once, on the first call, even if several threads arrive
    // together; later calls find the value already set.
    static const bool registered = [] {
        engine::RegisterComponent<GameRemoteConfig>("GameRemoteConfig");
        engine::RegisterComponent<GameIAP, brume::IAPManager>("GameIAP");
        engine::RegisterComponent<brume::BillingWrapper, brume::IAPBaseWrapper>("BillingWrapper");
        engine::RegisterComponent<brume::IAPBaseWrapper>("IAPBaseWrapper");
        // The catalogue is registered as an asset type, not as a component like its neighbours.
        engine::RegisterAssetType<IAPPackagesCustom>("IAPPackagesCustom");
        engine::RegisterComponent<GameAds>("GameAds");
        engine::RegisterComponent<GameTracking>("GameTracking");
        engine::RegisterComponent<AutoTracking>("AutoTracking");
        engine::RegisterComponent<brume::BackendMessaging>("BackendMessaging");
        engine::RegisterComponent<brume::BrPromoManager>("BrPromoManager");
        engine::RegisterComponent<brume::BrPromoPlayer>("BrPromoPlayer");
        brume::TrackingManager::SetCustomRuleReader(&CustomRuleEvent::ReadRules);
        return true;
    }();
    (void)registered;
}

}  // namespace game
