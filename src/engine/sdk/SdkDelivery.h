#pragma once
// How the simulated services answer: on a worker thread, or on the main thread inside a chosen
// phase of the frame, after a scripted delay.
//
// A worker delivery runs on a thread of its own while the frame waits for it, so whatever it hands
// to the main thread arrives in a fixed order and frame: runs stay deterministic, yet the code under
// test really is called from another thread. Everything a delivery (or any other thread) posts
// with PostToMain runs in the delivery phase (F1), after the delivery that posted it.
//
// Deliveries due in the same frame run in the order they were scheduled. Those scheduled while
// deliveries run are due one frame later at the earliest. Pending deliveries are dropped with the
// engine context.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/rt/MainThreadQueue.h"
#include "engine/scene/RuntimeModule.h"
#include "engine/sdk/ReplyDelay.h"
#include "engine/sdk/Task.h"

namespace engine {

// The frame phases in which a main-thread delivery can run.
enum class DeliveryPhase { Async, Input, Animator, Tween, FrameEnd };

class SdkDelivery final : public RuntimeModule {
public:
    using Action = std::function<void()>;

    SdkDelivery();
    // The delivery module of the current engine context.
    static SdkDelivery& Current();

    void OnWorker(ReplyDelay delay, Action action);
    // On a worker, at the first delivery phase after `operation` is done (never in this frame).
    void OnWorkerWhenDone(std::shared_ptr<const AsyncOperation> operation, Action action);
    void OnMain(ReplyDelay delay, DeliveryPhase phase, Action action);
    // Safe from any thread.
    void PostToMain(Action action) { mainQueue_->Post(std::move(action)); }

    // A task whose main-thread continuations run here.
    template <class T = void>
    TaskPtr<T> NewTask() {
        return std::make_shared<Task<T>>(mainQueue_);
    }
    // Completes the task on a worker after the delay.
    template <class T>
    void Complete(const TaskPtr<T>& task, ReplyDelay delay, typename Task<T>::Value value = {}) {
        OnWorker(delay, [task, value = std::move(value)]() mutable { task->SetResult(std::move(value)); });
    }
    template <class T>
    void CompleteWithError(const TaskPtr<T>& task, ReplyDelay delay, std::string error) {
        OnWorker(delay, [task, error = std::move(error)]() mutable { task->SetError(std::move(error)); });
    }

    // The UTC time (ticks) of the delivery being run; workers may read it, as they cannot reach the
    // engine context's clock.
    std::int64_t deliveryUtcTicks() const { return deliveryUtcTicks_; }
    size_t pendingCount() const { return pending_.size(); }

    void OnAsyncPhase() override;
    void OnInputPhase() override { RunDue(DeliveryPhase::Input); }
    void OnAnimatorPhase(double) override { RunDue(DeliveryPhase::Animator); }
    void OnTweenPhase(double, double) override { RunDue(DeliveryPhase::Tween); }
    void OnFrameEnd() override { RunDue(DeliveryPhase::FrameEnd); }

private:
    struct Pending {
        std::int64_t dueFrame;
        double dueTime;  // unscaled seconds
        DeliveryPhase phase;
        bool onWorker;
        Action action;
        std::shared_ptr<const AsyncOperation> after;  // also waits for this one to be done
    };

    void Schedule(ReplyDelay delay, DeliveryPhase phase, bool onWorker, Action action,
                  std::shared_ptr<const AsyncOperation> after = nullptr);
    void RunDue(DeliveryPhase phase);
    void Run(Pending& pending);

    std::shared_ptr<MainThreadQueue> mainQueue_;
    std::vector<Pending> pending_;  // in scheduling order
    std::int64_t deliveryUtcTicks_ = 0;
};

}  // namespace engine
