#include "game/ui/events/RegisterEventScreens.h"

#include "engine/res/RegisterComponent.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/RegisterFrameworkUiComponents.h"
#include "game/ui/events/BattlePassPremiumPopup.h"
#include "game/ui/events/DailyRewardItem.h"
#include "game/ui/events/DailyRewardPopup.h"
#include "game/ui/events/DailyRewardRowItem.h"
#include "game/ui/events/PassRewardItem.h"
#include "game/ui/events/RandomRewardItem.h"
#include "game/ui/events/RewardBoxPopup.h"
#include "game/ui/events/RewardItems.h"
#include "game/ui/events/RewardPopup.h"
#include "game/ui/events/ShakeDice.h"
#include "game/ui/events/TournamentMenu.h"

namespace game {

void RegisterEventScreens() {
    static const bool registered = [] {
        brume::RegisterFrameworkUiComponents();
        engine::RegisterComponent<RewardPopup, brume::BaseUIMenu>("RewardPopup");
        engine::RegisterComponent<RewardBoxPopup, brume::BaseUIMenu>("RewardBoxPopup");
        engine::RegisterComponent<RewardItems, brume::BaseUIComp>("RewardItems");
        engine::RegisterComponent<RandomRewardItem, brume::BaseUIComp>("RandomRewardItem");
        engine::RegisterComponent<PassRewardItem, brume::BaseUIComp>("PassRewardItem");
        engine::RegisterComponent<TournamentMenu, brume::BaseUIMenu>("TournamentMenu");
        engine::RegisterComponent<BattlePassPremiumPopup, brume::BaseUIMenu>("BattlePassPremiumPopup");
        engine::RegisterComponent<ShakeDice, brume::BaseUIComp>("ShakeDice");
        engine::RegisterComponent<DailyRewardPopup, brume::BaseUIMenu>("DailyRewardPopup");
        engine::RegisterComponent<DailyRewardRowItem, brume::BaseUIComp>("DailyRewardRowItem");
        engine::RegisterComponent<DailyRewardItem, brume::BaseUIComp>("DailyRewardItem");
        return true;
    }();
    (void)registered;
}

}  // namespace game
