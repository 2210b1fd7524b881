/*
 * Pins down what other tests may expect of the harness. Each one owns a data folder, a device, a
 * clock and a running context, and time moves only as frames are run or the clock is moved.
 * Relaunch() replaces the context but keeps the folder, device identity, clock and seed, while
 * content registered in memory goes. The scene tests show that loads and unloads are carried out
 * by a frame and recorded in that order, and that recorders can be stacked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/testkit/Expect.h"
#include "engine/testkit/Harness.h"
#include "engine/time/Time.h"

namespace engine::testkit {
namespace {

namespace fs = std::filesystem;

class NoticeProbe : public Behaviour {
public:
    // Public so that the test can read the notices back through the component pointer.
    EventRecorder events;

protected:
    void OnApplicationPause(bool paused) override { events.Record("pause", paused); }
    void OnApplicationFocus(bool focused) override { events.Record("focus", focused); }
};

TEST(HarnessTest, EachHarnessHasItsOwnDataFolderRemovedAtTheEnd) {
    // Kept outside the block because the folder is checked after the harness that owned it is
    // destroyed.
    fs::path first;
    {
        Harness h;
        first = h.dataFolder();
        ASSERT_TRUE(fs::is_directory(first));
        EXPECT_EQ(h.device().persistentDataPath(), first);
        // The temporary stream closes at the end of the statement, so no open file stands in the
        // way of removing the folder.
        std::ofstream(first / "profile.json") << "{}";
        // Nested folders make sure the removal is recursive; a plain remove fails on a folder that
        // is not empty.
        fs::create_directories(first / "nested" / "deeper");
    }
    EXPECT_FALSE(fs::exists(first));

    Harness second;
    EXPECT_NE(second.dataFolder(), first);
}

TEST(HarnessTest, RunUntilTestsBeforeTheFirstFrameAndAfterEachOne) {
    struct Case {
        const char* what;
        int holdsFromFrame;  // the predicate holds once this many frames have run
        int maxFrames;
        bool held;
        int framesRun;
    };
    const Case cases[] = {
        {"already true", 0, 10, true, 0},
        {"true after three frames", 3, 10, true, 3},
        {"true exactly at the limit", 10, 10, true, 10},
        {"never within the limit", 11, 10, false, 10},
        {"no frames allowed", 1, 0, false, 0},
    };
    for (const Case& c : cases) {
        // A new harness for each case brings the frame count back to zero, which both the
        // predicate and the last check rely on.
        Harness h;
        // With a limit of 10, a predicate true from frame 10 still succeeds, because it is tested
        // once more after the last frame. One that needs frame 11 fails with 10 frames run.
        const bool held = h.RunUntil([&] { return Time::frameCount() >= c.holdsFromFrame; }, c.maxFrames);
        EXPECT_EQ(held, c.held) << c.what;
        EXPECT_EQ(Time::frameCount(), c.framesRun) << c.what;
    }
}

TEST(HarnessTest, FramesUseTheGivenLengthAndTheUtcClockStaysFrozenUntilMoved) {
    Harness h;
    const int64_t start = Time::utcNowTicks();
    h.RunFrames(30);
    h.RunFrames(10, 0.1);
    EXPECT_EQ(Time::frameCount(), 40);
    // Thirty frames of the default 1/60 second make 0.5 and ten of 0.1 make 1.0, so 1.5 in all.
    // The tolerance absorbs rounding, as neither step is exact in binary.
    EXPECT_NEAR(Time::unscaledTime(), 30.0 / 60.0 + 1.0, 1e-9);
    EXPECT_EQ(Time::utcNowTicks(), start);

    h.clock().Advance(3600);
    // Advance takes seconds while the clock reads in ticks, hence the factor.
    EXPECT_EQ(Time::utcNowTicks(), start + 3600 * Clock::kTicksPerSecond);
}

TEST(HarnessTest, PauseAndFocusNoticesReachLiveComponents) {
    Harness h;
    auto* probe = SceneObject::Create("probe")->AddComponent<NoticeProbe>();
    // One frame runs first so that the probe is live when the notices come.
    h.Tick();
    h.Pause(true);
    h.Focus(false);
    h.Focus(true);
    h.Pause(false);
    // No frame is run after the last notice, so each must reach the component before Pause or
    // Focus returns.
    EXPECT_TRUE(Recorded(probe->events, {"pause(true)", "focus(false)", "focus(true)", "pause(false)"}));
    EXPECT_TRUE(h.runtime().hasFocus());
}

TEST(HarnessTest, RelaunchIsAFreshContextOverTheSameFolderDeviceAndClock) {
    Harness h(7);
    SceneObject::Create("left over");
    h.RunFrames(5);
    // Moves the clock to a chosen moment, so that the check after the relaunch can tell a kept
    // clock from a new one.
    h.clock().SetUnixSeconds(1'800'000'000);
    const std::string identifier = h.device().deviceUniqueIdentifier();
    const fs::path folder = h.dataFolder();
    std::ofstream(folder / "save.dat") << "kept";

    h.Relaunch();

    // The object left over from before must be gone: the runtime is new, not merely restarted at
    // frame zero.
    EXPECT_EQ(h.runtime().objectCount(), 0u);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(h.dataFolder(), folder);
    EXPECT_TRUE(fs::exists(folder / "save.dat"));
    EXPECT_EQ(h.device().persistentDataPath(), folder);
    EXPECT_EQ(h.device().deviceUniqueIdentifier(), identifier);
    EXPECT_EQ(Time::utcNowTicks(), Clock::kUnixEpochTicks + 1'800'000'000LL * Clock::kTicksPerSecond);
    EXPECT_EQ(h.seed(), 7u);
}

TEST(HarnessTest, TheSameSeedGivesTheSameDeviceAndAnotherSeedAnother) {
    std::string a, b, c;
    {
        Harness h(42);
        a = h.device().deviceUniqueIdentifier();
    }
    {
        Harness h(42);
        b = h.device().deviceUniqueIdentifier();
    }
    {
        Harness h(43);
        c = h.device().deviceUniqueIdentifier();
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a.size(), 32u);
}

TEST(HarnessTest, FakeWebAnswersScriptedRequests) {
    Harness h;
    h.fakeWeb().SetAnswer("https://example.test/config", {200, "{}"});
    auto request = h.web().Get("https://example.test/config");
    // The answer is not expected at once; frames are run until the request is done, five at most.
    ASSERT_TRUE(h.RunUntil([&] { return request->isDone(); }, 5));
    EXPECT_EQ(request->text(), "{}");
    EXPECT_EQ(h.web().requestLog().size(), 1u);
}

TEST(HarnessTest, ContentRegisteredInMemoryBelongsToOneContext) {
    Harness h;
    h.resources().AddText("Scenes/Probe", R"({"type": "Scene", "roots": [{"name": "probe"}]})");
    EXPECT_TRUE(Resources::TryLoad("Scenes/Probe").asset);
    h.Relaunch();
    // The same path now reports missing, so a text added for one run has to be added again after a
    // relaunch.
    EXPECT_TRUE(Resources::TryLoad("Scenes/Probe").missing);
}

class SceneEventsTest : public ::testing::Test {
protected:
    SceneEventsTest() {
        // A scene's place in this list is its build index, so "Filter" loads as 0 and "Arena" as
        // 1. Each function fills its scene with one object.
        h.runtime().scenes().SetBuildList({{"Filter", [] { SceneObject::Create("boot"); }},
                                           {"Arena", [] { SceneObject::Create("floor"); }}});
    }
    Harness h;
};

TEST_F(SceneEventsTest, LoadsAndUnloadsAreRecordedInTheOrderTheyAreCarriedOut) {
    SceneManager& scenes = h.runtime().scenes();
    scenes.LoadSceneAsync(0);
    h.Tick();
    // Additive keeps "Filter" loaded beside "Arena", so another scene remains when "Arena" is
    // unloaded below.
    scenes.LoadSceneAsync(1, LoadSceneMode::Additive);
    h.Tick();
    scenes.UnloadSceneAsync(1);
    h.Tick();
    EXPECT_TRUE(Recorded(h.sceneEvents(),
                         {"loaded(0, Filter, Single)", "loaded(1, Arena, Additive)", "unloaded(1, Arena)"}));
}

TEST_F(SceneEventsTest, ARecorderKeepsCallingTheObserverItFoundAndPutsItBack) {
    SceneManager& scenes = h.runtime().scenes();
    EventRecorder outer;
    // Installed before the inner recorder is built, because the recorder passes calls on to the
    // observer it finds at that moment.
    scenes.onSceneLoaded = [&](Scene& s, LoadSceneMode) { outer.Record("outer", s.name()); };
    {
        SceneRecorder inner(scenes);
        scenes.LoadSceneAsync(0);
        h.Tick();
        EXPECT_TRUE(Recorded(inner.events(), {"loaded(0, Filter, Single)"}));
    }
    // The inner recorder is gone by now. "Arena" still reaches the outer list, which shows that
    // the earlier observer is back in place; "Filter" got there through the recorder.
    scenes.LoadSceneAsync(1);
    h.Tick();
    EXPECT_TRUE(Recorded(outer, {"outer(Filter)", "outer(Arena)"}));
}

}  // namespace
}  // namespace engine::testkit
