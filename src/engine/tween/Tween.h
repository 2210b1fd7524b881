#pragma once
// The timing core shared by every tween kind: delay, loops, speed-based duration, relative end,
// pause, callbacks and the end of life. A kind supplies two things: how to capture its start value
// from the target, and how to write the value at a point of a loop.
//
// Life of a tween (advanced only by the tween pass of the frame):
//   pending  - created; nothing happens before its first pass, which advances it by 0;
//   delaying - its delay counts down on its own time base (not while paused);
//   running  - the start value is captured (so a relative end and a speed-based duration are
//              computed now), OnStart runs, then loops play until the last one ends;
//   ended    - by completion (OnComplete, then OnKill) or by a kill (OnKill only). A tween whose
//              target was destroyed ends silently: no callback runs, since callbacks often reach
//              into the dead target.
// Callbacks may start, pause and kill tweens, their own included.

#include <optional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCallback.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

// Values are stored in content as integers.
enum class LoopType : int {
    Restart = 0,      // every loop runs from start to end
    Yoyo = 1,         // odd loops run backwards, so two loops go there and back
    Incremental = 2,  // every loop adds (end - start) to where the previous one ended
};

class Tween {
public:
    using Callback = TweenCallback;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings. Delay, speed-based and relative only matter until the start is captured.
    void SetEase(Ease ease) { ease_ = ease; }
    void SetDelay(double seconds) { delay_ = seconds > 0 ? seconds : 0; }
    // N plays; -1 plays endlessly; any other value below 1 means one play.
    void SetLoops(int loops, LoopType type = LoopType::Restart);
    // The duration becomes a speed: units (or degrees) per second of the distance to travel.
    void SetSpeedBased(bool speedBased) { speedBased_ = speedBased; }
    // The end becomes an offset from the start value captured after the delay.
    void SetRelative(bool relative) { relative_ = relative; }
    // Unscaled tweens advance by real frame time and keep running while the time scale is 0.
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    // Physics-step tweens advance by the fixed step, once per physics step of the frame, after the
    // rigid bodies; they hold while the time scale is 0, as the physics does.
    void SetPhysicsStep(bool physicsStep) { physicsStep_ = physicsStep; }
    // Seconds per loop (or a speed when speed-based); ignored once the start is captured.
    void SetDuration(double duration);

    void OnStart(Callback fn) { SetCallback(onStart_, std::move(fn)); }
    void OnUpdate(Callback fn) { SetCallback(onUpdate_, std::move(fn)); }
    void OnStepComplete(Callback fn) { SetCallback(onStepComplete_, std::move(fn)); }
    void OnComplete(Callback fn) { SetCallback(onComplete_, std::move(fn)); }
    void OnKill(Callback fn) { SetCallback(onKill_, std::move(fn)); }

    // Ends the tween without completing it; OnKill runs. A no-op once it has ended.
    void Kill();
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    bool isActive() const { return phase_ != Phase::Ended; }
    bool isPaused() const { return paused_; }
    bool unscaled() const { return unscaled_; }
    bool physicsStep() const { return physicsStep_; }
    Ease ease() const { return ease_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    int completedLoops() const { return completedLoops_; }
    const TweenTarget& target() const { return target_; }

    // One step of the tween pass: dt seconds on the tween's own time base.
    void Advance(double dt);

protected:
    Tween(TweenTarget target, double duration) : target_(std::move(target)), duration_(duration) {}

    // Reads the start from the target and fixes the end (start + end when relative). Returns the
    // distance between start and end, the basis of a speed-based duration, or nullopt for a kind
    // whose duration cannot be speed-based.
    virtual std::optional<double> CaptureStart(bool relative) = 0;
    // Writes the value at time fraction t of a loop (already reversed on backward yoyo loops);
    // `increments` is how many times (end - start) incremental loops have added so far.
    virtual void Apply(double t, int increments) = 0;

    double Eased(double t) const { return EvaluateEase(ease_, t); }

private:
    enum class Phase { Pending, Delaying, Running, Ended };

    bool BeginRunning();
    void RunLoops(double dt);
    void ApplyLoopPoint(int loop, double t);
    void Complete();
    void EndSilently();
    void ReleaseCallbacks();
    // A callback and how many times it was set or released, so Invoke can tell whether the
    // callback replaced or released itself while it ran.
    struct Slot {
        Callback fn;
        unsigned writes = 0;
    };
    static void SetCallback(Slot& slot, Callback fn);
    bool Invoke(Slot& slot, const char* which);
    bool stopped() const { return phase_ == Phase::Ended || paused_; }

    TweenTarget target_;
    Phase phase_ = Phase::Pending;
    Ease ease_ = Ease::Unset;
    double duration_;  // a speed until the start is captured, when speed-based
    double delay_ = 0;
    double delayElapsed_ = 0;
    double position_ = 0;  // seconds into the current loop
    int loops_ = 1;
    int completedLoops_ = 0;
    LoopType loopType_ = LoopType::Restart;
    bool speedBased_ = false;
    bool relative_ = false;
    bool unscaled_ = false;
    bool physicsStep_ = false;
    bool paused_ = false;
    Slot onStart_;
    Slot onUpdate_;
    Slot onStepComplete_;
    Slot onComplete_;
    Slot onKill_;
};

}  // namespace engine
