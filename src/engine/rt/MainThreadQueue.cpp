#include "engine/rt/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/io/Log.h"

namespace engine {

void MainThreadQueue::Post(Action action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

bool MainThreadQueue::PopFront(Action& out) {
    std::lock_guard lock(mutex_);
    if (actions_.empty()) return false;
    out = std::move(actions_.front());
    actions_.pop_front();
    return true;
}

std::size_t MainThreadQueue::Drain() {
    std::size_t ran = 0;
    Action action;
    while (PopFront(action)) {
        ++ran;
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("Main-thread action failed: ") + e.what());
        } catch (...) {
            Log::Error("Main-thread action failed with a non-standard exception");
        }
        // Release what the action captured before taking the next one.
        action = nullptr;
    }
    return ran;
}

std::size_t MainThreadQueue::size() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

void MainThreadQueue::Clear() {
    std::deque<Action> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(actions_);
    }
    // The dropped actions are destroyed here, outside the lock: their captures may post.
}

}  // namespace engine
