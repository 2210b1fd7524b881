/*
 * Steps each player through idle, preparing, prepared and playing, with timings read from the
 * current device's settings. Starting to prepare or play lists the player with VideoPlayback,
 * which calls Advance each frame until it answers false. Stop leaves that list alone; the next
 * Advance finds the player idle and drops it.
 */
#include "engine/media/VideoPlayer.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/io/Log.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayback.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"

namespace engine {
namespace {

const VideoScript& Script() { return Runtime::Current().device().settings().video; }

}  // namespace

void VideoPlayer::SetUrl(std::string url) {
    if (url == url_) return;
    url_ = std::move(url);
    Stop();
}

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* source) {
    if (track != 0) {
        Log::Once(LogLevel::Warning, "Video player on " + gameObject().name() + " has only audio track 0");
        return;
    }
    audioSource_ = source;
}

void VideoPlayer::StartPreparing() {
    state_ = State::Preparing;
    // At least one frame, so preparing never finishes inside the call that began it.
    framesToPrepared_ = std::max(1, Script().prepareFrames);
    VideoPlayback::Current().Track(*this);
}

void VideoPlayer::Prepare() {
    if (state_ != State::Idle) return;
    if (!isActiveAndEnabled() || url_.empty()) {
        Log::Once(LogLevel::Warning, "Video player on " + gameObject().name() +
                                         " cannot prepare: " + (url_.empty() ? "no address" : "disabled"));
        return;
    }
    StartPreparing();
}

void VideoPlayer::Play() {
    switch (state_) {
        case State::Idle:
            Prepare();
            // Prepare may refuse and leave the player idle; no pending play is kept then.
            playWhenPrepared_ = state_ == State::Preparing;
            return;
        case State::Preparing:
            playWhenPrepared_ = true;
            return;
        case State::Prepared:
            state_ = State::Playing;
            // Advance answered false on reaching Prepared, so the player must be listed again.
            VideoPlayback::Current().Track(*this);
            return;
        case State::Playing:
            return;
    }
}

void VideoPlayer::Stop() {
    state_ = State::Idle;
    playWhenPrepared_ = false;
    time_ = 0.0;
}

bool VideoPlayer::Advance(double unscaledDelta) {
    if (state_ == State::Preparing) {
        // With prepareFrames 2, the first call leaves 1 and waits; the second reaches 0.
        if (--framesToPrepared_ > 0) return true;
        state_ = playWhenPrepared_ ? State::Playing : State::Prepared;
        playWhenPrepared_ = false;
        return state_ == State::Playing;
    }
    if (state_ != State::Playing) return false;
    time_ += unscaledDelta;
    const double length = Script().lengthSeconds;
    // The margin keeps rounding in the summed deltas from costing an extra frame.
    if (time_ < length - FrameClock::kWaitEpsilon) return true;
    if (looping_) {
        time_ = 0.0;
    } else {
        state_ = State::Prepared;
        time_ = length;
    }
    loopPointReached.Invoke(*this);
    // Read after the handlers, since one may have stopped a looping player.
    return state_ == State::Playing;
}

}  // namespace engine
