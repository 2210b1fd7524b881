/*
 * Drives a source through stopped, playing and paused, and records each transition a caller
 * requests. Play and UnPause also enlist the source with AudioPlayback, which then calls Advance
 * once per frame to move the position until the clip ends, wraps round or the source stops
 * playing.
 */
#include "engine/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"
#include "engine/media/AudioPlayback.h"
#include "engine/media/AudioRecorder.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Time.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    if (std::isnan(volume)) return;
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    // Compared after clamping, so asking for 1.5 at full volume records nothing.
    if (clamped == volume_) return;
    volume_ = clamped;
    Record(AudioEvent::Volume);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Once(LogLevel::Warning, "Cannot play a disabled audio source on " + gameObject().name());
        return;
    }
    if (!clip_) {
        Log::Once(LogLevel::Warning, "Audio source on " + gameObject().name() + " has no clip to play");
        return;
    }
    state_ = State::Playing;
    position_ = 0.0;
    // Track ignores a source already listed, so a restart rewinds and records another Play without
    // doubling its speed.
    AudioPlayback::Current().Track(*this);
    Record(AudioEvent::Play);
}

void AudioSource::Stop() {
    if (state_ == State::Stopped) return;
    state_ = State::Stopped;
    position_ = 0.0;
    Record(AudioEvent::Stop);
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    Record(AudioEvent::Pause);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    // Advance answers false for a paused source, so AudioPlayback may have dropped it meanwhile.
    // The position was kept, and playing goes on from there.
    AudioPlayback::Current().Track(*this);
    Record(AudioEvent::UnPause);
}

bool AudioSource::Advance(double unscaledDelta) {
    if (state_ != State::Playing) return false;
    position_ += unscaledDelta;
    // If the clip was taken away during play, the length is 0 and the source ends at its next
    // advance, looping or not.
    const double length = clip_ ? clip_->length : 0.0;
    // The same tolerance as timed waits, so a clip of three frames' length ends after three frames.
    if (position_ < length - FrameClock::kWaitEpsilon) return true;
    if (loop_ && length > 0.0) {
        // Carries the overshoot into the next round: at length 2, position 2.5 becomes 0.5. The
        // length test above keeps fmod from dividing by zero, which would give NaN.
        position_ = std::fmod(position_, length);
        return true;
    }
    // The clip has ended: the source goes quiet without a stop request, so nothing is recorded.
    state_ = State::Stopped;
    position_ = 0.0;
    return false;
}

// Reads the volume from the field, so SetVolume must store the new value before it calls this.
void AudioSource::Record(AudioEvent event) const {
    AudioRecorder::Current().Record(Time::frameCount(), event, gameObject().name(),
                                    clip_ ? std::string_view(clip_->name()) : std::string_view(), volume_);
}

}  // namespace engine
