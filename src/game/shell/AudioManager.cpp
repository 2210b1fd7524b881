/*
 * Plays menu sounds and switches music by looking up entries by index in two lists. Each playback
 * or volume call first goes through EnsureSources, so it works whether or not Start has run. The
 * music calls share currentMusic_: PlayMusic sets it, and stop, pause and resume act on the entry
 * it names.
 */
#include "game/shell/AudioManager.h"

#include <string>

#include "engine/media/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

engine::AudioSource* NewSource(engine::SceneObject& parent, const std::string& name) {
    return engine::SceneObject::Create(name, &parent)->AddComponent<engine::AudioSource>();
}

}  // namespace

void AudioManager::Start() { EnsureSources(); }

// Runs its loops once per manager, so an entry added to either list afterwards gets no source from
// here.
void AudioManager::EnsureSources() {
    if (sourcesMade_) return;
    sourcesMade_ = true;
    for (size_t i = 0; i < sounds.size(); ++i) {
        sounds[i].SetSource(NewSource(gameObject(), "sound_" + std::to_string(i)));
    }
    for (size_t i = 0; i < musics.size(); ++i) {
        musics[i].SetSource(NewSource(gameObject(), "music_" + std::to_string(i)));
    }
}

void AudioManager::PlaySound(MenuSoundIndex index) {
    EnsureSources();
    for (MenuSound& sound : sounds) {
        if (sound.soundIndex != index) continue;
        sound.Play();
        return;
    }
}

// The first entry wins when several share an index. The pointer leads into musics, so it must not
// be kept across a change to that vector.
Music* AudioManager::FindMusic(MusicIndex index) {
    for (Music& music : musics) {
        if (music.musicIndex == index) return &music;
    }
    return nullptr;
}

void AudioManager::PlayMusic(MusicIndex index) {
    EnsureSources();
    if (index == currentMusic_) return;
    // Must run before currentMusic_ changes, because it finds the track to stop through that
    // field.
    StopMusic();
    Music* music = FindMusic(index);
    if (!music) return;
    music->Play();
    currentMusic_ = index;
}

void AudioManager::StopMusic() {
    EnsureSources();
    if (Music* music = FindMusic(currentMusic_)) music->Stop();
}

void AudioManager::PauseMusic() {
    EnsureSources();
    if (Music* music = FindMusic(currentMusic_)) music->Pause();
}

void AudioManager::UnPauseMusic() {
    EnsureSources();
    if (Music* music = FindMusic(currentMusic_)) music->UnPause();
}

void AudioManager::GetVolumeSound(float value) {
    EnsureSources();
    for (MenuSound& sound : sounds) {
        sound.volume = value;
        sound.GetVolume(value);
    }
}

void AudioManager::GetVolumeMusic(float value) {
    EnsureSources();
    for (Music& music : musics) {
        music.volume = value;
        music.GetVolume(value);
    }
}

}  // namespace game
