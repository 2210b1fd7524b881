/*
 * Answers a velocity from a clock that each UseForce call advances, so it must be called once per
 * step.
 */
#include "game/battle/ForceInfo.h"

#include <algorithm>

namespace game {

ForceInfo::ForceInfo(FighterForceMode mode_, engine::Vector2 force_, float friction_, float beginTime_,
                     float endTime_)
    : mode(mode_),
      force(force_),
      beginTime(std::max(beginTime_, 0.0f)),
      endTime(endTime_),
      friction(friction_) {}

engine::Vector2 ForceInfo::UseForce(float deltaTime) {
    currentForceTime += deltaTime;
    if (currentForceTime < beginTime) return engine::Vector2::zero();
    // Continuous programs ignore friction and repeat both parts until the end time.
    if (mode == FighterForceMode::Continuous) {
        return currentForceTime <= endTime ? force : engine::Vector2::zero();
    }
    // Force 6 with friction 12 gives 3 after 0.25 seconds and 0 after 0.5.
    const float vx = force.x - (currentForceTime - beginTime) * friction;
    const bool crossedZero = (vx < 0.0f && friction > 0.0f) || (vx > 0.0f && friction < 0.0f);
    const engine::Vector2 answer{currentForceTime > endTime || crossedZero ? 0.0f : vx, force.y};
    // Spends the vertical push, so later calls answer 0 for it.
    force.y = 0.0f;
    return answer;
}

ForceInfo ForceInfo::Clone() const {
    ForceInfo copy = *this;
    copy.currentForceTime = 0.0f;
    return copy;
}

}  // namespace game
