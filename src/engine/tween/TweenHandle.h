#pragma once
// The caller's handle on a tween, with fluent setters:
//
//   TweenLocalMoveX(panel->transform(), 0.0f, 0.4f).SetEase(Ease::OutBack).SetDelay(0.1f)
//       .OnComplete([this] { ShowButtons(); });
//
// A handle is weak: once the tween has ended it is inert (setters do nothing, isActive() is false),
// so a screen may keep one in a field and kill it later without checking. Settings made after the
// start was captured (after the delay) only apply where they still can: the ease, loops, pause and
// callbacks at any time; delay, speed-based and relative not any more.

#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetSpeedBased(bool speedBased = true);
    TweenHandle& SetRelative(bool relative = true);
    // true: advance by unscaled time (runs while the time scale is 0); false: scaled (the default).
    TweenHandle& SetUpdate(bool unscaled);
    // true: advance on the physics step (by the fixed step, in the physics phase).
    TweenHandle& SetPhysicsStep(bool physicsStep = true);

    TweenHandle& OnStart(Tween::Callback fn);
    TweenHandle& OnUpdate(Tween::Callback fn);
    // After every finished loop, the last one included, before OnComplete.
    TweenHandle& OnStepComplete(Tween::Callback fn);
    // After the last loop; never for an endless tween, never after a kill.
    TweenHandle& OnComplete(Tween::Callback fn);
    // On every end, completion or kill.
    TweenHandle& OnKill(Tween::Callback fn);

    void Kill();
    TweenHandle& Pause();
    TweenHandle& Play();

    // Not ended yet (a paused tween is active).
    bool isActive() const;
    // The tween while it lives, else nullptr.
    Tween* get() const;

private:
    std::weak_ptr<Tween> tween_;
};

}  // namespace engine
