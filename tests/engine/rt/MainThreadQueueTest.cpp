/*
 * Checks the queue through which threads hand actions to one draining thread. The tests post
 * actions and then call Drain, whose return value counts what it ran, including actions posted
 * during the drain and actions that threw. The actions write to locals captured by reference, so a
 * queue must be drained and its helper threads joined while those locals are still alive.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Log.h"
#include "engine/rt/MainThread.h"
#include "engine/rt/MainThreadQueue.h"

namespace engine {
namespace {

TEST(MainThreadQueueTest, KeepsEachPostersOrderAcrossThreads) {
    MainThreadQueue queue;
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::vector<int>> ran(kThreads);
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) queue.Post([&ran, t, i] { ran[t].push_back(i); });
        });
    }
    // Joining first puts all 4 * 500 posts in the queue before the drain, so a single Drain must
    // return 2000, and the actions touch the vectors from this thread alone.
    for (auto& p : posters) p.join();

    EXPECT_EQ(queue.Drain(), static_cast<std::size_t>(kThreads * kEach));
    // How the threads interleave is left open; only the run 0, 1, 2... inside each poster's own
    // vector is fixed.
    for (const auto& sequence : ran) {
        ASSERT_EQ(sequence.size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(sequence[i], i);
    }
}

TEST(MainThreadQueueTest, ActionPostedDuringADrainRunsInThatDrainAfterTheQueuedOnes) {
    MainThreadQueue queue;
    std::vector<std::string> ran;
    queue.Post([&] {
        ran.push_back("a");
        queue.Post([&] { ran.push_back("a's follow-up"); });
    });
    queue.Post([&] { ran.push_back("b"); });

    EXPECT_EQ(queue.Drain(), 3u);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "a's follow-up"}));
    EXPECT_EQ(queue.size(), 0u);
}

TEST(MainThreadQueueTest, RunsActionsWithoutHoldingTheLock) {
    // The action waits for another thread that posts; a drain holding the lock would deadlock here.
    MainThreadQueue queue;
    bool followUpRan = false;
    queue.Post([&] {
        std::thread worker([&] { queue.Post([&] { followUpRan = true; }); });
        worker.join();
        // The follow-up is the only entry counted: the running action has already left the queue.
        EXPECT_EQ(queue.size(), 1u);
    });
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_TRUE(followUpRan);
}

TEST(MainThreadQueueTest, AThrowingActionIsLoggedAndTheDrainGoesOn) {
    Log::ClearCapture();
    MainThreadQueue queue;
    bool laterRan = false;
    queue.Post([] { throw std::runtime_error("store callback broke"); });
    // An int is not a std::exception, so there is no what() text to log and a fixed wording stands
    // in.
    queue.Post([] { throw 42; });
    queue.Post([&] { laterRan = true; });

    EXPECT_EQ(queue.Drain(), 3u);
    EXPECT_TRUE(laterRan);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "store callback broke"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "non-standard exception"));
}

TEST(MainThreadQueueTest, MainThreadIsTheMarkedOne) {
    MainThread::SetCurrent();
    EXPECT_TRUE(MainThread::Is());
    // Starts as true so that the false checked below can only come from the other thread.
    bool elsewhere = true;
    std::thread([&] { elsewhere = MainThread::Is(); }).join();
    EXPECT_FALSE(elsewhere);
}

}  // namespace
}  // namespace engine
