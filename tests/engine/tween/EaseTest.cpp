#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/io/Log.h"
#include "engine/testkit/Harness.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

Ease At(int i) { return static_cast<Ease>(i); }
constexpr int kEnd = static_cast<int>(Ease::End);

// Content stores eases as integers in the designers' order, and scripts name them: both must hold.
TEST(EaseTest, NamesAndIntegersFollowTheDesignersList) {
    EXPECT_EQ(static_cast<int>(Ease::Unset), 0);
    EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
    EXPECT_EQ(static_cast<int>(Ease::OutQuad), 6);
    EXPECT_EQ(static_cast<int>(Ease::OutBack), 27);
    EXPECT_EQ(static_cast<int>(Ease::InOutBounce), 31);
    EXPECT_EQ(static_cast<int>(Ease::Flash), 32);
    EXPECT_EQ(static_cast<int>(Ease::InOutFlash), 35);
    for (int i = 0; i < kEnd; ++i) {
        EXPECT_EQ(EaseFromName(EaseName(At(i))), At(i)) << EaseName(At(i));
    }
    EXPECT_EQ(EaseName(Ease::InOutElastic), "InOutElastic");
}

TEST(EaseTest, UnknownOrMiscasedNamesAreLinearAndLogged) {
    testkit::Harness h;
    EXPECT_EQ(EaseFromName("outQuad"), Ease::Linear);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "outQuad"));
    EXPECT_EQ(EaseFromName(""), Ease::Linear);
    EXPECT_EQ(EaseFromName("OutQuad"), Ease::OutQuad);
}

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndHasNoJumps) {
    for (int i = 0; i < kEnd; ++i) {
        const Ease e = At(i);
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_NEAR(EvaluateEase(e, 0.0), 0.0, 1e-9);
        EXPECT_NEAR(EvaluateEase(e, 1.0), 1.0, 1e-9);
        // Piecewise curves (in-out halves, bounces, flashes) must meet where their pieces join. The
        // bound allows for the steepest honest slope: circ curves are vertical at an end, where a
        // step of h rises by sqrt(2h), 0.014 here.
        double previous = EvaluateEase(e, 0.0);
        for (int k = 1; k <= 10000; ++k) {
            const double value = EvaluateEase(e, k / 10000.0);
            ASSERT_LT(std::fabs(value - previous), 0.02) << "at t = " << k / 10000.0;
            previous = value;
        }
    }
}

struct Point {
    Ease ease;
    double t;
    double expected;
};

TEST(EaseTest, CurvesMatchTheirFormulas) {
    const Point points[] = {
        {Ease::Unset, 0.5, 0.75},  // unset is out-quad
        {Ease::Linear, 0.3, 0.3},
        {Ease::InQuad, 0.5, 0.25},
        {Ease::OutQuad, 0.5, 0.75},
        {Ease::InOutCubic, 0.25, 0.0625},
        {Ease::InOutQuint, 0.75, 1 - 0.03125 / 2},
        {Ease::OutSine, 1.0 / 3, 0.5},
        {Ease::InExpo, 0.5, 1.0 / 32},
        {Ease::InCirc, 0.6, 0.2},
        {Ease::InBack, 0.5, 0.25 * (2.70158 * 0.5 - 1.70158)},  // overshoot 1.70158
        {Ease::OutElastic, 0.075, 1.0},  // period 0.3: the first crossing of 1 is a quarter period in
        {Ease::OutBounce, 0.5, 0.765625},
        {Ease::InOutBounce, 0.5, 0.5},
        {Ease::Flash, 1.0 / 6, 0.5},  // three flashes: up over the first third, down over the second
        {Ease::Flash, 1.0 / 3, 1.0},
        {Ease::Flash, 2.0 / 3, 0.0},
        {Ease::InFlash, 0.5, 0.25},
        {Ease::OutFlash, 0.5, 0.75},
        {Ease::InOutFlash, 0.25, 0.125},
    };
    for (const Point& p : points) {
        EXPECT_NEAR(EvaluateEase(p.ease, p.t), p.expected, 1e-9) << EaseName(p.ease) << " at " << p.t;
    }
}

}  // namespace
}  // namespace engine
