#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/io/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : active_) {
        s->done = true;
        if (s->coroutine && !s->running) {
            s->coroutine.destroy();
            s->coroutine = {};
        }
    }
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!host.gameObject().activeInHierarchy() || host.isPendingDestroy()) {
        Log::Error("Cannot start a routine on " + host.gameObject().name() + ": the object is inactive");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->coroutine = routine.Release();
    if (!state->coroutine) return {};
    state->coroutine.promise().state = state.get();
    state->host = Ref<Component>(&host);
    state->order = nextOrder_++;
    active_.push_back(state);
    host.routines_.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done) return;
    state->done = true;
    // A routine that stops itself keeps running until its next wait; the frame goes then.
    if (!state->running && state->coroutine) {
        state->coroutine.destroy();
        state->coroutine = {};
    }
}

void RoutineScheduler::StopAll(Component& host) {
    auto routines = std::move(host.routines_);
    host.routines_.clear();
    for (auto& weak : routines) {
        if (auto s = weak.lock()) Stop(s);
    }
}

void RoutineScheduler::Park(RoutineState& state) {
    if (state.wait.kind == WaitKind::EndOfFrame) {
        if (auto s = Find(&state)) endOfFrame_.push_back(std::move(s));
    }
}

std::shared_ptr<RoutineState> RoutineScheduler::Find(const RoutineState* state) const {
    // The newest routines are the likeliest to be parking.
    for (auto it = active_.rbegin(); it != active_.rend(); ++it) {
        if (it->get() == state) return *it;
    }
    return nullptr;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->done || !state->coroutine) return;
    state->wait = Wait{};
    state->running = true;
    state->coroutine.resume();
    state->running = false;
    if (state->coroutine.done() || state->done) Finish(*state);
}

void RoutineScheduler::Finish(RoutineState& state) {
    state.done = true;
    if (state.coroutine) {
        state.coroutine.destroy();
        state.coroutine = {};
    }
    if (inPhase_) ResumeWaitersOf(state);
}

void RoutineScheduler::ResumeWaitersOf(const RoutineState& finished) {
    for (size_t i = 0; i < active_.size(); ++i) {
        auto s = active_[i];
        if (s->done || s->resumedInPass == pass_) continue;
        if (s->wait.kind != WaitKind::Routine || s->wait.routine.get() != &finished) continue;
        s->resumedInPass = pass_;
        Resume(s);
    }
}

bool RoutineScheduler::IsMet(const Wait& wait) const {
    const FrameClock& t = Runtime::Current().time();
    const bool laterFrame = t.frameCount() > wait.frame;
    switch (wait.kind) {
        case WaitKind::None: return true;
        case WaitKind::NextFrame: return laterFrame;
        case WaitKind::Seconds:
            return laterFrame && t.time() - wait.since >= wait.seconds - FrameClock::kWaitEpsilon;
        case WaitKind::Realtime:
            return laterFrame && t.unscaledTime() - wait.since >= wait.seconds - FrameClock::kWaitEpsilon;
        case WaitKind::Until: return laterFrame && wait.predicate && wait.predicate();
        case WaitKind::EndOfFrame: return false;
        case WaitKind::Routine: return !wait.routine || wait.routine->done;
        case WaitKind::Operation: return !wait.operation || wait.operation->isDone();
    }
    return false;
}

void RoutineScheduler::RunRoutinePhase() {
    ++pass_;
    inPhase_ = true;
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        auto s = active_[i];
        if (s->done || s->resumedInPass == pass_ || s->wait.kind == WaitKind::EndOfFrame) continue;
        bool met = false;
        try {
            met = IsMet(s->wait);
        } catch (const std::exception& e) {
            Log::Error(std::string("Routine wait condition failed: ") + e.what());
            Stop(s);
            continue;
        }
        if (!met) continue;
        s->resumedInPass = pass_;
        Resume(s);
    }
    inPhase_ = false;
    std::erase_if(active_, [](const auto& s) { return s->done; });
}

void RoutineScheduler::RunEndOfFramePhase() {
    auto waiting = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& s : waiting) {
        if (!s->done && s->wait.kind == WaitKind::EndOfFrame) Resume(s);
    }
    std::erase_if(active_, [](const auto& s) { return s->done; });
}

size_t RoutineScheduler::activeCount() const {
    return static_cast<size_t>(std::count_if(active_.begin(), active_.end(), [](const auto& s) { return !s->done; }));
}

}  // namespace engine
