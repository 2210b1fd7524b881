#pragma once
// An audio source: a clip, volume, pitch and loop flag, and its play state. Nothing is heard; every
// change of play state or volume is recorded (AudioRecorder).
//
// Play starts the clip from its beginning (also when it is playing or paused). A source that does
// not loop stops by itself after its clip's length of unscaled time; the pitch does not change that
// length. Disabling the source or deactivating its object stops it. A disabled source, or one
// without a clip, does not play.

#include <memory>

#include "engine/media/AudioRecord.h"
#include "engine/res/AssetRef.h"
#include "engine/res/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_.shared(); }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Clamped to [0, 1]; a value that is not a number is ignored. A change is recorded.
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // False while paused.
    bool isPlaying() const { return state_ == State::Playing; }
    // Unscaled seconds into the clip.
    double time() const { return position_; }

    template <class V>
    void Reflect(V& v) {
        v("clip", clip_);
        v("volume", volume_);
        v("pitch", pitch_);
        v("loop", loop_);
    }

protected:
    void OnDisable() override { Stop(); }

private:
    friend class AudioPlayback;
    enum class State { Stopped, Playing, Paused };

    void Record(AudioEvent event) const;
    // Advances by a frame's unscaled delta; false once the source no longer plays.
    bool Advance(double unscaledDelta);

    AssetRef<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;

    State state_ = State::Stopped;
    double position_ = 0.0;
};

}  // namespace engine
