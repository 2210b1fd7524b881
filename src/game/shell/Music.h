#pragma once
// One music track of the audio manager: the designer's clip, volume and pitch, and the looping
// audio source the manager gives it at its start.

#include <cstdint>

#include "engine/media/AudioSource.h"
#include "engine/res/AssetRef.h"
#include "engine/res/AudioClip.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"

namespace game {

// Values are stored in content as integers.
enum class MusicIndex : std::int32_t {
    None = -1,
    MAIN = 0,
    ARCADE = 1,
    VERUS = 2,
    PREPARE = 3,
    CHOOSE_FIGHTER = 4,
    BATTLE = 5,
};

struct Music {
    MusicIndex musicIndex = MusicIndex::MAIN;
    engine::AssetRef<engine::AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    engine::Ref<engine::AudioSource> source;  // given at run time

    ENGINE_REFLECT(musicIndex, clip, volume, pitch)

    // Keeps the source, gives it the track's clip and makes it loop.
    void SetSource(engine::AudioSource* audioSource);
    // Volume and pitch from the entry, then plays from the beginning. Nothing without a source.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // The source's volume only; the entry keeps its own.
    void GetVolume(float value);
};

}  // namespace game
