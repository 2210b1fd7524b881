/*
 * Appends audio events to a bounded log and holds the listener volume, both as modules of the
 * current Runtime. Each Record overload makes room before it appends; the one taking string views
 * then fills a record from the spare pool if there is one, and builds new strings otherwise.
 */
#include "engine/media/AudioRecorder.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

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

void AudioRecorder::MakeRoom() {
    if (records_.size() < kRecordLimit) return;
    // The older half goes at once, so that dropping costs little per record.
    const auto dropped = records_.begin() + kRecordLimit / 2;
    // The move must come before the erase, which would otherwise destroy the strings' storage. At
    // 10000 records the oldest 5000 go to the pool and the newest 5000 stay.
    spare_.insert(spare_.end(), std::make_move_iterator(records_.begin()), std::make_move_iterator(dropped));
    records_.erase(records_.begin(), dropped);
}

void AudioRecorder::Record(AudioRecord record) {
    MakeRoom();
    records_.push_back(std::move(record));
}

void AudioRecorder::Record(std::int64_t frame, AudioEvent event, std::string_view source,
                           std::string_view clip, float volume) {
    MakeRoom();
    if (spare_.empty()) {
        records_.push_back({frame, event, std::string(source), std::string(clip), volume});
        return;
    }
    // The recycled record still holds its old contents, so every field has to be overwritten
    // below; assign reuses the string's capacity where it is large enough.
    AudioRecord& record = records_.emplace_back(std::move(spare_.back()));
    spare_.pop_back();
    record.frame = frame;
    record.event = event;
    record.source.assign(source);
    record.clip.assign(clip);
    record.volume = volume;
}

float AudioListener::volume() { return Runtime::Current().Module<ListenerState>().volume; }

void AudioListener::SetVolume(float volume) {
    // NaN compares false with both bounds, so the clamp would let it through.
    if (std::isnan(volume)) return;
    Runtime::Current().Module<ListenerState>().volume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
