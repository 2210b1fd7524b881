#pragma once
// A module of the engine context with state of its own (tweens, animators, physics, input, web).
// The runtime creates it on first use and calls its phase hooks in every frame, in the order the
// modules were created.

namespace engine {

class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
    // F1, after scene operations: results finished elsewhere become visible.
    virtual void OnAsyncPhase() {}
    // F2: input is sampled, queued taps are delivered.
    virtual void OnInputPhase() {}
    // F4, after the components' physics steps of one fixed step of length h.
    virtual void OnFixedStep(double /*h*/) {}
    // F7: animators advance by the scaled delta.
    virtual void OnAnimatorPhase(double /*scaledDelta*/) {}
    // F8: tweens advance.
    virtual void OnTweenPhase(double /*scaledDelta*/, double /*unscaledDelta*/) {}
    // After the frame (post F11).
    virtual void OnFrameEnd() {}
};

}  // namespace engine
