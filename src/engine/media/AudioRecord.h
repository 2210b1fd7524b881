#pragma once
// One thing an audio source did, as the audio recorder keeps it for tests.

#include <cstdint>
#include <string>

namespace engine {

enum class AudioEvent { Play, Stop, Pause, UnPause, Volume };

struct AudioRecord {
    std::int64_t frame = 0;
    AudioEvent event = AudioEvent::Play;
    std::string source;  // the source's object name
    std::string clip;    // the clip's name; empty without a clip
    float volume = 1.0f;

    bool operator==(const AudioRecord&) const = default;
};

}  // namespace engine
