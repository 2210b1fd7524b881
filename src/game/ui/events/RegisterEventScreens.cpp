/*
 * Registers the components of the event screens with the engine, each under a string equal to its
 * class name and together with a base class, brume::BaseUIMenu or brume::BaseUIComp. The whole
 * list runs inside the initializer of a function-local static, so the first call does the work and
 * later calls find it done. A new component belongs inside that lambda, or it would be registered
 * again on every call.
 */
#include "game/ui/events/RegisterEventScreens.h"

#include "engine/res/RegisterComponent.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/RegisterFrameworkUiComponents.h"
#include "game/ui/events/BattlePassItem.h"
#include "game/ui/events/BattlePassMenu.h"
#include "game/ui/events/BattlePassPremiumPopup.h"
#include "game/ui/events/DailyTaskItem.h"
#include "game/ui/events/DailyTaskPopup.h"
#include "game/ui/events/DiceEventCells.h"
#include "game/ui/events/DiceEventMenu.h"
#include "game/ui/events/InfoRewardProgress.h"
#include "game/ui/events/NotifyBadges.h"
#include "game/ui/events/PassRewardItem.h"
#include "game/ui/events/RandomFreeAdsPopup.h"
#include "game/ui/events/RandomItems.h"
#include "game/ui/events/RandomRewardItem.h"
#include "game/ui/events/RewardBoxPopup.h"
#include "game/ui/events/RewardItems.h"
#include "game/ui/events/RewardPopup.h"
#include "game/ui/events/ShakeDice.h"
#include "game/ui/events/TournamentBoardSide.h"
#include "game/ui/events/TournamentFighterItem.h"
#include "game/ui/events/TournamentMenu.h"

namespace game {

void RegisterEventScreens() {
    // C++ runs this initializer once, and a concurrent first caller waits for it to finish. If it
    // throws, the static stays uninitialized and the next call runs the list again from the top.
    static const bool registered = [] {
        // The framework's own components go in before the classes here that build on its bases.
        brume::RegisterFrameworkUiComponents();
        // Templates refer to the string, not to the C++ type, so renaming a class must leave its
        // string alone or change the templates with it.
        engine::RegisterComponent<RewardPopup, brume::BaseUIMenu>("RewardPopup");
        engine::RegisterComponent<RewardBoxPopup, brume::BaseUIMenu>("RewardBoxPopup");
        engine::RegisterComponent<RewardItems, brume::BaseUIComp>("RewardItems");
        // Its direct parent is RewardItems, yet it is registered with the same framework base as
        // that parent.
        engine::RegisterComponent<RandomRewardItem, brume::BaseUIComp>("RandomRewardItem");
        engine::RegisterComponent<PassRewardItem, brume::BaseUIComp>("PassRewardItem");
        engine::RegisterComponent<TournamentMenu, brume::BaseUIMenu>("TournamentMenu");
        engine::RegisterComponent<TournamentBoardSide, brume::BaseUIComp>("TournamentBoardSide");
        engine::RegisterComponent<TournamentMatchItem, brume::BaseUIComp>("TournamentMatchItem");
        engine::RegisterComponent<TournamentFighterItem, brume::BaseUIComp>("TournamentFighterItem");
        engine::RegisterComponent<BattlePassPremiumPopup, brume::BaseUIMenu>("BattlePassPremiumPopup");
        engine::RegisterComponent<ShakeDice, brume::BaseUIComp>("ShakeDice");
        engine::RegisterComponent<DiceEventMenu, brume::BaseUIMenu>("DiceEventMenu");
        engine::RegisterComponent<RowDiceRewardItem, brume::BaseUIComp>("RowDiceRewardItem");
        engine::RegisterComponent<DiceRewardItem, brume::BaseUIComp>("DiceRewardItem");
        engine::RegisterComponent<InfoRewardProgress, brume::BaseUIComp>("InfoRewardProgress");
        engine::RegisterComponent<RandomFreeAdsPopup, brume::BaseUIMenu>("RandomFreeAdsPopup");
        engine::RegisterComponent<RandomItems, brume::BaseUIComp>("RandomItems");
        engine::RegisterComponent<BattlePassMenu, brume::BaseUIMenu>("BattlePassMenu");
        engine::RegisterComponent<BattlePassItem, brume::BaseUIComp>("BattlePassItem");
        engine::RegisterComponent<DailyTaskPopup, brume::BaseUIMenu>("DailyTaskPopup");
        engine::RegisterComponent<DailyTaskItem, brume::BaseUIComp>("DailyTaskItem");
        engine::RegisterComponent<NotifyBattlePass, brume::BaseUIComp>("NotifyBattlePass");
        engine::RegisterComponent<NotifyDailyReward, brume::BaseUIComp>("NotifyDailyReward");
        engine::RegisterComponent<NotifyDailyTask, brume::BaseUIComp>("NotifyDailyTask");
        engine::RegisterComponent<NotifyDiceEvent, brume::BaseUIComp>("NotifyDiceEvent");
        engine::RegisterComponent<NotifySkin, brume::BaseUIComp>("NotifySkin");
        engine::RegisterComponent<NotifyTournament, brume::BaseUIComp>("NotifyTournament");
        // The value carries no meaning; it only gives the static something to hold.
        return true;
    }();
    (void)registered;
}

}  // namespace game
