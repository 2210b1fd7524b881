#pragma once
// A particle system as state: whether it plays, for how long, and the colour over lifetime the
// game gave it. Nothing is emitted or drawn.
//
// A non-looping system plays for its duration plus the start lifetime of its last particles (scaled
// time) and then stops by itself; a looping one plays until stopped. Play and Stop reach the systems
// on child objects too unless asked otherwise. With play-on-awake (the default) a system starts
// whenever it becomes active and enabled; deactivating it stops it.

#include <optional>

#include "engine/render/Gradient.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    // Scaled seconds since the last start.
    double time() const { return elapsed_; }

    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool loop() const { return looping_; }
    void SetLoop(bool looping) { looping_ = looping; }
    float startLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Empty until the game sets one.
    const std::optional<Gradient>& colorOverLifetime() const { return colorOverLifetime_; }
    void SetColorOverLifetime(Gradient gradient) { colorOverLifetime_ = std::move(gradient); }

    template <class V>
    void Reflect(V& v) {
        v("duration", duration_);
        v("looping", looping_);
        v("startLifetime", startLifetime_);
        v("playOnAwake", playOnAwake_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticlePlayback;

    void PlaySelf();
    // Advances by a frame's scaled delta; false once the system has stopped.
    bool Advance(double scaledDelta);

    float duration_ = 5.0f;
    bool looping_ = true;
    float startLifetime_ = 5.0f;
    bool playOnAwake_ = true;
    std::optional<Gradient> colorOverLifetime_;

    bool playing_ = false;
    double elapsed_ = 0.0;
};

}  // namespace engine
