#pragma once
// The frame clock: scaled and unscaled frame time, the time scale and the fixed-step accumulator.
// Times are doubles so that long runs never lose frames to rounding.

#include <cstdint>

namespace engine {

class FrameClock {
public:
    static constexpr double kDefaultFrame = 1.0 / 60.0;  // headless frame length (60 fps target)
    static constexpr double kMaxDeltaTime = 1.0 / 3.0;   // longest scaled step a frame may take
    static constexpr int kMaxFixedStepsPerFrame = 8;
    static constexpr double kWaitEpsilon = 1e-6;  // elapsed-time waits compare with >= (wait - eps)

    // Starts a frame of unscaled length u: the time-scale write of the previous frame applies now.
    void BeginFrame(double u);

    int64_t frameCount() const { return frameCount_; }
    double deltaTime() const { return deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    // The scale that is in force this frame; a write shows here only from the next frame on.
    double timeScale() const { return pendingTimeScale_; }
    double activeTimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { pendingTimeScale_ = scale < 0 ? 0 : scale; }

    double fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(double h) { fixedDeltaTime_ = h; }
    double fixedTime() const { return fixedTime_; }
    double fixedUnscaledTime() const { return fixedUnscaledTime_; }

    // Fixed-step accounting for the physics phase: returns how many steps this frame runs.
    int TakeFixedSteps();
    void AdvanceFixedStep() {
        fixedTime_ += fixedDeltaTime_;
        fixedUnscaledTime_ += fixedDeltaTime_;
    }

private:
    int64_t frameCount_ = 0;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double timeScale_ = 1.0;
    double pendingTimeScale_ = 1.0;
    double fixedDeltaTime_ = 0.02;
    double fixedTime_ = 0.0;
    double fixedUnscaledTime_ = 0.0;
    double accumulator_ = 0.0;
};

}  // namespace engine
