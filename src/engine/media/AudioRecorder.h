#pragma once
// What the engine context's audio did, for tests: every play, stop, pause, unpause and volume
// change of every audio source, in order, and the listener volume. Nothing is played aloud. The
// recorder keeps the newest records only (at most kRecordLimit), so a long run does not grow it
// without end. The records it drops lend their text storage to the next ones, so a long run stops
// allocating once the limit has been reached.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/media/AudioRecord.h"
#include "engine/scene/RuntimeModule.h"

namespace engine {

class AudioRecorder final : public RuntimeModule {
public:
    static AudioRecorder& Current();

    static constexpr size_t kRecordLimit = 10000;

    void Record(AudioRecord record);
    // The same, with the names copied into a recycled record.
    void Record(std::int64_t frame, AudioEvent event, std::string_view source, std::string_view clip,
                float volume);
    // Oldest first.
    const std::vector<AudioRecord>& records() const { return records_; }
    void Clear() { records_.clear(); }

private:
    void MakeRoom();

    std::vector<AudioRecord> records_;
    std::vector<AudioRecord> spare_;  // dropped records, kept for their strings' storage
};

// The global listener volume in [0, 1] (the ad adapter silences the game during full-screen ads).
class AudioListener {
public:
    static float volume();
    // Clamped to [0, 1]; a value that is not a number is ignored.
    static void SetVolume(float volume);
};

}  // namespace engine
