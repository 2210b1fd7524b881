#pragma once
// Plays the states of an animator controller on layer 0. Nothing is drawn: an animator is the
// current state and its time, which the game reads back (normalised time, state name).
//
// Play switches at once: inside the call the state and its time change, so the reads that follow
// see the new state at normalised time 0 (or the time asked for) until the animator pass of the
// frame advances it by the scaled frame time x speed. Normalised time is unbounded: its whole part
// counts finished passes of the clip, and a one-shot clip has ended at 1 or more (it then holds
// its last pose). Clip events crossed by an advance fire in that pass, once each. Each time the
// animator becomes active and enabled it starts over in the default state at time 0.

#include <optional>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateHash.h"
#include "engine/res/AssetRef.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Component.h"

namespace engine {

// Stored for content; the headless animator always animates. Values as in content.
enum class AnimatorCullingMode : int { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

struct AnimatorStateInfo {
    int nameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds
    bool loop = false;
    bool IsName(std::string_view name) const { return StringToHash(name) == nameHash; }
};

class Animator : public Behaviour {
public:
    static constexpr int StringToHash(std::string_view name) { return engine::StringToHash(name); }

    // A new controller restarts the default state at time 0.
    void SetController(AssetRef<AnimatorController> controller);
    const AssetRef<AnimatorController>& controller() const { return controller_; }

    // Without a normalised time: the current state keeps its time and another state starts at 0.
    // With one, the state (re)starts there (0 forces a restart). An unknown state is ignored and
    // logged once; so is any layer but 0, the only one there is.
    void Play(std::string_view stateName, int layer = 0, std::optional<float> normalizedTime = std::nullopt);
    void Play(int stateNameHash, int layer = 0, std::optional<float> normalizedTime = std::nullopt);

    // The current state of layer 0; all zero without a controller.
    AnimatorStateInfo currentStateInfo(int layer = 0) const;
    float normalizedTime() const { return currentStateInfo().normalizedTime; }
    // The length of a clip of the controller by exact name, or -1 when there is none.
    float GetClipLength(std::string_view clip) const;

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorCullingMode cullingMode() const { return cullingMode_; }
    void SetCullingMode(AnimatorCullingMode mode) { cullingMode_ = mode; }

    // The animator pass: time moves on by scaledDelta x speed and crossed clip events fire.
    void Advance(double scaledDelta);

    // Designer-set fields, as content names them.
    template <class V>
    void Reflect(V& v) {
        v("controller", controller_);
        v("cullingMode", cullingMode_);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Enter(const AnimatorState* state, double seconds);
    void Switch(const AnimatorState* state, std::optional<float> normalizedTime, std::string_view asked);
    void FireEvents(double from, double to);

    AssetRef<AnimatorController> controller_;
    AnimatorCullingMode cullingMode_ = AnimatorCullingMode::AlwaysAnimate;
    float speed_ = 1.0f;
    const AnimatorState* state_ = nullptr;  // points into controller_, which it shares
    double time_ = 0.0;                     // seconds into the current state
    bool fresh_ = true;                     // not advanced since it (re)started: an event at `time_` is due
    unsigned entries_ = 0;                  // counts state entries, so event dispatch notices a Play
};

}  // namespace engine
