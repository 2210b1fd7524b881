/*
 * Checks that work queued from other threads runs on the main thread, in order, when a frame
 * passes. Nearly every test follows one path: fetch the dispatcher, enqueue callables or a routine
 * that record what ran, tick the harness so the queue drains, then compare the record. The record
 * itself has no lock, because the queued work touches it during a tick and the test body reads it
 * between ticks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Log.h"
#include "engine/routine/Routine.h"
#include "engine/testkit/Harness.h"
#include "framework/core/MainThreadDispatcher.h"
#include "support/Patience.h"

namespace brume {
namespace {

using engine::testkit::Harness;
using Ran = std::vector<std::string>;

class MainThreadDispatcherTest : public ::testing::Test {
protected:
    // Made on the main thread before any other thread enqueues, as the purchase service does.
    MainThreadDispatcher* dispatcher() { return MainThreadDispatcher::instance(); }

    // The coroutine keeps its own copy of the pointer across the frame break, so the list it
    // points to has to outlive the routine.
    static engine::Routine TwoStepRoutine(Ran* ran) {
        ran->push_back("routine start");
        co_await engine::NextFrame{};
        ran->push_back("routine end");
    }

    Harness h;
    Ran ran;
};

TEST_F(MainThreadDispatcherTest, ActionsFromAnotherThreadRunInOrderWithinOneFrame) {
    MainThreadDispatcher* queue = dispatcher();
    std::thread producer([&] {
        queue->Enqueue([&] { ran.push_back("A"); });
        queue->Enqueue([&] { ran.push_back("B"); });
    });
    // Joining first means both enqueues are complete before the tick, so one frame is enough to
    // see them.
    producer.join();
    EXPECT_TRUE(ran.empty());  // nothing runs off the main thread
    h.Tick();
    EXPECT_EQ(ran, (Ran{"A", "B"}));
}

TEST_F(MainThreadDispatcherTest, KeepsEachThreadsOrderWhenManyThreadsEnqueue) {
    MainThreadDispatcher* queue = dispatcher();
    constexpr int kThreads = 4, kEach = 200;
    // One list per producer, since the order between threads is left open and only the order
    // within a thread is checked.
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        // Here t is copied because the loop moves on while the thread runs; the queued action
        // copies t and i because it runs after both loops are over.
        producers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) queue->Enqueue([&seen, t, i] { seen[t].push_back(i); });
        });
    }
    for (auto& p : producers) p.join();
    h.Tick();
    for (const auto& sequence : seen) {
        ASSERT_EQ(sequence.size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(sequence[i], i);
    }
}

TEST_F(MainThreadDispatcherTest, AnActionQueuedDuringTheDrainRunsInThatDrainAfterTheWaitingOnes) {
    MainThreadDispatcher* queue = dispatcher();
    queue->Enqueue([&] {
        ran.push_back("first");
        // This joins the tail behind "second", which is already waiting, yet still runs in the
        // same tick.
        queue->Enqueue([&] { ran.push_back("queued by first"); });
    });
    queue->Enqueue([&] { ran.push_back("second"); });
    h.Tick();
    EXPECT_EQ(ran, (Ran{"first", "second", "queued by first"}));
}

TEST_F(MainThreadDispatcherTest, TheLockIsFreeWhileAnActionRuns) {
    MainThreadDispatcher* queue = dispatcher();
    bool otherThreadGotThrough = false;
    queue->Enqueue([&] {
        // Held across the action, the lock would keep this thread waiting until the drain ended.
        auto enqueued =
            std::async(std::launch::async, [&] { queue->Enqueue([&] { ran.push_back("late"); }); });
        // The answer is stored before the future leaves scope, because the destructor of a future
        // from std::async waits for its thread to finish.
        otherThreadGotThrough = enqueued.wait_for(testsupport::kPatience) == std::future_status::ready;
    });
    h.Tick();
    EXPECT_TRUE(otherThreadGotThrough);
    EXPECT_EQ(ran, (Ran{"late"}));
}

TEST_F(MainThreadDispatcherTest, AFailingActionIsLoggedAndTheDrainGoesOn) {
    MainThreadDispatcher* queue = dispatcher();
    queue->Enqueue([] { throw std::runtime_error("store callback broke"); });
    queue->Enqueue([&] { ran.push_back("after"); });
    h.Tick();
    EXPECT_EQ(ran, (Ran{"after"}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "store callback broke"));
}

TEST_F(MainThreadDispatcherTest, ARoutineStartsOnTheDispatcherInQueueOrder) {
    MainThreadDispatcher* queue = dispatcher();
    queue->Enqueue([&] { ran.push_back("action"); });
    // The routine runs up to its first co_await on its turn in the queue; the remainder needs a
    // second frame.
    queue->Enqueue(TwoStepRoutine(&ran));
    h.Tick();
    EXPECT_EQ(ran, (Ran{"action", "routine start"}));
    h.Tick();
    EXPECT_EQ(ran, (Ran{"action", "routine start", "routine end"}));
}

TEST_F(MainThreadDispatcherTest, AnEmptyRoutineIsRefusedWithoutStoppingTheQueue) {
    MainThreadDispatcher* queue = dispatcher();
    engine::Routine routine = TwoStepRoutine(&ran);
    // Moving out empties routine, which is the input under test, while moved holds the coroutine
    // without starting it.
    engine::Routine moved = std::move(routine);
    queue->Enqueue(std::move(routine));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "empty routine"));
    queue->Enqueue([&] { ran.push_back("after"); });
    h.Tick();
    EXPECT_EQ(ran, (Ran{"after"}));
}

TEST_F(MainThreadDispatcherTest, ActionsWaitWhileTheDispatcherIsDisabled) {
    MainThreadDispatcher* queue = dispatcher();
    queue->SetEnabled(false);
    queue->Enqueue([&] { ran.push_back("waited"); });
    // Disabling holds the queue back without refusing or dropping work.
    h.RunFrames(3);
    EXPECT_TRUE(ran.empty());
    queue->SetEnabled(true);
    h.Tick();
    EXPECT_EQ(ran, (Ran{"waited"}));
}

TEST(MainThreadDispatcherLaunchTest, ANewLaunchStartsWithAnEmptyQueue) {
    bool ran = false;
    {
        Harness h;
        // This launch ends without a tick, so the action is still waiting when its harness goes.
        MainThreadDispatcher::instance()->Enqueue([&] { ran = true; });
    }
    Harness h;
    MainThreadDispatcher::instance();
    h.Tick();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace brume
