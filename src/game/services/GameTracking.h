#pragma once
// The game's analytics events: static operations that build each event's parameters and hand them to
// the hub's TrackEvent. In this form it carries the fighter unlock, upgrade and skin reports of the
// profile; the rest of the catalogue arrives with the services work.
//
//   GameTracking::TrackUnlockHeroDetail(12, FighterUnlockReason::DAILY);

#include <cstdint>
#include <string>

#include "framework/services/analytics/TrackingManager.h"
#include "game/data/SharedEnums.h"

namespace game {

class GameTracking : public brume::TrackingManager {
public:
    static constexpr const char* EVENT_UPGRADE = "HEROES_UPGRADE";
    static constexpr const char* EVENT_UNLOCK_HERO = "UNLOCK_HEROES";

    // "HEROES_UPGRADE_DETAIL" with "id", "level" (after the upgrade), "Gold_spend"; then TrackUpgrade(1).
    static void TrackUpgradeDetail(std::int32_t hero_id, std::int32_t level, std::int32_t gold);
    static void TrackUpgrade(std::int32_t status);
    // "UNLOCK_HEROES_DETAIL" with "id" and "type" (the reason's name); then TrackUnlockHero(1).
    static void TrackUnlockHeroDetail(std::int32_t hero_id, FighterUnlockReason reason);
    static void TrackUnlockHero(std::int32_t status);
    // Names the skin (or, with skin_mask, the hat) at skin_id of the fighter's row and reports it;
    // the basic skin 0 and the row's last skin are not reported.
    static void TrackUnlockSkin(std::int32_t id, std::int32_t skin_id, bool skin_mask, const std::string& reason);
    // Gathers "heroes", "skin" and "unlock". No event is sent for it yet.
    static void TrackUnlockSkin(std::int32_t id, const std::string& skin_name, const std::string& reason);
    // The end of a fight ("win", "lose" or "exit"): "END_TOURNAMENT" in the tournament, "END" in
    // versus and story, nothing in other modes; "revive" is "yes" when a revive was used since the
    // last main-menu visit.
    static void TrackEnd(const std::string& result);

private:
    static void Send(const std::string& eventName, const engine::VariantMap& parameters = {});
};

}  // namespace game
