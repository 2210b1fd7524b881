/*
 * Keeps a sound record and an audio source in step: setting either one reapplies the record, and
 * the playback calls do nothing without a source.
 */
#include "game/shell/Sound.h"

#include <utility>

#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"

namespace game {

void Sound::SetSource(engine::AudioSource* audioSource) {
    source = engine::Ref<engine::AudioSource>(audioSource);
    ApplyRecord();
}

void Sound::SetSoundData(SoundData data) {
    soundData = std::move(data);
    ApplyRecord();
}

void Sound::ApplyRecord() {
    if (!source) return;
    source->SetClip(soundData.clip.shared());
    source->SetLoop(soundData.isLoop);
    source->SetVolume(soundData.volume);
}

void Sound::Play() {
    if (!source) return;
    // A fade left running would pull the volume down and then stop the new playback.
    engine::KillTweens(*source);
    source->SetVolume(soundData.volume);
    // Pitch is set here and not in ApplyRecord, so a new pitch takes effect at the next Play.
    source->SetPitch(soundData.pitch);
    source->Play();
}

void Sound::Stop() {
    if (source) source->Stop();
}

void Sound::StopSmooth() {
    if (!source) return;
    // The callbacks hold their own reference, not this, so the fade does not depend on the Sound
    // object.
    const engine::Ref<engine::AudioSource> fading = source;
    engine::TweenFloat(
        *source, [fading] { return fading->volume(); }, [fading](float v) { fading->SetVolume(v); }, 0.0f,
        kSmoothStopSeconds)
        .OnComplete([fading] {
            if (fading) fading->Stop();
        });
}

void Sound::Pause() {
    if (source) source->Pause();
}

void Sound::Resume() {
    if (source) source->UnPause();
}

}  // namespace game
