/*
 * Applies a sound entry's settings to its audio source.
 */
#include "game/shell/MenuSound.h"

namespace game {

void MenuSound::SetSource(engine::AudioSource* audioSource) {
    source = engine::Ref<engine::AudioSource>(audioSource);
    if (source) source->SetClip(clip.shared());
}

void MenuSound::Play() {
    if (!source) return;
    // Replaces a level set through GetVolume, which therefore lasts only until the next Play.
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->Play();
}

void MenuSound::GetVolume(float value) {
    if (source) source->SetVolume(value);
}

}  // namespace game
