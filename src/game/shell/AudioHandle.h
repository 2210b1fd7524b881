#pragma once
// A fighter's battle sounds: one audio source per entry of the fighter's sound list, each on a
// child object named after the fighter ("<fighter>_sound_<i>"). Sounds play at the player's sound
// volume as it stands at the moment of playing, read from the profile every time. Where two
// entries share a SoundIndex only the first ever plays or stops.
//
// A muted handle (isMute, set on the fighter template) builds nothing and ignores every call.

#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Component.h"
#include "game/shell/Sound.h"
#include "game/shell/SoundData.h"

namespace game {

class AudioHandle : public engine::Behaviour {
public:
    std::vector<Sound> sounds;
    bool isMute = false;

    ENGINE_REFLECT(isMute)

    // Builds one sound per record, in list order, each at the player's current sound volume.
    void InitAudio(const std::vector<SoundData>& list);
    // Plays (from the beginning) the first sound with that index.
    void PlaySound(SoundIndex index);
    // Stops the first sound with that index at once.
    void StopSound(SoundIndex index);
    // Fades the first sound with that index to silence, then stops it.
    void StopSoundSmooth(SoundIndex index);
    void PauseSound();
    void ResumeSound();
    // Gives sound i the record i of the list. Records beyond the built sounds have no source to
    // play them and are left out, with a warning.
    void LoadAudio(const std::vector<SoundData>& list);

private:
    Sound* Find(SoundIndex index);
};

}  // namespace game
