#include "engine/sdk/Task.h"

#include <exception>

#include "engine/io/Log.h"

namespace engine {
namespace {

// A continuation runs on a worker; an exception escaping it would end the process.
template <class F>
void RunContained(const F& action) {
    try {
        action();
    } catch (const std::exception& e) {
        Log::Error(std::string("Task continuation failed: ") + e.what());
    } catch (...) {
        Log::Error("Task continuation failed with a non-standard exception");
    }
}

}  // namespace

void TaskBase::AddWorkerContinuation(Action action) {
    {
        std::lock_guard lock(mutex_);
        if (!finished_) {
            onWorker_.push_back(std::move(action));
            return;
        }
    }
    RunContained([&] { action(*this); });
}

void TaskBase::AddMainContinuation(Action action) {
    {
        std::lock_guard lock(mutex_);
        if (!finished_) {
            onMain_.push_back(std::move(action));
            return;
        }
    }
    PostToMain(std::move(action));
}

void TaskBase::Finish(const std::string* error) {
    // Done first, so a continuation registered from here on sees the result.
    if (error) {
        Fail(*error);
    } else {
        Complete();
    }
    std::vector<Action> onWorker;
    std::vector<Action> onMain;
    {
        std::lock_guard lock(mutex_);
        finished_ = true;
        onWorker.swap(onWorker_);
        onMain.swap(onMain_);
    }
    for (const Action& action : onWorker) RunContained([&] { action(*this); });
    for (Action& action : onMain) PostToMain(std::move(action));
}

void TaskBase::PostToMain(Action action) {
    auto queue = mainQueue_.lock();
    if (!queue) return;
    // The posted call owns the task: nothing else may be holding it by the time the queue drains.
    queue->Post([self = shared_from_this(), action = std::move(action)] { action(*self); });
}

}  // namespace engine
