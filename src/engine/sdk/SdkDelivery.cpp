/*
 * Keeps scheduled actions in one list and runs the due ones when the frame reaches their phase,
 * either directly or on a thread that is joined at once. Schedule turns a delay into a due frame
 * and a due time, RunDue takes out the entries that have reached both, and Run executes them one
 * by one. The main-thread queue is drained after each delivery, so what one posts runs before the
 * next starts.
 */
#include "engine/sdk/SdkDelivery.h"

#include <exception>
#include <string>
#include <thread>

#include "engine/io/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// An exception that left a thread's function would end the process, and one on the main thread
// would skip the remaining due deliveries, so both are logged here instead.
template <class F>
void RunContained(const F& action, const char* where) {
    try {
        action();
    } catch (const std::exception& e) {
        Log::Error(std::string(where) + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(where) + " failed with a non-standard exception");
    }
}

}  // namespace

SdkDelivery::SdkDelivery() : mainQueue_(std::make_shared<MainThreadQueue>()) {}

SdkDelivery& SdkDelivery::Current() { return Runtime::Current().Module<SdkDelivery>(); }

void SdkDelivery::OnWorker(ReplyDelay delay, Action action) {
    Schedule(delay, DeliveryPhase::Async, true, std::move(action));
}

void SdkDelivery::OnWorkerWhenDone(std::shared_ptr<const AsyncOperation> operation, Action action) {
    if (!operation) return;
    Schedule(ReplyDelay::Frames(1), DeliveryPhase::Async, true, std::move(action), std::move(operation));
}

void SdkDelivery::OnMain(ReplyDelay delay, DeliveryPhase phase, Action action) {
    Schedule(delay, phase, false, std::move(action));
}

void SdkDelivery::Schedule(ReplyDelay delay, DeliveryPhase phase, bool onWorker, Action action,
                           std::shared_ptr<const AsyncOperation> after) {
    if (!action || delay.kind == ReplyDelay::Kind::Never) return;
    const std::int64_t frame = Time::frameCount();
    // A delay in seconds keeps frame + 1, so even zero seconds wait for the next frame. A delay in
    // frames keeps the due time 0.0 and lets the frame decide: Frames(3) asked in frame 10 is due
    // in frame 13.
    Pending p{frame + 1, 0.0, phase, onWorker, std::move(action), std::move(after)};
    if (delay.kind == ReplyDelay::Kind::Frames) {
        p.dueFrame = frame + delay.frames;
    } else {
        p.dueTime = Time::unscaledTime() + delay.seconds;
    }
    pending_.push_back(std::move(p));
}

void SdkDelivery::OnAsyncPhase() {
    RunDue(DeliveryPhase::Async);
    // Posts from threads that are not ours (a test's thread, a web worker) land here too.
    mainQueue_->Drain();
}

void SdkDelivery::RunDue(DeliveryPhase phase) {
    const std::int64_t frame = Time::frameCount();
    const double now = Time::unscaledTime();
    // Take the due ones out first: a delivery may schedule more, which wait for a later frame.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->phase == phase && frame >= it->dueFrame && now >= it->dueTime - FrameClock::kWaitEpsilon &&
            (!it->after || it->after->isDone())) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due) {
        Run(p);
        mainQueue_->Drain();
    }
}

void SdkDelivery::Run(Pending& pending) {
    // Set before the worker starts, so the worker can read it without a lock.
    deliveryUtcTicks_ = Time::utcNowTicks();
    if (!pending.onWorker) {
        RunContained(pending.action, "SDK delivery");
        return;
    }
    std::thread worker([&pending] { RunContained(pending.action, "SDK worker delivery"); });
    // The join keeps the captured reference to pending valid for the worker's whole life.
    worker.join();
}

}  // namespace engine
