#include "engine/media/AudioRecorder.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Runtime.h"

namespace engine {
namespace {

// The listener volume is global state of the engine context, kept beside the recorder.
class ListenerState final : public RuntimeModule {
public:
    float volume = 1.0f;
};

}  // namespace

AudioRecorder& AudioRecorder::Current() { return Runtime::Current().Module<AudioRecorder>(); }

void AudioRecorder::Record(AudioRecord record) {
    // The older half goes at once, so that dropping costs little per record.
    if (records_.size() >= kRecordLimit)
        records_.erase(records_.begin(), records_.begin() + kRecordLimit / 2);
    records_.push_back(std::move(record));
}

float AudioListener::volume() { return Runtime::Current().Module<ListenerState>().volume; }

void AudioListener::SetVolume(float volume) {
    if (std::isnan(volume)) return;
    Runtime::Current().Module<ListenerState>().volume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
