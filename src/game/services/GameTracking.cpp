#include "game/services/GameTracking.h"

#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/GameManager.h"

namespace game {

void GameTracking::Send(const std::string& eventName, const engine::VariantMap& parameters) {
    brume::TrackingManager::I()->TrackEvent(eventName, parameters);
}

void GameTracking::TrackUpgradeDetail(std::int32_t hero_id, std::int32_t level, std::int32_t gold) {
    engine::VariantMap parameters;
    parameters.Set("id", hero_id);
    parameters.Set("level", level);
    parameters.Set("Gold_spend", gold);
    Send("HEROES_UPGRADE_DETAIL", parameters);
    TrackUpgrade(1);
}

void GameTracking::TrackUpgrade(std::int32_t status) {
    engine::VariantMap parameters;
    parameters.Set("value", status);
    Send(EVENT_UPGRADE, parameters);
}

void GameTracking::TrackUnlockHeroDetail(std::int32_t hero_id, FighterUnlockReason reason) {
    engine::VariantMap parameters;
    parameters.Set("id", hero_id);
    parameters.Set("type", ToString(reason));
    Send("UNLOCK_HEROES_DETAIL", parameters);
    TrackUnlockHero(1);
}

void GameTracking::TrackUnlockHero(std::int32_t status) {
    engine::VariantMap parameters;
    parameters.Set("value", status);
    Send(EVENT_UNLOCK_HERO, parameters);
}

void GameTracking::TrackUnlockSkin(std::int32_t id, std::int32_t skin_id, bool skin_mask, const std::string& reason) {
    const ConfigFighterRecord* row =
        ConfigDataManager::configFighter ? ConfigDataManager::configFighter->GetRecord(id) : nullptr;
    if (row == nullptr || skin_id < 0) return;
    const auto index = static_cast<std::size_t>(skin_id);
    if (skin_mask) {
        if (index >= row->skinMaskItems.size()) return;
        TrackUnlockSkin(id, row->skinMaskItems[index].NameSkinMask, reason);
        return;
    }
    if (index == 0 || index + 1 >= row->skinItems.size()) return;
    TrackUnlockSkin(id, row->skinItems[index].NameSkin, reason);
}

void GameTracking::TrackUnlockSkin(std::int32_t id, const std::string& skin_name, const std::string& reason) {
    engine::VariantMap parameters;
    parameters.Set("heroes", id);
    parameters.Set("skin", skin_name);
    parameters.Set("unlock", reason);
    // Which event, if any, carries these is still to be decided; nothing is sent.
    (void)parameters;
}

void GameTracking::TrackEnd(const std::string& result) {
    const GameData* profile = GameData::I();
    engine::VariantMap parameters;
    parameters.Set("result", result);
    parameters.Set("heroes", GameManager::P1FighterID.empty() ? -1 : GameManager::P1FighterID[0]);
    parameters.Set("revive", std::string(GlobalInfo::IsShowReplay ? "no" : "yes"));
    const GameMode mode = profile->CurrentGameMode();
    if (mode == GameMode::TOURNAMENT) {
        parameters.Set("Round", profile->IndexMatchTournament());
        Send("END_TOURNAMENT", parameters);
    } else if (mode == GameMode::VERSUS || mode == GameMode::STORY) {
        parameters.Set("level", profile->GetStoryModeProgress());
        Send("END", parameters);
    }
}

}  // namespace game
