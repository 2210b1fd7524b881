#pragma once
// One interface sound of the audio manager (click, back, choose, and the announcer's ready, fight
// and knock-out): the designer's clip, volume and pitch, and the audio source the manager gives it
// at its start.

#include <cstdint>

#include "engine/media/AudioSource.h"
#include "engine/res/AssetRef.h"
#include "engine/res/AudioClip.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"

namespace game {

// Values are stored in content as integers.
enum class MenuSoundIndex : std::int32_t {
    None = -1,
    BACK = 0,
    CLICK = 1,
    CHOOSE = 2,
    READY = 3,
    FIGHT = 4,
    KO = 5,
};

struct MenuSound {
    MenuSoundIndex soundIndex = MenuSoundIndex::BACK;
    engine::AssetRef<engine::AudioClip> clip;
    float volume = 0.7f;
    float pitch = 1.0f;
    engine::Ref<engine::AudioSource> source;  // given at run time

    ENGINE_REFLECT(soundIndex, clip, volume, pitch)

    // Keeps the source and gives it the entry's clip.
    void SetSource(engine::AudioSource* audioSource);
    // Volume and pitch from the entry, then plays from the beginning. Nothing without a source.
    void Play();
    // The source's volume only; the entry keeps its own.
    void GetVolume(float value);
};

}  // namespace game
