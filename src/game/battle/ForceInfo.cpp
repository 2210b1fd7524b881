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

ForceInfo ForceInfo::Clone() const {
    ForceInfo copy = *this;
    copy.currentForceTime = 0.0f;
    return copy;
}

}  // namespace game
