// The main menu's entry buttons, the entries shown or hidden from the profile, and the popup chain
// that runs at every refresh.

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "engine/io/Log.h"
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

namespace {

void PushMessage(std::string text) {
    brume::CanvasManager::Push(GlobalInfo::UIMessagePopup,
                               {std::string("Tournament"), std::move(text), std::any()});
}

}  // namespace

// --- The popup chain ----------------------------------------------------------------------------------

// The login calendar (once per run, after the first match, while today is unclaimed), then the
// remove-ads offer, the full-energy step and the pack offer. A popup that opens ends the chain; the
// calendar's own continuation runs the rest when it closes.
void ChooseFighterMenu::RunOfferChain() {
    const bool adsPackMode = GameRemoteConfig::I()->ShowIAP_Ads;
    const bool calendarDue = mIsShowPopupDailyReward && GameData::I()->GetMatchCount() > 0 &&
                             !DailyRewardManager::I()->IsClaimedToday();
    if (!calendarDue) {
        OfferRemoveAds(adsPackMode);
        return;
    }
    mIsShowPopupDailyReward = false;
    DailyReward([this, adsPackMode] { OfferRemoveAds(adsPackMode); });
}

void ChooseFighterMenu::OfferRemoveAds(bool adsPackMode) {
    const auto next = [this] { GlobalInfo::CheckShowFullMP(mCounterVisit, [this] { OfferPack(); }); };
    if (adsPackMode) {
        GlobalInfo::CheckRemoveAdsLimit(mCounterVisitForRemoveAds, next);
    } else {
        GlobalInfo::CheckRemoveAds(next);
    }
}

// Runs the pack step; the visit counts only once the story is past the pack offer's level.
void ChooseFighterMenu::OfferPack() {
    GlobalInfo::CheckShowIAPPack(mCounterVisitPack, {});
    if (GameData::I()->GetStoryModeProgress() >= GlobalInfo::LevelToShowIAP) ++mCounterVisitPack;
}

// --- Entry buttons ------------------------------------------------------------------------------------

void ChooseFighterMenu::Setting() {
    PlayClick();
    brume::CanvasManager::Push(GlobalInfo::UISettingPopup);
}

void ChooseFighterMenu::Skin() {
    PlayClick();
    if (currentFighter == nullptr) {
        engine::Log::Warning("ChooseFighterMenu: no fighter on display for the skin screen");
        return;
    }
    GlobalInfo::I()->AnimFadePopup(HolderChoosed.get(), true, [this, row = currentFighter->GetConfig()] {
        SaveFightP1();
        brume::CanvasManager::Push(GlobalInfo::UISkinMenu,
                                   {row, std::string(GlobalInfo::UIChooseFighterMenu)});
        Pop();
    });
}

void ChooseFighterMenu::Shop() {
    PlayClick();
    GlobalInfo::I()->AnimFadePopup(HolderChoosed.get(), true, [this] {
        brume::CanvasManager::Push(GlobalInfo::UIShopMenu);
        Pop();
    });
}

void ChooseFighterMenu::Tournament() {
    PlayClick();
    if (GameData::I()->GetStoryModeProgress() < GlobalInfo::LevelToPlayTournament) {
        PushMessage(GlobalInfo::TournamentContent01());
        return;
    }
    engine::Button* fight = FightButton.get();
    if (fight == nullptr || !fight->gameObject().activeSelf()) {
        PushMessage("You must unlock this character!");
        return;
    }
    SaveFightP1();
    GlobalInfo::I()->AnimFadePopup(HolderChoosed.get(), true, [this] {
        GameData::I()->SetCurrentGameMode(GameMode::TOURNAMENT);
        brume::CanvasManager::Push(GlobalInfo::UITournamentMenu, {true});
        Pop();
    });
}

void ChooseFighterMenu::RemoveAds() {
    PlayClick();
    brume::CanvasManager::Push(GlobalInfo::UIRemoveAdsPopup, {std::any()});
}

void ChooseFighterMenu::DailyTask() {
    PlayClick();
    brume::CanvasManager::Push(GlobalInfo::UIDailyTaskPopup);
}

void ChooseFighterMenu::Fusion() {
    PlayClick();
    GlobalInfo::I()->AnimFadePopup(HolderChoosed.get(), true, [this] {
        brume::CanvasManager::Push(GlobalInfo::UIFusionMenu);
        Pop();
    });
}

void ChooseFighterMenu::BattlePass() {
    PlayClick();
    GlobalInfo::I()->AnimFadePopup(HolderChoosed.get(), true, [this] {
        brume::CanvasManager::Push(GlobalInfo::UIBattlePassMenu);
        Pop();
    });
}

void ChooseFighterMenu::DailyReward(std::function<void()> action) {
    PlayClick();
    brume::CanvasManager::Push(GlobalInfo::UIDailyRewardPopup, {std::move(action)});
}

void ChooseFighterMenu::DiceEvent() {
    PlayClick();
    GlobalInfo::I()->AnimFadePopup(HolderChoosed.get(), true, [this] {
        brume::CanvasManager::Push(GlobalInfo::UIDiceEventMenu);
        Pop();
    });
}

// --- Entries shown from the profile -------------------------------------------------------------------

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
