#pragma once
// The base of the fighters' animators: what a fighter, its states and its skills ask of the model
// that plays their animations. The base itself plays nothing: it answers time 0 and duration -1,
// keeps status and playSpeed as plain fields, and ignores Play and SetTimeScale.
//
// The two callbacks are for animators that report animation events; none of ours raises them.

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace brume {

class BruBaseAnimator : public engine::Behaviour {
public:
    std::function<void(const std::string& eventName, const std::vector<std::any>& parameters)>
        onAnimTriggerEvent;
    std::function<void(const std::string& animationName)> onAnimCompleteCallback;

    // The current animation's normalised time: its whole part counts finished passes.
    virtual float normalizedTime() const { return 0.0f; }
    // The length in seconds of the clip with exactly this name, or -1.
    virtual float GetAnimDuration(std::string_view /*name*/) const { return -1.0f; }
    // Whether the model animates (false freezes it).
    virtual bool status() const { return status_; }
    virtual void SetStatus(bool status) { status_ = status; }
    virtual float playSpeed() const { return playSpeed_; }
    virtual void SetPlaySpeed(float speed) { playSpeed_ = speed; }
    // force restarts an animation already playing; loop is the caller's wish, which looping states
    // already carry.
    virtual void Play(std::string_view /*animationName*/, bool /*loop*/, bool /*force*/) {}
    virtual void Play(int /*animationId*/, bool /*loop*/, bool /*force*/) {}
    virtual void SetTimeScale(float /*timeScale*/) {}

    template <class V>
    void Reflect(V& v) {
        v("status", status_);
        v("playSpeed", playSpeed_);
    }

private:
    bool status_ = false;
    float playSpeed_ = 0.0f;
};

}  // namespace brume
