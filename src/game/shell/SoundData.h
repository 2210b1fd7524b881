#pragma once
// A fighter's battle sounds: which sound an entry of the fighter's sound list is, and the entry
// itself (clip, volume, pitch, loop), as designers set it on the fighter's battle asset.

#include <cstdint>

#include "engine/res/AssetRef.h"
#include "engine/res/AudioClip.h"
#include "engine/rt/Reflect.h"

namespace game {

// Values are stored in content and battle data as integers.
enum class SoundIndex : std::int32_t {
    None = 0,
    WALK = 1,
    RUN = 2,
    JUMP = 3,
    BLOCK = 4,
    DEAD = 5,
    ATK_1 = 6,
    ATK_2 = 7,
    ATK_3 = 8,
    ATK_4 = 9,
    ATK_5 = 10,
    ATK_6 = 11,
    ATK_FINAL = 12,
    HIT_1 = 13,
    HIT_2 = 14,
    HIT_3 = 15,
    HIT_4 = 16,
    HIT_5 = 17,
    HIT_6 = 18,
    HIT_FINAL = 19,
    START_SKILL = 20,
    RELOAD_SKILL = 21,
    END_SKILL = 22,
    START_ULTIMATE = 23,
    RELOAD_ULTIMATE = 24,
    END_ULTIMATE = 25,
    START_HIT_SKILL = 26,
    RELOAD_HIT_SKILL = 27,
    END_HIT_SKILL = 28,
    START_HIT_NORMAL_ULTIMATE = 29,
    RELOAD_HIT_NORMAL_ULTIMATE = 30,
    END_HIT_NORMAL__ULTIMATE = 31,
    START_HIT_ULTIMATE = 32,
    RELOAD_HIT_ULTIMATE = 33,
    END_HIT_ULTIMATE = 34,
    SPAWN_BULLET = 35,
};

struct SoundData {
    SoundIndex soundIndex = SoundIndex::None;
    engine::AssetRef<engine::AudioClip> clip;
    float volume = 0.7f;
    float pitch = 1.0f;
    bool isLoop = false;

    ENGINE_REFLECT(soundIndex, clip, volume, pitch, isLoop)
};

}  // namespace game
