#pragma once
// The interface sounds and the background music, on one scene object of the game scene. Designers
// list the entries (`sounds`, `musics`) on that object; at its start the manager gives each entry
// an audio source on a child object ("sound_<i>", "music_<i>", i the entry's position); a call that
// comes before the start step (the manager made by its accessor this frame) makes them first, so
// no sound or music request is lost. Volumes stay the designers' until start-up applies the
// player's saved ones.
//
//   AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
//   AudioManager::I()->PlayMusic(MusicIndex::MAIN);      // the same track again does not restart
//
// An index with no entry plays nothing. Only one music plays at a time, looping.

#include <vector>

#include "engine/rt/Reflect.h"
#include "framework/core/SingletonMono.h"
#include "game/shell/MenuSound.h"
#include "game/shell/Music.h"

namespace game {

class AudioManager : public brume::SingletonMono<AudioManager> {
public:
    std::vector<MenuSound> sounds;
    std::vector<Music> musics;

    ENGINE_REFLECT(sounds, musics)

    // Plays the first interface sound with that index from the beginning, at its entry's volume
    // and pitch (a sound already playing restarts).
    void PlaySound(MenuSoundIndex index);
    // Switches the music: the same index keeps the track playing; another one stops the current
    // track and starts the first entry with that index. An index without an entry stops the current
    // track and leaves currentMusic as it was.
    void PlayMusic(MusicIndex index);
    // Stop, pause or resume the first entry of currentMusic; currentMusic stays.
    void StopMusic();
    void PauseMusic();
    void UnPauseMusic();
    // Setters despite their names: the value becomes the volume of every interface sound (or
    // every music) entry and of its source at once, so a playing track changes loudness now.
    void GetVolumeSound(float value);
    void GetVolumeMusic(float value);

    MusicIndex currentMusic() const { return currentMusic_; }

protected:
    void Start() override;

private:
    void EnsureSources();
    Music* FindMusic(MusicIndex index);

    MusicIndex currentMusic_ = MusicIndex::None;
    bool sourcesMade_ = false;
};

}  // namespace game
