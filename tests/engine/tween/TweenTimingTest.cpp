/*
 * Checks when tweens start, loop, complete and write their values, frame by frame. Most timing
 * rules are rows of a table: small helpers build the settings, and one parameterised test applies
 * them to a float tween, ticks the harness and compares values, completion frame and loop count.
 * The separate tests below handle what a row cannot express, such as a value moved during the
 * delay, callback order, time scale and two tweens writing one value.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "engine/testkit/Harness.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/ValueTweens.h"

namespace engine {
namespace {

// Frame 1 is the first tween pass (elapsed 0); frame n has advanced by (n - 1) / 60 s.
struct TimingCase {
    std::string name;
    float from;
    float end;
    TweenSettings settings;
    // Must ascend by frame and stay within `frames`: the test waits for one entry at a time, so an
    // entry out of order is never matched and fails the final count.
    std::vector<std::pair<int, float>> values;  // (frame, value after that frame's pass)
    int completeFrame;                          // 0: never completes
    // An endless 0.25 s loop run for 100 frames advances 99/60 = 1.65 s, which makes 6 finished
    // loops.
    int stepsAtEnd;                             // loop completions after `frames`
    int frames;
};

// Lets GoogleTest print a failing case by its name instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const TimingCase& c) { return out << c.name; }

// Linear timing with the given loops; the helpers below add one setting each.
TweenSettings Linear(float duration, int loops = 1, LoopType type = LoopType::Restart) {
    // The helpers that follow take the settings by value and return the changed copy, so they can
    // be nested around this one in a table row.
    TweenSettings s;
    s.duration = duration;
    s.ease = Ease::Linear;
    s.loops = loops;
    s.loopType = type;
    return s;
}
TweenSettings Delayed(TweenSettings s, float delay) {
    s.delay = delay;
    return s;
}
// Turns the duration into a speed in units per second: Linear(20) over a distance of 10 then lasts
// 10 / 20 = 0.5 s and completes at frame 31.
TweenSettings SpeedBased(TweenSettings s) {
    s.speedBased = true;
    return s;
}
TweenSettings Relative(TweenSettings s) {
    s.relative = true;
    return s;
}
TweenSettings Eased(TweenSettings s, Ease ease) {
    s.ease = ease;
    return s;
}

// With 0.25 s loops, frame 24 is 23/60 s in, 8/15 through the second loop. Restart shows 80/15
// there and Yoyo 10 - 80/15, while Incremental begins each loop 10 higher. At frame 16, exactly on
// the boundary, Restart already shows the new loop's 0, but Yoyo shows 10.
constexpr LoopType kYoyo = LoopType::Yoyo;
constexpr LoopType kIncremental = LoopType::Incremental;

// clang-format off
const std::vector<TimingCase> kCases = {
    // name                                                          from end  settings                         (frame, value) checks                              complete steps frames
    {"plain",                                                         0, 10, Linear(0.5f),                      {{1, 0}, {16, 5}, {31, 10}},                              31, 1,  40},
    {"delay holds the value and starts late",                         2, 10, Delayed(Linear(0.5f), 0.25f),      {{1, 2}, {15, 2}, {16, 2}, {31, 6}, {46, 10}},            46, 1,  60},
    {"two restart loops jump back to the start",                      0, 10, Linear(0.25f, 2),                  {{8, 70.0f / 15}, {16, 0}, {24, 80.0f / 15}, {31, 10}},   31, 2,  40},
    {"two yoyo loops go there and back",                              0, 10, Linear(0.25f, 2, kYoyo),           {{16, 10}, {24, 10 - 80.0f / 15}, {31, 0}},               31, 2,  40},
    {"incremental loops add the change each time",                    0, 10, Linear(0.25f, 3, kIncremental),    {{16, 10}, {31, 20}, {46, 30}},                           46, 3,  60},
    {"endless loops never complete",                                  0, 10, Linear(0.25f, -1),                 {{91, 0}},                                                0,  6,  100},
    {"loop counts below one other than -1 play once",                 0, 10, Linear(0.25f, -5),                 {{16, 10}},                                               16, 1,  40},
    {"speed-based: the duration is distance / speed",                 0, 10, SpeedBased(Linear(20)),            {{16, 5}, {31, 10}},                                      31, 1,  40},
    {"speed-based over a zero distance completes at once",            10, 10, SpeedBased(Linear(20)),           {{1, 10}},                                                1,  1,  5},
    {"relative: the end is an offset from the start",                 3, 5,  Relative(Linear(0.5f)),            {{16, 5.5f}, {31, 8}},                                    31, 1,  40},
    {"zero duration shows the end in the first pass",                 0, 10, Linear(0),                         {{1, 10}},                                                1,  1,  5},
    {"zero duration after a delay",                                   0, 10, Delayed(Linear(0), 0.25f),         {{15, 0}, {16, 10}},                                      16, 1,  20},
    {"zero duration with three yoyo loops ends at the end",           0, 10, Linear(0, 3, kYoyo),               {{1, 10}},                                                1,  3,  5},
    {"an endless zero-duration tween loops once per pass, not forever", 0, 10, Linear(0, -1),                   {{3, 10}},                                                0,  5,  5},
    {"the unset ease is out-quad",                                    0, 10, Eased(Linear(0.5f), Ease::Unset),  {{16, 7.5f}, {31, 10}},                                   31, 1,  40},
};
// clang-format on

class TweenTimingTest : public ::testing::TestWithParam<TimingCase> {
protected:
    testkit::Harness h;
};

TEST_P(TweenTimingTest, FollowsDelayLoopsAndDurationFrameByFrame) {
    const TimingCase& c = GetParam();
    float value = c.from;
    int completedAt = 0;
    int steps = 0;
    // The duration of 0 is a placeholder that the case's settings replace. Applying them after
    // creation is early enough because no pass runs before the first Tick().
    ApplySettings(TweenFloat([&] { return value; }, [&](float v) { value = v; }, c.end, 0.0f), c.settings)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { completedAt = static_cast<int>(h.runtime().time().frameCount()); });
    size_t next = 0;
    for (int frame = 1; frame <= c.frames; ++frame) {
        h.Tick();
        if (next < c.values.size() && c.values[next].first == frame) {
            EXPECT_NEAR(value, c.values[next].second, 1e-4) << "frame " << frame;
            ++next;
        }
    }
    // Without this, a check placed after the last frame would be skipped and the case would still
    // pass.
    EXPECT_EQ(next, c.values.size()) << "a checked frame lies beyond the run";
    EXPECT_EQ(completedAt, c.completeFrame);
    EXPECT_EQ(steps, c.stepsAtEnd);
}

// GoogleTest allows only letters, digits and underscores in these names and needs them unique, so
// two case names must differ in more than punctuation. The cast matters because isalnum is
// undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Cases, TweenTimingTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

// The start is read when the delay ends, so a relative end and a speed-based duration follow
// whatever moved the value during the delay.
TEST(TweenStartTest, RelativeEndAndSpeedBasedDurationAreComputedAfterTheDelay) {
    testkit::Harness h;
    float value = 0;
    int completedAt = 0;
    // Had the end been fixed at creation it would be 10, which is 90 units from the moved value
    // and 4.5 s away at this speed, instead of 110 after 0.5 s.
    TweenFloat([&] { return value; }, [&](float v) { value = v; }, 10.0f, 20.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.25f)
        .SetRelative()
        .SetSpeedBased()
        .OnComplete([&] { completedAt = static_cast<int>(h.runtime().time().frameCount()); });
    h.RunFrames(5);
    value = 100;      // moved during the delay
    h.RunFrames(11);  // frame 16: the delay ends; 10 units at 20 per second take 30 frames
    EXPECT_FLOAT_EQ(value, 100);
    h.RunFrames(30);
    EXPECT_FLOAT_EQ(value, 110);
    EXPECT_EQ(completedAt, 46);
}

TEST(TweenStartTest, NothingRunsInsideTheCreatingCallAndTheFirstPassEvaluatesAtZero) {
    testkit::Harness h;
    std::vector<std::string> events;
    float value = 1;
    // Zero duration packs the whole life of the tween into one pass, so a single Tick() shows the
    // order of the callbacks. The update event records the value to show that the setter runs
    // before OnUpdate.
    TweenFloat([&] { return value; }, [&](float v) { value = v; }, 5.0f, 0.0f)
        .OnStart([&] { events.push_back("start"); })
        .OnUpdate([&] { events.push_back("update " + std::to_string(static_cast<int>(value))); })
        .OnStepComplete([&] { events.push_back("step"); })
        .OnComplete([&] { events.push_back("complete"); })
        .OnKill([&] { events.push_back("kill"); });
    EXPECT_TRUE(events.empty());
    // The callbacks are attached after TweenFloat returns and would miss anything it ran, so the
    // untouched value is checked as well.
    EXPECT_EQ(value, 1);
    h.Tick();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "update 5", "step", "complete", "kill"}));
}

TEST(TweenStartTest, UnscaledTweensRunAtTimeScaleZeroWhileScaledOnesHold) {
    testkit::Harness h;
    // Set before the first frame, so the scaled tween never advances past its evaluation at 0.
    h.runtime().time().SetTimeScale(0);
    float scaled = 0;
    float unscaled = 0;
    TweenHandle s = TweenFloat([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
    TweenHandle u =
        TweenFloat([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f).SetUpdate(true);
    // 31 frames cover the 0.5 s in unscaled time. The default ease does no harm, as just the end
    // points are compared.
    h.RunFrames(31);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_FALSE(u.isActive());
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_TRUE(s.isActive());
}

TEST(TweenStartTest, TweensOfOnePassAdvanceInCreationOrderSoTheNewestWriteWins) {
    testkit::Harness h;
    float value = 0;
    std::vector<int> order;
    // Both tweens get these same accessors and so compete for one variable.
    auto get = [&] { return value; };
    auto set = [&](float v) { value = v; };
    TweenFloat(get, set, 10.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { order.push_back(1); });
    h.Tick();
    // Zero duration makes this tween write its end in its first pass. The older one writes 10/60
    // in that same pass, so a result of -10 shows that the newer tween ran last.
    TweenFloat(get, set, -10.0f, 0.0f).OnUpdate([&] { order.push_back(2); });
    h.Tick();
    EXPECT_EQ(order, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(value, -10.0f);
}

}  // namespace
}  // namespace engine
