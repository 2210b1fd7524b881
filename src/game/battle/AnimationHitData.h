#pragma once
// One step of a fighter's normal attack chain: its clip, the lunge given on entering it, its timed
// hit windows and the sound played on entering it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rt/Reflect.h"
#include "game/battle/ForceInfo.h"
#include "game/battle/HitEvent.h"
#include "game/shell/SoundData.h"

namespace game {

struct AnimationHitData {
    std::string animeName;
    ForceInfo forceInfo;
    std::vector<HitEvent> hitEvent;
    float delayToReturnStateIdle = 0.0f;  // seconds
    // The fighter sound (a SoundIndex value) played on entering the step; 6 is ATK_1.
    SoundIndex soundIndex = SoundIndex::ATK_1;

    ENGINE_REFLECT(animeName, forceInfo, hitEvent, delayToReturnStateIdle, soundIndex)
};

}  // namespace game
