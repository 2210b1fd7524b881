#pragma once
// Hands work from any thread to the main thread: Post from anywhere, Drain on the main thread once
// per frame.
//
// Drain takes one action at a time under the lock and runs it with the lock released, so an action
// may post (even from another thread it waits for) without deadlock. Actions run in the order they
// were posted; one posted during a drain runs in that same drain. An action that throws is logged as
// an error and the drain goes on with the next.

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class MainThreadQueue {
public:
    using Action = std::function<void()>;

    void Post(Action action);
    // Runs actions until the queue is empty; returns how many ran.
    std::size_t Drain();
    std::size_t size() const;
    void Clear();

private:
    bool PopFront(Action& out);

    mutable std::mutex mutex_;
    std::deque<Action> actions_;
};

}  // namespace engine
