#pragma once
// Hands work from any thread to the main thread. Any thread may Enqueue; each frame, while its
// component is enabled, the dispatcher runs everything queued, oldest first. The queue's lock is held
// only to append or to take one entry, never while an entry runs, so an action may enqueue again:
// what it queues runs in the same drain, after what was already waiting.
//
//   MainThreadDispatcher::Enqueue([] { ... });   // from a store callback thread
//
// The component must exist before another thread enqueues: reading the accessor once on the main
// thread (the purchase service does so when created) finds or creates it. Enqueue itself never
// touches the component, so another thread calls it without the accessor:
//   MainThreadDispatcher::Enqueue([] { ... });

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/rt/MainThreadQueue.h"
#include "framework/core/SingletonMono.h"

namespace brume {

class MainThreadDispatcher : public SingletonMono<MainThreadDispatcher> {
public:
    // Queues the action. It runs inside the drain on the main thread, in queue order, as the first
    // step of a routine on the dispatcher's component: a failure is logged and ends that action only.
    static void Enqueue(std::function<void()> action);
    // Queues the start of the routine on the dispatcher's component. An empty routine is refused.
    static void Enqueue(engine::Routine routine);

    // The queue of the run, shared by every dispatcher component.
    static engine::MainThreadQueue& _executionQueue();

protected:
    void Update() override;

private:
    static engine::Routine RunAction(std::function<void()> action);
};

}  // namespace brume
