#include "game/ui/roster/RegisterRosterComponents.h"

#include "engine/res/RegisterComponent.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/ButtonEventRotateObj.h"
#include "game/ui/roster/ChangeFighterItem.h"
#include "game/ui/roster/ChooseFighterMenu.h"
#include "game/ui/roster/FighterElementItem.h"
#include "game/ui/roster/IAPPackPopup.h"
#include "game/ui/roster/RemoveAdsLimitPopup.h"
#include "game/ui/roster/RemoveAdsPopup.h"
#include "game/ui/roster/RewardFighterItem.h"
#include "game/ui/roster/UnlockAdsFighterPopup.h"

namespace game {

void RegisterRosterComponents() {
    static const bool registered = [] {
        engine::RegisterComponent<ChangeFighterItem>("ChangeFighterItem");
        engine::RegisterComponent<FighterElementItem>("FighterElementItem");
        engine::RegisterComponent<ChooseFighterMenu, brume::BaseUIMenu>("ChooseFighterMenu");
        engine::RegisterComponent<RemoveAdsPopup, brume::BaseUIMenu>("RemoveAdsPopup");
        engine::RegisterComponent<RemoveAdsLimitPopup, brume::BaseUIMenu>("RemoveAdsLimitPopup");
        engine::RegisterComponent<IAPPackPopup, brume::BaseUIMenu>("IAPPackPopup");
        engine::RegisterComponent<UnlockAdsFighterPopup, brume::BaseUIMenu>("UnlockAdsFighterPopup");
        engine::RegisterComponent<RewardFighterItem, brume::BaseUIComp>("RewardFighterItem");
        brume::ButtonEventRotateObj::SetPreviewLookup([](bool isFighterP1) -> engine::Component* {
            return (isFighterP1 ? ChooseFighterMenu::FighterAnimP1 : ChooseFighterMenu::FighterAnimP2).get();
        });
        return true;
    }();
    (void)registered;
}

}  // namespace game
