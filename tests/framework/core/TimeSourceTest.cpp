/*
 * Checks time formatting, reading of the device clock and calls delayed through a coroutine. The
 * harness supplies the clock and the frames, so nothing here waits for real time to pass. The
 * delay tests share a fixture that starts Utility::CRDelayFunction on a host component and counts
 * how often the action has run after a given number of frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/routine/RoutineScheduler.h"
#include "engine/rt/DateTime.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/time/Time.h"
#include "framework/core/TimeServer.h"
#include "framework/core/Utility.h"

namespace brume {
namespace {

using engine::DateTime;
using engine::SceneObject;
using engine::testkit::Harness;

TEST(TimeFormatTest, RoundsUpThenSplitsIntoUnwrappedHoursMinutesAndSeconds) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {0.0f, "00:00:00"},        {0.2f, "00:00:01"},    {59.2f, "00:01:00"},
        {60.0f, "00:01:00"},       {3599.5f, "01:00:00"}, {25 * 3600 + 61, "25:01:01"},
        {100 * 3600, "100:00:00"}, {-0.5f, "00:00:00"},   {-61.0f, "00:-01:-01"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::TimeFormat(c.seconds), c.text) << c.seconds;
}

TEST(UtcTimeTest, ReadsTheDeviceClockAndItsDate) {
    Harness h;
    // One second before midnight, so advancing the clock by 1.0 must change the date.
    h.clock().Set(DateTime(2021, 12, 26, 23, 59, 59).ticks());
    EXPECT_EQ(Utility::GetCurrentTime(), DateTime(2021, 12, 26, 23, 59, 59));
    EXPECT_EQ(Utility::GetCurrentDate(), DateTime(2021, 12, 26));
    h.clock().Advance(1.0);
    EXPECT_EQ(Utility::GetCurrentDate(), DateTime(2021, 12, 27));

    // Ten and a half seconds after the start of the calendar, which keeps the totals small enough
    // to check by eye.
    h.clock().Set(DateTime(1, 1, 1, 0, 0, 10, 500).ticks());
    EXPECT_DOUBLE_EQ(Utility::GetCurrentTimeSecond(), 10.5);
    EXPECT_DOUBLE_EQ(Utility::GetCurrentTimeMillisecond(), 10500.0);
}

TEST(TimeServerTest, RegistersWhenCreatedAndAlwaysAnswersTheDeviceClock) {
    Harness h;
    EXPECT_EQ(TimeServer::I(), nullptr);
    SceneObject::Create("Time")->AddComponent<TimeServer>();
    ASSERT_NE(TimeServer::I(), nullptr);
    h.clock().Set(DateTime(2022, 3, 4, 5, 6, 7).ticks());
    EXPECT_EQ(TimeServer::I()->CurrentDateTime(), DateTime(2022, 3, 4, 5, 6, 7));
    EXPECT_TRUE(TimeServer::I()->IsServerTime());
}

class Host : public engine::Behaviour {};

class DelayedCallTest : public ::testing::Test {
protected:
    void StartDelay(float seconds, std::function<void()> action) {
        host->StartCoroutine(Utility::CRDelayFunction(seconds, std::move(action)));
    }

    Harness h;
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
    int runs = 0;
    // Passed to StartDelay by value, so one test can start it several times; all the copies raise
    // the same counter.
    std::function<void()> count = [this] { ++runs; };
};

TEST_F(DelayedCallTest, RunsOnceAfterItsScaledDelay) {
    StartDelay(0.5f, count);
    // At 1/60 s a frame, 29 frames make about 0.483 s, short of the delay; the thirtieth completes
    // it.
    h.RunFrames(29);  // 29/60 s
    EXPECT_EQ(runs, 0);
    h.RunFrames(1);
    EXPECT_EQ(runs, 1);
    h.RunFrames(60);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayedCallTest, NeverRunsWhileTimeIsFrozenAndStretchesWithTheScale) {
    engine::Time::SetTimeScale(0.0);
    StartDelay(0.5f, count);
    h.RunFrames(600);
    EXPECT_EQ(runs, 0);

    engine::Time::SetTimeScale(0.5);
    // Half a second at half speed takes 60 frames. The test looks at 59 and then at 61, which
    // leaves a frame of tolerance for rounding.
    h.RunFrames(59);  // a frame of 1/60 s now counts 1/120 s
    EXPECT_EQ(runs, 0);
    h.RunFrames(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayedCallTest, IsDroppedWhenItsHostIsDeactivatedOrDestroyed) {
    StartDelay(0.1f, count);
    // Deactivating the object drops the waiting call for good: switching it on again does not
    // resume it, though 30 frames are far more than 0.1 s.
    host->gameObject().SetActive(false);
    h.RunFrames(30);
    host->gameObject().SetActive(true);
    h.RunFrames(30);
    EXPECT_EQ(runs, 0);

    StartDelay(0.1f, count);
    SceneObject::Destroy(&host->gameObject());
    h.RunFrames(30);
    EXPECT_EQ(runs, 0);
}

TEST_F(DelayedCallTest, KeepsRunningWhenOnlyTheHostComponentIsDisabled) {
    StartDelay(0.1f, count);
    // Switches off the component and not its object, so the coroutine goes on and ends within
    // about 6 of the 10 frames.
    host->SetEnabled(false);
    h.RunFrames(10);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayedCallTest, WithoutAnActionEndsQuietly) {
    StartDelay(0.1f, nullptr);
    h.RunFrames(10);
    // A routine stuck at the missing action would still be counted as active.
    EXPECT_EQ(h.runtime().routines().activeCount(), 0u);
}

}  // namespace
}  // namespace brume
