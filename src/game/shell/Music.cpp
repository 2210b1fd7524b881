/*
 * Drives one music track through the audio source handed to SetSource; until then the other calls
 * do nothing.
 */
#include "game/shell/Music.h"

namespace game {

void Music::SetSource(engine::AudioSource* audioSource) {
    source = engine::Ref<engine::AudioSource>(audioSource);
    if (!source) return;
    source->SetClip(clip.shared());
    source->SetLoop(true);
}

void Music::Play() {
    if (!source) return;
    // Replaces a level set through GetVolume; UnPause leaves that level as it is.
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->Play();
}

void Music::Stop() {
    if (source) source->Stop();
}

void Music::Pause() {
    if (source) source->Pause();
}

void Music::UnPause() {
    if (source) source->UnPause();
}

void Music::GetVolume(float value) {
    if (source) source->SetVolume(value);
}

}  // namespace game
