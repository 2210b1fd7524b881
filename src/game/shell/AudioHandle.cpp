/*
 * Builds and drives a fighter's battle sounds. InitAudio has to run first, because it creates the
 * sounds and gives each one an audio source on a child object; until then the play and stop calls
 * find nothing and do nothing. LoadAudio later swaps the records while keeping those sources.
 */
#include "game/shell/AudioHandle.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/media/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "game/data/GameData.h"

namespace game {
namespace {

float PlayerSoundVolume() { return GameData::I()->GetSoundStatus(); }

}  // namespace

void AudioHandle::InitAudio(const std::vector<SoundData>& list) {
    if (isMute) return;
    sounds.clear();
    sounds.reserve(list.size());
    for (const SoundData& record : list) sounds.emplace_back(record);
    for (size_t i = 0; i < sounds.size(); ++i) {
        engine::SceneObject* child =
            engine::SceneObject::Create(gameObject().name() + "_sound_" + std::to_string(i), &gameObject());
        // The player's setting replaces whatever volume the record came with.
        sounds[i].soundData.volume = PlayerSoundVolume();
        sounds[i].SetSource(child->AddComponent<engine::AudioSource>());
    }
}

// Returns null when no sound has the index. The pointer leads into the vector, so it must not be
// kept across InitAudio, which rebuilds it.
Sound* AudioHandle::Find(SoundIndex index) {
    for (Sound& sound : sounds) {
        if (sound.soundData.soundIndex == index) return &sound;
    }
    return nullptr;
}

void AudioHandle::PlaySound(SoundIndex index) {
    if (isMute) return;
    Sound* sound = Find(index);
    if (!sound) return;
    // Refreshed before Play, so a volume changed since the last play takes effect now.
    sound->soundData.volume = PlayerSoundVolume();
    sound->Play();
}

void AudioHandle::StopSound(SoundIndex index) {
    if (isMute) return;
    if (Sound* sound = Find(index)) sound->Stop();
}

void AudioHandle::StopSoundSmooth(SoundIndex index) {
    if (isMute) return;
    if (Sound* sound = Find(index)) sound->StopSmooth();
}

void AudioHandle::PauseSound() {
    if (isMute) return;
    for (Sound& sound : sounds) sound.Pause();
}

void AudioHandle::ResumeSound() {
    if (isMute) return;
    for (Sound& sound : sounds) sound.Resume();
}

void AudioHandle::LoadAudio(const std::vector<SoundData>& list) {
    if (isMute) return;
    if (list.size() > sounds.size()) {
        engine::Log::Warning("AudioHandle on " + gameObject().name() + ": " + std::to_string(list.size()) +
                             " sound records for " + std::to_string(sounds.size()) +
                             " sounds; the extra records are left out");
    }
    // Both sizes bound the loop: five records for three sounds fill 0 to 2, while two records
    // leave the third sound with its old one.
    for (size_t i = 0; i < list.size() && i < sounds.size(); ++i) sounds[i].SetSoundData(list[i]);
}

}  // namespace game
