#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

class Holder : public Behaviour {
public:
    float value = 0;
};

// One object with a component that holds a float, tweened with the component as target.
class TweenControlTest : public ::testing::Test {
protected:
    TweenHandle Tween(float end, float duration, std::string label) {
        return TweenFloat(
                   *holder, [this] { return holder->value; }, [this](float v) { holder->value = v; }, end,
                   duration)
            .SetEase(Ease::Linear)
            .OnComplete([this, label] { events.push_back(label + " complete"); })
            .OnKill([this, label] { events.push_back(label + " kill"); });
    }
    int frame() const { return static_cast<int>(Runtime::Current().time().frameCount()); }

    testkit::Harness h;
    SceneObject* object = SceneObject::Create("object");
    Holder* holder = object->AddComponent<Holder>();
    Events events;
};

TEST_F(TweenControlTest, KillNeverCompletesAndOnKillRunsOnceOnEveryEnd) {
    float free = 0;
    TweenHandle killed = Tween(10, 0.5f, "a");
    TweenHandle completed = TweenFloat([&] { return free; }, [&](float v) { free = v; }, 1.0f, 0.0f)
                                .OnComplete([this] { events.push_back("b complete"); })
                                .OnKill([this] { events.push_back("b kill"); });
    h.RunFrames(16);
    killed.Kill();
    killed.Kill();  // a second kill of an ended tween is a no-op
    h.RunFrames(30);
    EXPECT_NEAR(holder->value, 5, 1e-4);  // where the kill found it
    EXPECT_EQ(events, (Events{"b complete", "b kill", "a kill"}));
    EXPECT_FALSE(killed.isActive());
    EXPECT_FALSE(completed.isActive());
}

TEST_F(TweenControlTest, KillByTargetTouchesOnlyThatTargetsTweens) {
    float free = 0;
    Tween(10, 1.0f, "a");
    Tween(10, 1.0f, "b");
    TweenHandle other = TweenFloat([&] { return free; }, [&](float v) { free = v; }, 1.0f, 1.0f);
    h.Tick();
    EXPECT_TRUE(IsTweening(*holder));
    EXPECT_EQ(KillTweens(*holder), 2);
    EXPECT_FALSE(IsTweening(*holder));
    EXPECT_EQ(events, (Events{"a kill", "b kill"}));
    EXPECT_TRUE(other.isActive());
    EXPECT_EQ(KillTweens(*holder), 0);
}

TEST_F(TweenControlTest, KillOfAnObjectReachesItsComponentsButNotItsChildren) {
    SceneObject* child = SceneObject::Create("child", object);
    Tween(10, 1.0f, "component");
    TweenLocalMoveX(object->transform(), 5, 1.0f).OnKill([this] { events.push_back("object kill"); });
    TweenLocalMoveX(child->transform(), 5, 1.0f).OnKill([this] { events.push_back("child kill"); });
    EXPECT_EQ(KillTweensOfObject(*object), 2);
    EXPECT_EQ(events, (Events{"object kill", "component kill"}));
    EXPECT_TRUE(IsTweening(child->transform()));
    // A transform's tweens are its object's.
    EXPECT_FALSE(IsTweening(object->transform()));
}

struct PauseCase {
    const char* name;
    float delay;
    int pauseAtFrame;
    float valueWhilePaused;
};

class TweenPauseTest : public TweenControlTest, public ::testing::WithParamInterface<PauseCase> {};

