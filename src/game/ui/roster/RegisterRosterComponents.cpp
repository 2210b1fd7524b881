/*
 * Makes the roster's menus, popups, cards and previews known to the engine by name, so that they
 * can be found by those strings. One call registers them all, adds a named method for the booster
 * popup's opener and installs the lookup that finds the fighter previews. Later calls do nothing.
 */
#include "game/ui/roster/RegisterRosterComponents.h"

#include "engine/res/RegisterComponent.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/ButtonEventRotateObj.h"
#include "game/ui/roster/BoosterItem.h"
#include "game/ui/roster/BoosterPopup.h"
#include "game/ui/roster/ChangeFighterItem.h"
#include "game/ui/roster/ChooseFighterMenu.h"
#include "game/ui/roster/FighterElementItem.h"
#include "game/ui/roster/FighterFusionItem.h"
#include "game/ui/roster/FighterItems.h"
#include "game/ui/roster/FusionMenu.h"
#include "game/ui/roster/IAPPackItem.h"
#include "game/ui/roster/IAPPackPopup.h"
#include "game/ui/roster/MiniMapManager.h"
#include "game/ui/roster/NotCoinPopup.h"
#include "game/ui/roster/PassedItem.h"
#include "game/ui/roster/RemoveAdsLimitPopup.h"
#include "game/ui/roster/RemoveAdsPopup.h"
#include "game/ui/roster/RewardFighterItem.h"
#include "game/ui/roster/ShopCameraHolder.h"
#include "game/ui/roster/ShopFighterItem.h"
#include "game/ui/roster/ShopGoldItem.h"
#include "game/ui/roster/ShopMenu.h"
#include "game/ui/roster/ShopPackContentItem.h"
#include "game/ui/roster/SkinMenu.h"
#include "game/ui/roster/StatFighterItems.h"
#include "game/ui/roster/UnlockAdsFighterPopup.h"

namespace game {

void RegisterRosterComponents() {
    // The initializer of a function-local static runs once, on the first call, even if several
    // threads arrive together. Nothing is registered before that call, so it has to come ahead of
    // any use of these names.
    static const bool registered = [] {
        engine::RegisterComponent<ChangeFighterItem>("ChangeFighterItem");
        engine::RegisterComponent<FighterElementItem>("FighterElementItem");
        // The second template argument names the base class. For IAPPackPopup and NotCoinPopup it
        // is the same brume::BaseUIMenu that their reflection derives from, so the two must be
        // changed together.
        engine::RegisterComponent<ChooseFighterMenu, brume::BaseUIMenu>("ChooseFighterMenu");
        engine::RegisterComponent<FighterItems>("FighterItems");
        engine::RegisterComponent<StatFighterItems>("StatFighterItems");
        engine::RegisterComponent<MiniMapManager>("MiniMapManager");
        engine::RegisterComponent<PassedItem>("PassedItem");
        engine::RegisterComponent<BoosterPopup, brume::BaseUIMenu>("BoosterPopup");
        engine::RegisterComponent<BoosterItem, brume::BaseUIComp>("BoosterItem");
        // Ties the name held in BoosterPopup::kOpenerFight to ChooseFighterMenu::OnFight. Sharing
        // the constant keeps the popup and this entry on one spelling.
        engine::ComponentRegistry::Instance().AddMethod<ChooseFighterMenu>(BoosterPopup::kOpenerFight,
                                                                           &ChooseFighterMenu::OnFight);
        engine::RegisterComponent<RemoveAdsPopup, brume::BaseUIMenu>("RemoveAdsPopup");
        engine::RegisterComponent<RemoveAdsLimitPopup, brume::BaseUIMenu>("RemoveAdsLimitPopup");
        engine::RegisterComponent<IAPPackPopup, brume::BaseUIMenu>("IAPPackPopup");
        engine::RegisterComponent<NotCoinPopup, brume::BaseUIMenu>("NotCoinPopup");
        engine::RegisterComponent<UnlockAdsFighterPopup, brume::BaseUIMenu>("UnlockAdsFighterPopup");
        engine::RegisterComponent<RewardFighterItem, brume::BaseUIComp>("RewardFighterItem");
        engine::RegisterComponent<SkinMenu, brume::BaseUIMenu>("SkinMenu");
        engine::RegisterComponent<FusionMenu, brume::BaseUIMenu>("FusionMenu");
        engine::RegisterComponent<FighterFusionItem, brume::BaseUIComp>("FighterFusionItem");
        // The shop, its cards and previews, and the special pack popup's areas.
        engine::RegisterComponent<ShopMenu, brume::BaseUIMenu>("ShopMenu");
        engine::RegisterComponent<ShopGoldItem, brume::BaseUIComp>("ShopGoldItem");
        engine::RegisterComponent<ShopPackContentItem, brume::BaseUIComp>("ShopPackContentItem");
        engine::RegisterComponent<ShopFighterItem, brume::BaseUIComp>("ShopFighterItem");
        engine::RegisterComponent<ShopCameraHolder>("ShopCameraHolder");
        engine::RegisterComponent<IAPPackItem, brume::BaseUIComp>("IAPPackItem");
        // The lambda captures nothing and reads the static previews at each call, so it follows
        // whichever previews are current and gives null when there is none. The stated return type
        // converts the preview pointer to engine::Component.
        brume::ButtonEventRotateObj::SetPreviewLookup([](bool isFighterP1) -> engine::Component* {
            return (isFighterP1 ? ChooseFighterMenu::FighterAnimP1 : ChooseFighterMenu::FighterAnimP2).get();
        });
        // The value only gives the static something to hold; the cast to void below keeps the
        // unused variable from raising a warning.
        return true;
    }();
    (void)registered;
}

}  // namespace game
