#pragma once
// The game's analytics: the hub's one instance in the game (it sits on the game scene), and static
// operations that build each game event's parameters and hand them to the hub. The rewarded
// advertisement reports gain the item type and the story progress.
//
//   GameTracking::TrackPlay();                        // the pre-battle screen
//   GameTracking::TrackEnd("win");                    // every exit from a fight
//   GameTracking::UpdateDiceDetail("gold", flags);    // a roll begins ...
//   GameTracking::TrackDiceDetail(RewardType::GOLD, 50);   // ... and its reward was granted
//
// Three running counters live in the key-value preferences ("dice_total", "dice_ads",
// "random_ads"): each is read, sent, and written back plus one, so the first on a device sends 0.

#include <cstdint>
#include <string>

#include "engine/rt/VariantMap.h"
#include "framework/services/analytics/TrackingManager.h"
#include "game/data/SharedEnums.h"

namespace game {

class GameTracking : public brume::TrackingManager {
public:
    static constexpr const char* EVENT_UPGRADE = "HEROES_UPGRADE";
    static constexpr const char* EVENT_UNLOCK_HERO = "UNLOCK_HEROES";
    static constexpr const char* kDiceTotal = "dice_total";
    static constexpr const char* kDiceAds = "dice_ads";
    static constexpr const char* kRandomAds = "random_ads";

    // The dice roll being reported, kept between rolls (every roll overwrites its five entries).
    static engine::VariantMap DiceTrackingEventData;
    // The item type of the current rewarded advertisement; the advertising rules set it.
    static std::string ADS_REWARD_TIEM_TYPE;

    // "PLAY" (versus and story) or "PLAY_TOURNAMENT" for the fight about to start; nothing in
    // other modes.
    static void TrackPlay();
    // The end of a fight ("win", "lose" or "exit"): "END_TOURNAMENT" in the tournament, "END" in
    // versus and story, nothing in other modes; "revive" is "yes" when a revive was used since the
    // last main-menu visit.
    static void TrackEnd(const std::string& result);
    // "HEROES_UPGRADE_DETAIL" with "id", "level" (after the upgrade), "Gold_spend"; then TrackUpgrade(1).
    static void TrackUpgradeDetail(std::int32_t hero_id, std::int32_t level, std::int32_t gold);
    static void TrackUpgrade(std::int32_t status);
    // "UNLOCK_HEROES_DETAIL" with "id" and "type" (the reason's name); then TrackUnlockHero(1).
    static void TrackUnlockHeroDetail(std::int32_t hero_id, FighterUnlockReason reason);
    static void TrackUnlockHero(std::int32_t status);
    // Names the skin (or, with skin_mask, the hat) at skin_id of the fighter's row and reports it;
    // the basic skin 0 and the row's last skin are not reported.
    static void TrackUnlockSkin(std::int32_t id, std::int32_t skin_id, bool skin_mask,
                                const std::string& reason);
    // Gathers "heroes", "skin" and "unlock"; no event carries them.
    static void TrackUnlockSkin(std::int32_t id, const std::string& skin_name, const std::string& reason);
    static void TrackDailyRewardDetail(std::int32_t day);
    static void TrackDailyReward(std::int32_t status);
    // A dice roll begins ("free", "ads" or "gold", with the board's flag count): the record's first
    // three entries; sends nothing.
    static void UpdateDiceDetail(const std::string& type, std::int32_t progress);
    // The rolled reward was granted: "DICE_EVENT_DETAIL" with the record, "DICE_EVENT" 1, and for a
    // roll paid by an advertisement "DICE_EVENT_ADS".
    static void TrackDiceDetail(RewardType rewardType, std::int32_t amount);
    static void TrackDice(std::int32_t status);
    static void TrackBuyBattlepass();
    // "BATTLE_PASS_ADS" for a special-track claim by advertisements, else "BATTLE_PASS_LVL".
    static void TrackClaimBattlepass(std::int32_t tier, bool ads);
    // "POWER_BOOST_HP", "_DMG" or "_KI" with "value" 1 when taken for the fight, else 0.
    static void TrackUseBooster(BoosterType type, bool use);
    static void TrackRandomRewardAds();
    static void TrackDaliyTaskClaimNormal();
    static void TrackDaliyTaskClaimSpecial();

    // Rewarded requests and impressions carry "type" (the item type) and "level" (story progress).
    void TrackAdsReady(brume::AdsType adsType, AdsArgs args) override;
    void TrackAdsView(brume::AdsType adsType, AdsArgs args) override;

    static void ResetStatics();

private:
    static void Send(const std::string& eventName, engine::VariantMap parameters = {});
    // The event with the one parameter "value".
    static void SendValue(const std::string& eventName, std::int32_t value);
    static AdsArgs WithRewardedAdditions(brume::AdsType adsType, AdsArgs args);
    // The counter's current value; the preference then holds one more.
    static std::int32_t TakeCount(const char* key);
};

}  // namespace game
