/*
 * Drives coroutines on a component through the runtime's frame loop and checks when they resume,
 * stop or fail. A routine starts when the host hands it to StartCoroutine, runs at once to its
 * first wait, and goes on during later calls of Tick. Host logs its steps with the frame number,
 * so a test can compare that log with an expected list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

// A host whose routines record which frame and phase they resumed in.
class Host : public Behaviour {
public:
    std::vector<std::string> log;
    std::vector<std::string>* sink = nullptr;  // a log shared between hosts, when set
    bool flag = false;

    // Writes entries such as "end@3"; the number is the frame of the current runtime, 0 before the
    // first tick.
    void Note(const std::string& what) {
        (sink ? *sink : log).push_back(what + "@" + std::to_string(Runtime::Current().time().frameCount()));
    }

    Routine Seconds(double s) {
        Note("begin");
        co_await WaitForSeconds(s);
        Note("end");
    }
    Routine Realtime(double s) {
        co_await WaitForSecondsRealtime(s);
        Note("end");
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) co_await NextFrame{};
        Note("end");
    }
    Routine UntilFlag() {
        // The condition reads the host through this on later frames, so the host must outlive the
        // wait.
        co_await WaitUntil([this] { return flag; });
        Note("end");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        Note("eof");
    }
    Routine NoWait() {
        Note("ran");
        co_return;
    }
    Routine Child() {
        co_await NextFrame{};
        Note("child");
    }
    Routine Parent() {
        co_await Child();
        Note("parent");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    }
    // Taken by value so the coroutine keeps the operation alive while it waits.
    Routine WaitOp(AsyncOperationPtr op) {
        co_await op;
        Note("op");
    }
    // Takes a pointer because the handle is filled in after StartCoroutine returns. The first wait
    // puts the Stop into a later frame, when the handle is set.
    Routine StopsItself(RoutineHandle* self) {
        co_await NextFrame{};
        self->Stop();
        Note("after-stop");
        co_await NextFrame{};
        Note("never");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() { host = SceneObject::Create("host")->AddComponent<Host>(); }
    void Frames(int n, double u = 0.1) {
        for (int i = 0; i < n; ++i) rt.Tick(u);
    }
    Runtime rt;
    Host* host;
};

using Log_ = std::vector<std::string>;

TEST_F(RoutineTest, WaitsResumeOnTheExpectedFrame) {
    struct Case {
        const char* name;
        Routine (*make)(Host&, double);
        double seconds;
        int framesAfterStart;
    };
    // 0.1 s frames: 0.25 s of scaled time is reached in frame 3; 0 or less resumes next frame.
    auto scaled = [](Host& h, double s) { return h.Seconds(s); };
    auto real = [](Host& h, double s) { return h.Realtime(s); };
    // The exact case shows that a wait of 0.3 s counts as over in the frame that reaches it, not
    // one later.
    const Case cases[] = {{"seconds", scaled, 0.25, 3}, {"zero", scaled, 0.0, 1},  {"negative", scaled, -1.0, 1},
                          {"exact", scaled, 0.3, 3},    {"realtime", real, 0.25, 3}};
    for (const Case& c : cases) {
        host->log.clear();
        // The cases share one clock that is four frames further on each time, so the expected
        // frame is relative: zero starts at frame 4 and ends at 5.
        const int64_t start = rt.time().frameCount();
        host->StartCoroutine(c.make(*host, c.seconds));
        Frames(4);
        ASSERT_FALSE(host->log.empty()) << c.name;
        EXPECT_EQ(host->log.back(), "end@" + std::to_string(start + c.framesAfterStart)) << c.name;
    }
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealtimeWaitsGoOn) {
    host->StartCoroutine(host->Seconds(0.15));
    auto* other = SceneObject::Create("other")->AddComponent<Host>();
    other->StartCoroutine(other->Realtime(0.15));
    // Ten frames at scale 0 add no scaled time, while real time passes 0.15 s in frame 2. After
    // the scale returns to 1, frames 11 and 12 bring 0.1 and 0.2 s, so the scaled wait ends at 12.
    rt.time().SetTimeScale(0.0);
    Frames(10);
    EXPECT_EQ(host->log, (Log_{"begin@0"}));
    EXPECT_EQ(other->log, (Log_{"end@2"}));
    rt.time().SetTimeScale(1.0);
    Frames(2);
    EXPECT_EQ(host->log, (Log_{"begin@0", "end@12"}));
}

TEST_F(RoutineTest, StartRunsSynchronouslyToTheFirstWait) {
    RoutineHandle h = host->StartCoroutine(host->NoWait());
    EXPECT_EQ(host->log, (Log_{"ran@0"}));
    EXPECT_TRUE(h.isDone());
}

TEST_F(RoutineTest, WaitUntilIsTestedAtTheYieldAndThenOncePerFrame) {
    host->flag = true;
    host->StartCoroutine(host->UntilFlag());
    EXPECT_EQ(host->log, (Log_{"end@0"})) << "a condition already true costs no frame";
    host->log.clear();
    host->flag = false;
    host->StartCoroutine(host->UntilFlag());
    Frames(3);
    host->flag = true;
    EXPECT_TRUE(host->log.empty());
    Frames(1);
    EXPECT_EQ(host->log, (Log_{"end@4"}));
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameAfterRoutines) {
    class Starter : public Behaviour {
    public:
        Host* host = nullptr;
        void Update() override {
            // Starting from Update in frame 2 leaves the end of that same frame still ahead, hence
            // eof@2 and not eof@3.
            if (Runtime::Current().time().frameCount() == 2) host->StartCoroutine(host->EndOfFrame());
        }
    };
    SceneObject::Create("s")->AddComponent<Starter>()->host = host;
    Frames(3);
    EXPECT_EQ(host->log, (Log_{"eof@2"}));
}

TEST_F(RoutineTest, NestedRoutineResumesItsParentInTheSamePhase) {
    host->StartCoroutine(host->Parent());
    Frames(1);
    EXPECT_EQ(host->log, (Log_{"child@1", "parent@1"}));
}

TEST_F(RoutineTest, AsyncOperationWaitResumesOnceDone) {
    auto op = std::make_shared<AsyncOperation>();
    host->StartCoroutine(host->WaitOp(op));
    Frames(2);
    EXPECT_TRUE(host->log.empty());
    op->Complete();
    Frames(1);
    EXPECT_EQ(host->log, (Log_{"op@3"}));
}

TEST_F(RoutineTest, StopsByHandleHostAndDeactivationButNotByDisable) {
    RoutineHandle a = host->StartCoroutine(host->Frames(2));
    a.Stop();
    a.Stop();  // stopping twice is a no-op
    // Of the two routines one was stopped, so a single entry is expected.
    host->StartCoroutine(host->Frames(2));
    host->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(host->log, (Log_{"end@2"})) << "a disabled host keeps its routines";

    host->log.clear();
    host->SetEnabled(true);
    host->StartCoroutine(host->Frames(2));
    host->gameObject().SetActive(false);
    host->gameObject().SetActive(true);
    Frames(3);
    EXPECT_TRUE(host->log.empty()) << "deactivation stops routines silently";
    EXPECT_EQ(rt.routines().activeCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveHostIsRefused) {
    host->gameObject().SetActive(false);
    // A refused start gives an empty handle and does not run the routine's first part, which
    // otherwise would log at once.
    RoutineHandle h = host->StartCoroutine(host->NoWait());
    EXPECT_FALSE(h);
    EXPECT_TRUE(host->log.empty());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, RoutineStoppingItselfRunsToItsNextWaitOnly) {
    RoutineHandle h;
    // Stop does not cut the running code short: it goes on to its next wait and is not resumed
    // from there.
    h = host->StartCoroutine(host->StopsItself(&h));
    Frames(3);
    EXPECT_EQ(host->log, (Log_{"after-stop@1"}));
    EXPECT_TRUE(h.isDone());
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    host->StartCoroutine(host->Throws());
    host->StartCoroutine(host->Frames(2));
    Frames(3);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "routine broke"));
    EXPECT_EQ(host->log, (Log_{"end@2"}));
}

TEST_F(RoutineTest, DestroyedHostStopsItsRoutinesAtThePass) {
    host->StartCoroutine(host->Frames(3));
    // The object goes away during a later tick, so host must not be used after the ticks; the
    // scheduler is asked instead.
    SceneObject::Destroy(&host->gameObject());
    Frames(4);
    EXPECT_EQ(rt.routines().activeCount(), 0u);
}

TEST_F(RoutineTest, ResumeOrderIsStartOrder) {
    auto* second = SceneObject::Create("second")->AddComponent<Host>();
    std::vector<std::string> order;
    host->sink = &order;
    second->sink = &order;
    second->StartCoroutine(second->Frames(1));
    host->StartCoroutine(host->Seconds(0.0));
    second->StartCoroutine(second->UntilFlag());
    // Set after the start, since a condition already true would log end@0 and not wait.
    second->flag = true;
    Frames(1);
    EXPECT_EQ(order, (Log_{"begin@0", "end@1", "end@1", "end@1"}));
    order.clear();
    // The same hosts, started in the other order, resume in the other order.
    host->StartCoroutine(host->NoWait());
    second->StartCoroutine(second->EndOfFrame());
    host->StartCoroutine(host->EndOfFrame());
    Frames(1);
    // NoWait runs between ticks and so carries frame 1.
    EXPECT_EQ(order, (Log_{"ran@1", "eof@2", "eof@2"}));
}

}  // namespace
}  // namespace engine
