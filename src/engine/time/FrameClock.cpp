#include "engine/time/FrameClock.h"

#include <algorithm>

namespace engine {

void FrameClock::BeginFrame(double u) {
    ++frameCount_;
    timeScale_ = pendingTimeScale_;
    unscaledDeltaTime_ = u;
    deltaTime_ = std::min(u, kMaxDeltaTime) * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += u;
}

int FrameClock::TakeFixedSteps() {
    if (deltaTime_ <= 0.0) return 0;
    accumulator_ += deltaTime_;
    int steps = 0;
    while (accumulator_ >= fixedDeltaTime_ - kWaitEpsilon && steps < kMaxFixedStepsPerFrame) {
        accumulator_ -= fixedDeltaTime_;
        ++steps;
    }
    // A backlog beyond the cap is dropped rather than carried: slow frames slow the game down
    // instead of making the next frames run long bursts of steps.
    if (steps == kMaxFixedStepsPerFrame) accumulator_ = std::min(accumulator_, fixedDeltaTime_);
    if (accumulator_ < 0.0) accumulator_ = 0.0;
    return steps;
}

}  // namespace engine
