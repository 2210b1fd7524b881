/*
 * Turns game moments into analytics events: each operation fills a parameter map, and Send or
 * SendValue passes it to the tracking hub. Fight events depend on the current game mode and are
 * dropped in modes that report nothing. A dice roll is reported in two steps that share one static
 * record, so UpdateDiceDetail has to run before TrackDiceDetail. Running counts come from the
 * preferences through TakeCount, which advances the counter each time it is called. The two
 * overrides at the end add to rewarded advertisement reports before the framework's own handling.
 */
#include "game/services/GameTracking.h"

#include "engine/io/Preferences.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/StaticReset.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/EnumText.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/GameManager.h"

namespace game {
namespace {

ENGINE_STATIC_RESET([] { GameTracking::ResetStatics(); });

// Only the first chosen fighter is reported, and -1 stands for an empty choice, which keeps the
// index below from reading an empty list.
std::int32_t PlayerFighter() { return GameManager::P1FighterID.empty() ? -1 : GameManager::P1FighterID[0]; }

// The mode's event and its last parameter: the tournament's round, or the story progress in versus
// and story; false in the modes that report nothing.
bool AddModeEnding(engine::VariantMap& parameters) {
    const GameData* profile = GameData::I();
    const GameMode mode = profile->CurrentGameMode();
    if (mode == GameMode::TOURNAMENT) {
        parameters.Set("Round", profile->IndexMatchTournament());
        return true;
    }
    // False tells the caller to drop the whole event, including the parameters it has already
    // gathered.
    if (mode != GameMode::VERSUS && mode != GameMode::STORY) return false;
    parameters.Set("level", profile->GetStoryModeProgress());
    return true;
}

bool InTournament() { return GameData::I()->CurrentGameMode() == GameMode::TOURNAMENT; }

}  // namespace

engine::VariantMap GameTracking::DiceTrackingEventData;
std::string GameTracking::ADS_REWARD_TIEM_TYPE;

// Without this, a "type_roll" of "ads" left by an earlier engine context could make a reward with
// no begun roll count as paid by an advertisement.
void GameTracking::ResetStatics() {
    DiceTrackingEventData.Clear();
    ADS_REWARD_TIEM_TYPE.clear();
}

// The map is taken by value, so anything the hub adds lands in this call's own copy and not in a
// map the caller keeps.
void GameTracking::Send(const std::string& eventName, engine::VariantMap parameters) {
    brume::TrackingManager::I()->TrackEvent(eventName, parameters);
}

void GameTracking::SendValue(const std::string& eventName, std::int32_t value) {
    engine::VariantMap parameters;
    parameters.Set("value", value);
    Send(eventName, std::move(parameters));
}

// Reading is also advancing: with 4 stored, this returns 4 and leaves 5. Call it once per event,
// since a second call for the same event would skip a number.
std::int32_t GameTracking::TakeCount(const char* key) {
    engine::Preferences& preferences = engine::Runtime::Current().preferences();
    const std::int32_t count = preferences.GetInt(key, 0);
    preferences.SetInt(key, count + 1);
    return count;
}

// --- Fights -----------------------------------------------------------------------------------------

void GameTracking::TrackPlay() {
    engine::VariantMap parameters;
    parameters.Set("heroes", PlayerFighter());
    if (!AddModeEnding(parameters)) return;
    Send(InTournament() ? "PLAY_TOURNAMENT" : "PLAY", std::move(parameters));
}

void GameTracking::TrackEnd(const std::string& result) {
    engine::VariantMap parameters;
    parameters.Set("result", result);
    parameters.Set("heroes", PlayerFighter());
    // The flag reads the opposite way to the parameter: while IsShowReplay is true, "revive" is
    // reported as "no".
    parameters.Set("revive", std::string(GlobalInfo::IsShowReplay ? "no" : "yes"));
    if (!AddModeEnding(parameters)) return;
    Send(InTournament() ? "END_TOURNAMENT" : "END", std::move(parameters));
}

// --- Fighters ---------------------------------------------------------------------------------------

void GameTracking::TrackUpgradeDetail(std::int32_t hero_id, std::int32_t level, std::int32_t gold) {
    engine::VariantMap parameters;
    parameters.Set("id", hero_id);
    parameters.Set("level", level);
    parameters.Set("Gold_spend", gold);
    Send("HEROES_UPGRADE_DETAIL", std::move(parameters));
    // The detailed event is followed by the plain one with value 1, so callers of this method
    // should not also call TrackUpgrade for the same upgrade.
    TrackUpgrade(1);
}

void GameTracking::TrackUpgrade(std::int32_t status) { SendValue(EVENT_UPGRADE, status); }

void GameTracking::TrackUnlockHeroDetail(std::int32_t hero_id, FighterUnlockReason reason) {
    engine::VariantMap parameters;
    parameters.Set("id", hero_id);
    parameters.Set("type", ToString(reason));
    Send("UNLOCK_HEROES_DETAIL", std::move(parameters));
    TrackUnlockHero(1);
}

void GameTracking::TrackUnlockHero(std::int32_t status) { SendValue(EVENT_UNLOCK_HERO, status); }

void GameTracking::TrackUnlockSkin(std::int32_t id, std::int32_t skin_id, bool skin_mask,
                                   const std::string& reason) {
    const ConfigFighterRecord* row =
        ConfigDataManager::configFighter ? ConfigDataManager::configFighter->GetRecord(id) : nullptr;
    // Negative ids have to go before the cast to an unsigned index: -1 would become the largest
    // value, and the index + 1 below would wrap to 0 and pass the range check.
    if (row == nullptr || skin_id < 0) return;
    const auto index = static_cast<std::size_t>(skin_id);
    if (skin_mask) {
        // Hats have no reserved entries, so index 0 and the last one are both reported.
        if (index >= row->skinMaskItems.size()) return;
        TrackUnlockSkin(id, row->skinMaskItems[index].NameSkinMask, reason);
        return;
    }
    // With five skins, indexes 1 to 3 pass while 0 and 4 return. Adding to the index rather than
    // subtracting from size() keeps an empty list from wrapping around.
    if (index == 0 || index + 1 >= row->skinItems.size()) return;
    TrackUnlockSkin(id, row->skinItems[index].NameSkin, reason);
}

void GameTracking::TrackUnlockSkin(std::int32_t id, const std::string& skin_name, const std::string& reason) {
    engine::VariantMap parameters;
    parameters.Set("heroes", id);
    parameters.Set("skin", skin_name);
    parameters.Set("unlock", reason);
    // No event has ever carried a skin unlock; the parameters are gathered for when one does.
    (void)parameters;
}

// --- Live events ------------------------------------------------------------------------------------

void GameTracking::TrackDailyRewardDetail(std::int32_t day) {
    engine::VariantMap parameters;
    parameters.Set("day", day);
    Send("DAILY_REWARD_DETAIL", std::move(parameters));
    TrackDailyReward(1);
}

void GameTracking::TrackDailyReward(std::int32_t status) { SendValue("DAILY_REWARD", status); }

void GameTracking::UpdateDiceDetail(const std::string& type, std::int32_t progress) {
    DiceTrackingEventData.Set("type_roll", type);
    DiceTrackingEventData.Set("progress", progress);
    // The roll is counted when it begins, so one whose reward is never granted still uses up a
    // number.
    DiceTrackingEventData.Set("number_roll", TakeCount(kDiceTotal));
}

void GameTracking::TrackDiceDetail(RewardType rewardType, std::int32_t amount) {
    // A roll that was never begun has no type; it is reported without the advertisement count.
    const engine::VariantValue* typeRoll = DiceTrackingEventData.Find("type_roll");
    // The type is checked before std::get, which throws when the variant holds something other
    // than a string.
    const bool paidByAds = typeRoll != nullptr && std::holds_alternative<std::string>(*typeRoll) &&
                           std::get<std::string>(*typeRoll) == "ads";
    DiceTrackingEventData.Set("type_reward", ToString(rewardType));
    DiceTrackingEventData.Set("number_reward", amount);
    // The record itself: the identifiers the hub adds stay in it.
    brume::TrackingManager::I()->TrackEvent("DICE_EVENT_DETAIL", DiceTrackingEventData);
    TrackDice(1);
    if (!paidByAds) return;
    engine::VariantMap parameters;
    // This counter moves only for rolls paid by advertisements, apart from the total. On a new
    // device, two free rolls and then an advertisement roll report "number_roll" 2 and "num" 0 for
    // the third.
    parameters.Set("num", TakeCount(kDiceAds));
    Send("DICE_EVENT_ADS", std::move(parameters));
}

void GameTracking::TrackDice(std::int32_t status) { SendValue("DICE_EVENT", status); }

void GameTracking::TrackBuyBattlepass() { Send("BATTLE_PASS_PREMIUM"); }

void GameTracking::TrackClaimBattlepass(std::int32_t tier, bool ads) {
    engine::VariantMap parameters;
    parameters.Set("tier", tier);
    Send(ads ? "BATTLE_PASS_ADS" : "BATTLE_PASS_LVL", std::move(parameters));
}

void GameTracking::TrackUseBooster(BoosterType type, bool use) {
    const char* name = nullptr;
    switch (type) {
        case BoosterType::HP:
            name = "POWER_BOOST_HP";
            break;
        case BoosterType::DMG:
            name = "POWER_BOOST_DMG";
            break;
        case BoosterType::MP:
            // The MP booster is reported under the KI name, so a search for the enum's name will
            // not find its event.
            name = "POWER_BOOST_KI";
            break;
        default:
            // Leaving here means name is never null below, where it is converted to a std::string.
            return;
    }
    SendValue(name, use ? 1 : 0);
}

void GameTracking::TrackRandomRewardAds() {
    engine::VariantMap parameters;
    parameters.Set("num", TakeCount(kRandomAds));
    Send("RANDOM_REWARD_ADS", std::move(parameters));
}

void GameTracking::TrackDaliyTaskClaimNormal() { Send("DAILY_TASK_QUEST"); }

void GameTracking::TrackDaliyTaskClaimSpecial() { Send("DAILY_TASK_PRIZE"); }

// --- Rewarded advertisement reports -----------------------------------------------------------------

GameTracking::AdsArgs GameTracking::WithRewardedAdditions(brume::AdsType adsType, AdsArgs args) {
    // Other advertisement types pass through untouched, even when args is null.
    if (adsType != brume::AdsType::RewardedVideo) return args;
    // A null args gets a new map. Otherwise the two entries go into the caller's shared map, where
    // other holders of it see them too.
    if (!args) args = std::make_shared<engine::VariantMap>();
    args->Set("type", ADS_REWARD_TIEM_TYPE);
    args->Set("level", GameData::I()->GetStoryModeProgress());
    return args;
}

void GameTracking::TrackAdsReady(brume::AdsType adsType, AdsArgs args) {
    brume::TrackingManager::TrackAdsReady(adsType, WithRewardedAdditions(adsType, std::move(args)));
}

void GameTracking::TrackAdsView(brume::AdsType adsType, AdsArgs args) {
    brume::TrackingManager::TrackAdsView(adsType, WithRewardedAdditions(adsType, std::move(args)));
}

}  // namespace game
