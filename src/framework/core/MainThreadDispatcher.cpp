#include "framework/core/MainThreadDispatcher.h"

#include <memory>

#include "engine/io/Log.h"
#include "engine/scene/StaticReset.h"

namespace brume {
namespace {

// The dispatcher whose drain is running; routines of queued entries start on it.
MainThreadDispatcher* gDrainingHost = nullptr;

ENGINE_STATIC_RESET([] { MainThreadDispatcher::_executionQueue().Clear(); });

}  // namespace

engine::MainThreadQueue& MainThreadDispatcher::_executionQueue() {
    static engine::MainThreadQueue queue;
    return queue;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!action) return;
    Enqueue(RunAction(std::move(action)));
}

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
    engine::Routine::Handle body = routine.Release();
    if (!body) {
        engine::Log::Error("MainThreadDispatcher: an empty routine was queued; it is dropped");
        return;
    }
    // std::function needs a copyable target; the routine travels in a shared holder, and is
    // destroyed with it if the queue is cleared before the drain reaches it.
    auto holder = std::make_shared<engine::Routine>(body);
    _executionQueue().Post([holder] {
        if (gDrainingHost == nullptr) return;
        gDrainingHost->StartCoroutine(std::move(*holder));
    });
}

void MainThreadDispatcher::Update() {
    MainThreadDispatcher* outer = gDrainingHost;
    gDrainingHost = this;
    _executionQueue().Drain();
    gDrainingHost = outer;
}

engine::Routine MainThreadDispatcher::RunAction(std::function<void()> action) {
    action();
    co_await engine::NextFrame{};
}

}  // namespace brume
