#pragma once
// A video player on an object: it plays a clip from a local file's address into a render texture,
// with audio track 0 sent to an audio source. Nothing is decoded or drawn: preparing takes the
// device's scripted number of frames, and a clip lasts the scripted length (VideoScript.h) of
// unscaled time, whatever the file holds.
//
//   player->SetUrl("file:///.../123.mp4");
//   player->loopPointReached.Add(this, [this](VideoPlayer&) { OnEnd(); });
//   player->Prepare();            // isPrepared() turns true a few frames later
//   player->Play();               // a player that is not prepared prepares first
//
// Reaching the end raises loopPointReached; a looping player starts again, another stops. Stop
// rewinds and forgets the preparation. Disabling the player or deactivating its object stops it.

#include <memory>
#include <string>

#include "engine/media/AudioSource.h"
#include "engine/render/RenderTexture.h"
#include "engine/rt/MulticastDelegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class VideoPlayer : public Component {
public:
    enum class AudioOutputMode { None, AudioSource };

    const std::string& url() const { return url_; }
    // A new address forgets the preparation of the old one.
    void SetUrl(std::string url);
    bool isLooping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }

    void Prepare();
    bool isPrepared() const { return state_ == State::Prepared || state_ == State::Playing; }
    void Play();
    void Stop();
    bool isPlaying() const {
        return state_ == State::Playing || (state_ == State::Preparing && playWhenPrepared_);
    }
    // Unscaled seconds into the clip.
    double time() const { return time_; }

    AudioOutputMode audioOutputMode() const { return audioOutputMode_; }
    void SetAudioOutputMode(AudioOutputMode mode) { audioOutputMode_ = mode; }
    // Only track 0 exists.
    void SetTargetAudioSource(int track, AudioSource* source);
    AudioSource* targetAudioSource() const { return audioSource_.get(); }
    const RenderTexturePtr& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(RenderTexturePtr texture) { targetTexture_ = std::move(texture); }

    // Raised with the player when the clip reaches its end.
    MulticastDelegate<VideoPlayer&> loopPointReached;

    template <class V>
    void Reflect(V& v) {
        v("url", url_);
        v("isLooping", looping_);
    }

protected:
    void OnDisable() override { Stop(); }

private:
    friend class VideoPlayback;
    enum class State { Idle, Preparing, Prepared, Playing };

    // Advances one frame of unscaled length; false once the player needs no more frames.
    bool Advance(double unscaledDelta);
    void StartPreparing();

    std::string url_;
    bool looping_ = false;
    AudioOutputMode audioOutputMode_ = AudioOutputMode::AudioSource;
    Ref<AudioSource> audioSource_;
    RenderTexturePtr targetTexture_;

    State state_ = State::Idle;
    bool playWhenPrepared_ = false;
    int framesToPrepared_ = 0;
    double time_ = 0.0;
};

}  // namespace engine
