#include "engine/tween/Tween.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/io/Log.h"

namespace engine {
namespace {
// Time comparisons allow for rounding in accumulated frame times, so a 1 s tween at 60 frames per
// second ends on its 60th advance and not one frame late.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops == -1 ? -1 : std::max(loops, 1);
    loopType_ = type;
}

void Tween::SetDuration(double duration) {
    if (phase_ == Phase::Pending || phase_ == Phase::Delaying) duration_ = std::max(duration, 0.0);
}

void Tween::Kill() {
    if (phase_ == Phase::Ended) return;
    if (target_.isSet() && !target_.alive()) {
        EndSilently();
        return;
    }
    phase_ = Phase::Ended;
    Invoke(onKill_, "OnKill");
    ReleaseCallbacks();
}

void Tween::Advance(double dt) {
    if (phase_ == Phase::Ended) return;
    if (target_.isSet() && !target_.alive()) {
        EndSilently();
        return;
    }
    if (paused_) return;
    if (phase_ == Phase::Pending) {
        phase_ = Phase::Delaying;
        dt = 0;  // the first pass only evaluates
    }
    if (phase_ == Phase::Delaying) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_ - kTimeEpsilon) return;
        dt = std::max(0.0, delayElapsed_ - delay_);  // what is left of this step after the delay
        if (!BeginRunning()) return;
    }
    RunLoops(dt);
}

bool Tween::BeginRunning() {
    const std::optional<double> distance = CaptureStart(relative_);
    if (speedBased_ && distance) duration_ = duration_ > 0 ? *distance / duration_ : 0.0;
    phase_ = Phase::Running;
    return Invoke(onStart_, "OnStart") && !paused_;
}

void Tween::RunLoops(double dt) {
    position_ += dt;
    while (position_ >= duration_ - kTimeEpsilon) {
        const int finished = completedLoops_++;
        position_ = std::max(0.0, position_ - duration_);
        ApplyLoopPoint(finished, 1.0);
        if (loops_ >= 0 && completedLoops_ >= loops_) {
            if (Invoke(onUpdate_, "OnUpdate") && Invoke(onStepComplete_, "OnStepComplete")) Complete();
            return;
        }
        if (!Invoke(onStepComplete_, "OnStepComplete") || paused_) return;
        if (loops_ < 0 && duration_ <= kTimeEpsilon) {
            // Endless and instant: one loop per pass, or this pass would never end.
            Invoke(onUpdate_, "OnUpdate");
            return;
        }
    }
    ApplyLoopPoint(completedLoops_, position_ / duration_);
    Invoke(onUpdate_, "OnUpdate");
}

void Tween::ApplyLoopPoint(int loop, double t) {
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    const int increments = loopType_ == LoopType::Incremental ? loop : 0;
    Apply(backwards ? 1.0 - t : t, increments);
}

void Tween::Complete() {
    phase_ = Phase::Ended;
    Invoke(onComplete_, "OnComplete");
    Invoke(onKill_, "OnKill");
    ReleaseCallbacks();
}

void Tween::EndSilently() {
    phase_ = Phase::Ended;
    ReleaseCallbacks();
}

void Tween::SetCallback(Slot& slot, Callback fn) {
    slot.fn = std::move(fn);
    ++slot.writes;
}

void Tween::ReleaseCallbacks() {
    // Captured state (often a screen's `this`) must not outlive the tween's usefulness.
    for (Slot* slot : {&onStart_, &onUpdate_, &onStepComplete_, &onComplete_, &onKill_})
        SetCallback(*slot, nullptr);
}

bool Tween::Invoke(Slot& slot, const char* which) {
    if (slot.fn) {
        // The callback runs out of its slot, since it may replace or release itself while it runs,
        // and goes back unless that happened. Moving it, unlike a copy, never allocates.
        Callback call = std::move(slot.fn);
        slot.fn = nullptr;
        const unsigned writes = slot.writes;
        try {
            call();
        } catch (const std::exception& e) {
            Log::Error(std::string("Tween ") + which + " callback failed: " + e.what());
            Kill();
        }
        if (slot.writes == writes) slot.fn = std::move(call);
    }
    return phase_ != Phase::Ended;
}

}  // namespace engine
