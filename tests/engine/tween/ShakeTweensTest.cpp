/*
 * Drives rotation shakes through the test harness, one physics step per frame, and compares the
 * transform's rotation with the one saved at set-up. Between them the tests cover the full run,
 * holding while no physics step happens, killing, and repeatability from a seed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/rt/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/tween/ShakeTweens.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

constexpr double kStep = 0.02;

class ShakeTweensTest : public ::testing::Test {
protected:
    ShakeTweensTest() {
        // With the fixed step equal to the frame length passed by Step(), each such frame runs one
        // physics step.
        h.runtime().time().SetFixedDeltaTime(kStep);
        t.SetLocalEulerAngles({195, 0, 285});
        start = t.localRotation();
    }

    // One frame of exactly one physics step.
    void Step() { h.Tick(kStep); }

    // Members initialise in declaration order, so the harness comes up before the object is
    // created, and die must precede the reference taken from it.
    testkit::Harness h;
    SceneObject* die = SceneObject::Create("die");
    Transform& t = die->transform();
    Quaternion start;
};

TEST_F(ShakeTweensTest, ShakesOnThePhysicsStepAndEndsExactlyWhereItBegan) {
    Random random(7);
    bool done = false;
    TweenShakeRotation(t, 0.5f, {90, 90, 90}, 10, 90, true, random).SetPhysicsStep().OnComplete([&] {
        done = true;
    });
    float widest = 0;
    int steps = 0;
    while (!done && steps < 100) {
        Step();
        ++steps;
        // The finishing step has already put the start back, so it is left out. The widest angle
        // shows that the shake really moved the transform; a tween that did nothing would pass the
        // last check too.
        if (!done) widest = std::max(widest, Quaternion::Angle(t.localRotation(), start));
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(steps, 26);  // the first step only evaluates, then 0.5 s of 0.02 s steps
    EXPECT_GT(widest, 10.0f);
    EXPECT_EQ(t.localRotation(), start);
}

TEST_F(ShakeTweensTest, HoldsWithoutPhysicsStepsAndStopsWhenKilled) {
    Random random(7);
    TweenShakeRotation(t, 1.0f, {45, 45, 45}, 10, 90, false, random).SetPhysicsStep();
    // Two steps are needed: the first evaluates at time 0, the second is the first to move.
    Step();
    Step();
    const Quaternion shaken = t.localRotation();
    EXPECT_NE(shaken, start);
    // A frame shorter than the step runs no physics step, and neither does a stopped clock.
    h.Tick(kStep / 4);
    EXPECT_EQ(t.localRotation(), shaken);
    h.runtime().time().SetTimeScale(0);
    h.RunFrames(10);
    EXPECT_EQ(t.localRotation(), shaken);
    EXPECT_EQ(KillTweens(TweenTarget(t)), 1);
    h.runtime().time().SetTimeScale(1);
    // Ten normal frames last about 0.17 s, enough for several physics steps, so a surviving tween
    // would show.
    h.RunFrames(10);
    EXPECT_EQ(t.localRotation(), shaken);
}

TEST_F(ShakeTweensTest, TheSameSeedGivesTheSameShake) {
    auto path = [this](std::uint64_t seed) {
        t.SetLocalRotation(start);
        Random random(seed);
        TweenShakeRotation(t, 0.2f, {30, 30, 30}, 10, 90, true, random).SetPhysicsStep();
        std::vector<Quaternion> seen;
        // Ten steps advance 0.18 s of the 0.2 s, so the samples come from the shake itself and not
        // from its restored end.
        for (int i = 0; i < 10; ++i) {
            Step();
            seen.push_back(t.localRotation());
        }
        return seen;
    };
    EXPECT_EQ(path(3), path(3));
    EXPECT_NE(path(3), path(4));
}

}  // namespace
}  // namespace engine
