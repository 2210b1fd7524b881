/*
 * Each enable starts a delayed coroutine that rechecks allowTrack after its wait, so a disable
 * still in force then suppresses the event.
 */
#include "game/services/AutoTracking.h"

#include "framework/services/analytics/TrackingManager.h"

namespace game {

void AutoTracking::OnEnable() {
    allowTrack = true;
    StartCoroutine(CRTrack());
}

engine::Routine AutoTracking::CRTrack() {
    co_await engine::WaitForSeconds(kDelay);
    if (allowTrack && !EventName.empty()) brume::TrackingManager::I()->TrackEvent(EventName, EventData);
}

}  // namespace game
