#pragma once
// The result of a service call that completes later, on a worker thread, as the real SDKs' tasks do.
//
//   backend.CheckDependencies()->ContinueOnMain([](const Task<DependencyStatus>& t) {
//       if (t.result() == DependencyStatus::Available) ...     // main thread, F1 of a later frame
//   });
//
// ContinueWith runs on the thread that completes the task (a worker: touch nothing of the game
// there, hand work over through a main-thread queue); one registered after completion runs at once,
// on the registering thread. ContinueOnMain runs on the main thread in the delivery phase (F1) of
// the frame in which the task completed; one registered after completion runs at the next delivery
// phase, never inside the registering call. Routines may also `co_await` a task, since it is an
// AsyncOperation.
//
// Tasks are made by SdkDelivery::NewTask (they must be shared-owned). result() and error() are
// meaningful once isDone(); a failed task holds a default result. A task that never completes
// simply keeps its continuations: they never run.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/rt/AsyncOperation.h"
#include "engine/rt/MainThreadQueue.h"

namespace engine {

class TaskBase : public AsyncOperation, public std::enable_shared_from_this<TaskBase> {
public:
    explicit TaskBase(std::weak_ptr<MainThreadQueue> mainQueue) : mainQueue_(std::move(mainQueue)) {}

    bool isFaulted() const { return failed(); }

protected:
    // Continuations receive the task itself, so they need not own it while they wait.
    using Action = std::function<void(TaskBase&)>;

    void AddWorkerContinuation(Action action);
    void AddMainContinuation(Action action);
    // Marks the task done (failed when `error` is given), runs the worker continuations on this
    // thread and hands the main ones over.
    void Finish(const std::string* error = nullptr);

private:
    void PostToMain(Action action);

    std::weak_ptr<MainThreadQueue> mainQueue_;  // the queue dies with its engine context
    std::mutex mutex_;
    bool finished_ = false;
    std::vector<Action> onWorker_;
    std::vector<Action> onMain_;
};

template <class T = void>
class Task final : public TaskBase {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    using Continuation = std::function<void(const Task&)>;

    using TaskBase::TaskBase;

    const Value& result() const requires(!std::is_void_v<T>) { return value_; }

    void ContinueWith(Continuation fn) {
        if (fn) AddWorkerContinuation(Bind(std::move(fn)));
    }
    void ContinueOnMain(Continuation fn) {
        if (fn) AddMainContinuation(Bind(std::move(fn)));
    }

    // Completion, called by the simulator on the completing thread. A second completion is ignored.
    void SetResult(Value value = {}) {
        if (isDone()) return;
        value_ = std::move(value);
        Finish();
    }
    void SetError(std::string error) {
        if (isDone()) return;
        Finish(&error);
    }

private:
    static Action Bind(Continuation fn) {
        return [fn = std::move(fn)](TaskBase& task) { fn(static_cast<const Task&>(task)); };
    }

    Value value_{};
};

template <class T>
using TaskPtr = std::shared_ptr<Task<T>>;

}  // namespace engine
