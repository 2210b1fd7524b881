#pragma once
// Resumable routines: C++20 coroutines hosted by a component.
//
//   Routine GameManager::AutoSave(float interval) {   // a member function, arguments by value
//       while (true) {
//           co_await WaitForSeconds(interval);
//           SaveGameManager::I()->Save();
//       }
//   }
//   StartCoroutine(AutoSave(5.0f));
//
// Starting runs the body synchronously up to its first wait. Waits: WaitForSeconds (scaled time),
// WaitForSecondsRealtime, NextFrame, WaitForEndOfFrame, WaitUntil / WaitWhile (tested at the
// yield, then once per frame), another routine (a RoutineHandle, or a Routine, which is started
// on the same host), and an asynchronous operation. A host's routines stop when its object is
// deactivated or destroyed (not when the component is only disabled). An exception escaping a
// routine is logged and ends that routine only. Never write a routine as a capturing lambda: the
// captures die with the lambda object while the routine still runs. And give a wait's predicate no
// capture with a destructor (a handle, a shared pointer) inside the co_await itself: g++ 12
// destroys such a temporary twice. Capture `this` or plain values, or name the wait first:
//   WaitUntil untilDone([handle] { return handle->done; });
//   co_await std::move(untilDone);

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/rt/AsyncOperation.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;

struct WaitForSeconds {
    double seconds;
    explicit WaitForSeconds(double s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
    double seconds;
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};
struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
};

enum class WaitKind { None, NextFrame, Seconds, Realtime, Until, EndOfFrame, Routine, Operation };

struct RoutineState;

// What a suspended routine waits for.
struct Wait {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    double since = 0.0;  // scaled or unscaled time at the yield
    int64_t frame = 0;   // frame of the yield
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> routine;
    AsyncOperationPtr operation;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Gives the coroutine frame away to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// A handle to a started routine: stop it, ask whether it ended, or co_await it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool isDone() const;  // finished, stopped, or never started
    void Stop() const;
    explicit operator bool() const { return state_ != nullptr; }
    bool operator==(const RoutineHandle& o) const { return state_ == o.state_; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

struct RoutineState {
    Routine::Handle coroutine;
    Ref<Component> host;
    uint64_t order = 0;
    Wait wait;
    bool done = false;
    bool running = false;
    uint64_t resumedInPass = 0;
};

struct WaitAwaiter {
    Wait wait;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};

struct Routine::promise_type {
    RoutineState* state = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    WaitAwaiter await_transform(WaitForSeconds w);
    WaitAwaiter await_transform(WaitForSecondsRealtime w);
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitForEndOfFrame);
    WaitAwaiter await_transform(WaitUntil w);
    WaitAwaiter await_transform(WaitWhile w);
    WaitAwaiter await_transform(const RoutineHandle& r);
    WaitAwaiter await_transform(Routine r);
    WaitAwaiter await_transform(AsyncOperationPtr op);
    template <class Op>
    requires std::is_base_of_v<AsyncOperation, Op> WaitAwaiter
    await_transform(const std::shared_ptr<Op>& op) {
        return await_transform(std::static_pointer_cast<AsyncOperation>(op));
    }
};

}  // namespace engine
