#pragma once
// One battle sound of a fighter at run time: its record and the audio source on the fighter's
// child object that plays it.

#include "engine/media/AudioSource.h"
#include "engine/scene/Ref.h"
#include "game/shell/SoundData.h"

namespace game {

class Sound {
public:
    // Seconds a smooth stop takes to fade to silence.
    static constexpr float kSmoothStopSeconds = 0.4f;

    explicit Sound(SoundData data) : soundData(std::move(data)) {}

    SoundData soundData;
    engine::Ref<engine::AudioSource> source;

    // Each keeps what it is given and applies the record's clip, loop flag and volume to the source.
    void SetSource(engine::AudioSource* audioSource);
    void SetSoundData(SoundData data);

    // Cancels a smooth stop under way, takes volume and pitch from the record and plays from the
    // beginning.
    void Play();
    void Stop();
    // Fades the source to silence over kSmoothStopSeconds of game time, then stops it.
    void StopSmooth();
    void Pause();
    void Resume();

private:
    void ApplyRecord();
};

}  // namespace game
