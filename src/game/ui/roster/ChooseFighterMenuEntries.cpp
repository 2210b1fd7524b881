#include <algorithm>
#include <any>
#include <string>

#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/services/GameRemoteConfig.h"
#include "game/ui/roster/ChooseFighterMenu.h"
#include "game/ui/roster/ChooseFighterMenuParts.h"

namespace game {

using menu_parts::PlayClick;
using menu_parts::ShowParent;

// --- Entry buttons ------------------------------------------------------------------------------------

void ChooseFighterMenu::Setting() {
    PlayClick();
    brume::CanvasManager::Push(GlobalInfo::UISettingPopup);
}

void ChooseFighterMenu::RemoveAds() {
    PlayClick();
    brume::CanvasManager::Push(GlobalInfo::UIRemoveAdsPopup, {std::any()});
}

void ChooseFighterMenu::Tournament() {
    PlayClick();
    if (GameData::I()->GetStoryModeProgress() < GlobalInfo::LevelToPlayTournament) {
        brume::CanvasManager::Push(
            GlobalInfo::UIMessagePopup,
            {std::string("Tournament"), GlobalInfo::TournamentContent01(), std::any()});
        return;
    }
    engine::Button* fight = FightButton.get();
    if (fight == nullptr || !fight->gameObject().activeSelf()) {
        brume::CanvasManager::Push(
            GlobalInfo::UIMessagePopup,
            {std::string("Tournament"), std::string("You must unlock this character!"), std::any()});
        return;
    }
    SaveFightP1();
    GlobalInfo::I()->AnimFadePopup(HolderChoosed.get(), true, [this] {
        GameData::I()->SetCurrentGameMode(GameMode::TOURNAMENT);
        brume::CanvasManager::Push(GlobalInfo::UITournamentMenu, {true});
        Pop();
    });
}

void ChooseFighterMenu::UpdateRemoveAds() {
    if (GameRemoteConfig::I()->ShowIAP_Ads) return;
    // Asked without making the advertising service: it is the game scene's, set up at start.
    const brume::AdsManager* ads = GameAds::Find();
    ShowParent(RemoveAdsButton, ads == nullptr || !ads->IsAdsRemoved());
}

void ChooseFighterMenu::UpdateDailyTask() {
    const auto& claimed = DailyRewardManager::I()->StatusClaimTask();
    const bool allClaimed =
        !claimed.empty() && std::all_of(claimed.begin(), claimed.end(), [](bool c) { return c; });
    ShowParent(DailyTaskButton, !allClaimed);
}

}  // namespace game
