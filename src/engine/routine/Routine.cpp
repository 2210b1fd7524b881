#include "engine/routine/Routine.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Runtime.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    // A routine that was never started still owns its frame.
    if (handle_) handle_.destroy();
}

bool RoutineHandle::isDone() const { return !state_ || state_->done; }

void RoutineHandle::Stop() const {
    if (!state_ || state_->done) return;
    if (Runtime* rt = Runtime::TryCurrent()) rt->routines().Stop(state_);
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    RoutineState* state = h.promise().state;
    state->wait = std::move(wait);
    Runtime::Current().routines().Park(*state);
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown exception");
    }
}

namespace {

WaitAwaiter Timed(WaitKind kind, double seconds) {
    const FrameClock& t = Runtime::Current().time();
    WaitAwaiter a;
    a.wait.kind = kind;
    a.wait.seconds = seconds;
    a.wait.since = kind == WaitKind::Realtime ? t.unscaledTime() : t.time();
    a.wait.frame = t.frameCount();
    return a;
}

}  // namespace

WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) { return Timed(WaitKind::Seconds, w.seconds); }

WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    return Timed(WaitKind::Realtime, w.seconds);
}

WaitAwaiter Routine::promise_type::await_transform(NextFrame) { return Timed(WaitKind::NextFrame, 0.0); }

WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) { return Timed(WaitKind::EndOfFrame, 0.0); }

WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
    WaitAwaiter a = Timed(WaitKind::Until, 0.0);
    // Tested once at the yield: a condition that already holds costs no frame.
    a.ready = w.predicate();
    a.wait.predicate = std::move(w.predicate);
    return a;
}

WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
    return await_transform(WaitUntil([p = std::move(w.predicate)] { return !p(); }));
}

WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& r) {
    WaitAwaiter a = Timed(WaitKind::Routine, 0.0);
    a.ready = r.isDone();
    a.wait.routine = r.state();
    return a;
}

WaitAwaiter Routine::promise_type::await_transform(Routine r) {
    Component* host = state->host.get();
    if (!host) return WaitAwaiter{{}, true};
    return await_transform(host->StartCoroutine(std::move(r)));
}

WaitAwaiter Routine::promise_type::await_transform(AsyncOperationPtr op) {
    WaitAwaiter a = Timed(WaitKind::Operation, 0.0);
    a.ready = !op || op->isDone();
    a.wait.operation = std::move(op);
    return a;
}

}  // namespace engine
