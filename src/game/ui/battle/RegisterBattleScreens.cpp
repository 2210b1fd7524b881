/*
 * Ties the battle UI's component classes to the names they are registered under, each with its
 * base class. The work sits in the initializer of a function-local static, so repeated calls are
 * harmless.
 */
#include "game/ui/battle/RegisterBattleScreens.h"

#include "engine/res/RegisterComponent.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/RegisterFrameworkUiComponents.h"
#include "game/ui/battle/BannerAnim.h"
#include "game/ui/battle/BattleBoostPopup.h"
#include "game/ui/battle/BattleInfo.h"
#include "game/ui/battle/BattleMenu.h"
#include "game/ui/battle/DoneTutorialBattlePopup.h"
#include "game/ui/battle/LosePopup.h"
#include "game/ui/battle/PausePopup.h"
#include "game/ui/battle/PreBattle.h"
#include "game/ui/battle/TutorialBattleMenu.h"
#include "game/ui/battle/WinPopup.h"

namespace game {

void RegisterBattleScreens() {
    // C++ runs this initializer at the first call and makes other threads wait for it; later calls
    // skip it.
    static const bool registered = [] {
        brume::RegisterFrameworkUiComponents();
        // The second type is the class's base, BaseUIComp for widgets and BaseUIMenu for screens.
        // Each string repeats the class name letter for letter, so a rename has to change both.
        engine::RegisterComponent<BattleInfo, brume::BaseUIComp>("BattleInfo");
        engine::RegisterComponent<BannerAnim, brume::BaseUIComp>("BannerAnim");
        engine::RegisterComponent<BattleMenu, brume::BaseUIMenu>("BattleMenu");
        engine::RegisterComponent<PreBattle, brume::BaseUIMenu>("PreBattle");
        engine::RegisterComponent<TutorialBattleMenu, brume::BaseUIMenu>("TutorialBattleMenu");
        engine::RegisterComponent<PausePopup, brume::BaseUIMenu>("PausePopup");
        engine::RegisterComponent<WinPopup, brume::BaseUIMenu>("WinPopup");
        engine::RegisterComponent<LosePopup, brume::BaseUIMenu>("LosePopup");
        engine::RegisterComponent<DoneTutorialBattlePopup, brume::BaseUIMenu>("DoneTutorialBattlePopup");
        engine::RegisterComponent<RewardDamgePopup, brume::BaseUIMenu>("RewardDamgePopup");
        engine::RegisterComponent<RewardFullEnergyPopup, brume::BaseUIMenu>("RewardFullEnergyPopup");
        return true;
    }();
    (void)registered;
}

}  // namespace game