// Ten paused frames push the completion ten frames later, whether the pause fell in the delay or
// in the run, and the value holds while paused.
TEST_P(TweenPauseTest, PausedTweensHoldTheirPlaceAndResumeFromIt) {
    const PauseCase& c = GetParam();
    holder->value = 2;
    Tween(12, 0.5f, "a").SetDelay(c.delay);
    const int plainEnd = 31 + static_cast<int>(c.delay * 60);
    int completedAt = 0;
    h.RunFrames(c.pauseAtFrame);
    EXPECT_EQ(PauseTweens(*holder), 1);
    h.RunFrames(10);
    EXPECT_NEAR(holder->value, c.valueWhilePaused, 1e-4);
    EXPECT_TRUE(IsTweening(*holder));  // paused tweens are still tweening
    EXPECT_EQ(PlayTweens(*holder), 1);
    while (events.empty() && frame() < 200) {
        h.Tick();
        completedAt = frame();
    }
    EXPECT_EQ(completedAt, plainEnd + 10);
    EXPECT_EQ(holder->value, 12);
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenPauseTest,
                         ::testing::Values(PauseCase{"DuringTheDelay", 0.25f, 5, 2},
                                           PauseCase{"WhileRunning", 0.0f, 16, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenControlTest, APausedHandleStaysPausedUntilPlayedAgain) {
    TweenHandle t = Tween(10, 0.5f, "a");
    t.Pause();
    h.RunFrames(40);
    EXPECT_EQ(holder->value, 0);
    EXPECT_TRUE(t.isActive());
    t.Play();
    h.RunFrames(31);
    EXPECT_EQ(events, (Events{"a complete", "a kill"}));
}

// The usual chain: when a segment completes, the screen stops its target's tweens and starts the
// next segment on the same target. The kill must not reach the completing tween a second time, and
// the new tween starts in the next pass from where the first one ended.
TEST_F(TweenControlTest, ACompletionMayKillItsTargetsTweensAndStartTheNextOne) {
    TweenHandle next;
    Tween(10, 0.25f, "first").OnComplete([&] {
        events.push_back("first complete");
        KillTweens(*holder);
        next = Tween(20, 0.25f, "second");
        events.push_back(next.isActive() ? "second created" : "second missing");
    });
    h.RunFrames(16);
    EXPECT_EQ(holder->value, 10);
    EXPECT_EQ(events, (Events{"first complete", "second created", "first kill"}));
    h.Tick();  // the second tween's first pass: evaluated at 0 from the first one's end
    EXPECT_EQ(holder->value, 10);
    h.RunFrames(15);
    EXPECT_EQ(holder->value, 20);
    EXPECT_EQ(events.back(), "second kill");
}

TEST_F(TweenControlTest, AnUpdateThatKillsItsOwnTargetStopsEveryTweenOfItAtOnce) {
    float other = 0;
    Tween(10, 1.0f, "a").OnUpdate([&] {
        if (frame() == 10) KillTweens(*holder);
    });
    Tween(10, 1.0f, "b");  // created later: it must not advance once killed in this pass
    TweenFloat([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    h.RunFrames(10);
    const float atKill = holder->value;
    EXPECT_EQ(events, (Events{"a kill", "b kill"}));
    EXPECT_NEAR(atKill, 10 * 9.0f / 60, 1e-4);  // a wrote frame 10; b, killed first, wrote nothing
    h.RunFrames(5);
    EXPECT_EQ(holder->value, atKill);
    EXPECT_NEAR(other, 14.0f / 60, 1e-4);
}

// A callback runs outside its slot while it runs: setting another callback must not lose it, and
// replacing itself must keep the replacement.
TEST_F(TweenControlTest, ACallbackMaySetAnotherCallbackOrReplaceItself) {
    TweenHandle a = Tween(10, 3.0f / 60, "a");
    a.OnUpdate([&] {
        events.push_back("a update");
        a.OnStart([] {});
    });
    TweenHandle b = Tween(10, 3.0f / 60, "b");
    b.OnUpdate([&] {
        events.push_back("b first update");
        b.OnUpdate([&] { events.push_back("b later update"); });
    });
    h.RunFrames(2);
    EXPECT_EQ(events, (Events{"a update", "b first update", "a update", "b later update"}));
    events.clear();
    h.RunFrames(2);
    EXPECT_EQ(events, (Events{"a update", "b later update", "a update", "a complete", "a kill",
                              "b later update", "b complete", "b kill"}));
}

TEST_F(TweenControlTest, AThrowingCallbackIsLoggedAndEndsOnlyItsTween) {
    float other = 0;
    Tween(10, 1.0f, "a").OnUpdate([] { throw std::runtime_error("boom"); });
    TweenHandle b = TweenFloat([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    h.RunFrames(2);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(events, (Events{"a kill"}));
    EXPECT_TRUE(b.isActive());
}

TEST_F(TweenControlTest, TweensRunOnInactiveTargetsAndEndSilentlyWithDestroyedOnes) {
    object->SetActive(false);
    Tween(10, 0.25f, "a");
    h.RunFrames(16);
    EXPECT_EQ(holder->value, 10);  // inactive targets keep tweening
    EXPECT_EQ(events, (Events{"a complete", "a kill"}));
    events.clear();

    TweenHandle gone = Tween(20, 1.0f, "b").OnUpdate([this] { events.push_back("b update"); });
    h.Tick();
    events.clear();
    SceneObject::Destroy(object);
    h.Tick();  // the object lives until the destruction pass, after this frame's tweens
    events.clear();
    h.RunFrames(3);
    // No callback at all: they would reach into the destroyed target.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(gone.isActive());
    EXPECT_EQ(TweenManager::Current().activeCount(), 0);
}

}  // namespace
}  // namespace engine
