/*
 * Runs move, scale, jump and rotation tweens on an object under a parent and checks the transform
 * at chosen frames. Frames last 1/60 s and the first one evaluates at time 0, so frame 16 is 0.25
 * s in, frame 31 is 0.5 s and frame 61 is 1 s. The expected values follow from that count and the
 * ease.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

// The gap between two angles in degrees, across the 0/360 seam.
float AngleGap(float a, float b) {
    // Whole turns are dropped first, then the shorter way round is taken: 359.9995 against 0 gives
    // 0.0005, not nearly a full turn.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

class TransformTweensTest : public ::testing::Test {
protected:
    testkit::Harness h;
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* object = SceneObject::Create("object", parent);
    Transform& t = object->transform();
};

TEST_F(TransformTweensTest, AxisMovesLeaveTheOtherAxesToWhoeverSetsThem) {
    t.SetLocalPosition({1, 2, 3});
    // Both tweens run on one transform in the same frames. If either wrote back a whole position
    // captured at its start, it would undo the other's axis.
    TweenLocalMoveX(t, 11, 0.5f).SetEase(Ease::Linear);
    TweenLocalMoveY(t, -8, 0.5f).SetEase(Ease::Linear);
    h.RunFrames(16);
    ExpectNear(t.localPosition(), {6, -3, 3}, "halfway, both axes");
    h.RunFrames(15);
    ExpectNear(t.localPosition(), {11, -8, 3}, "end");
}

TEST_F(TransformTweensTest, WorldMoveEndsAtTheWorldPointWithAnEaseChosenByName) {
    parent->transform().SetPosition({100, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    t.SetLocalPosition({0, 0, 0});
    // The world start is (100, 0, 0), the parent's position. In-quad at half time gives 0.5 * 0.5
    // = 0.25, hence x = 100 + 10 * 0.25.
    TweenMove(t, {110, 10, 0}, 0.5f).SetEase(EaseFromName("InQuad"));
    h.RunFrames(16);
    ExpectNear(t.position(), {102.5f, 2.5f, 0}, "a quarter of the way at half time (in-quad)");
    h.RunFrames(15);
    ExpectNear(t.position(), {110, 10, 0}, "end");
    // The parent's offset is removed and its scale divided out: (110 - 100) / 2 = 5 and 10 / 2 =
    // 5.
    ExpectNear(t.localPosition(), {5, 5, 0}, "local under the scaled parent");
}

TEST_F(TransformTweensTest, LocalMoveVectorAndUniformScale) {
    TweenLocalMove(t, {4, 4, 4}, 0.5f).SetEase(Ease::Linear);
    TweenScale(t, 3.0f, 0.5f).SetEase(Ease::Linear);
    h.RunFrames(16);
    ExpectNear(t.localPosition(), {2, 2, 2}, "move halfway");
    ExpectNear(t.localScale(), {2, 2, 2}, "scale halfway from 1");
    h.RunFrames(15);
    ExpectNear(t.localScale(), {3, 3, 3}, "scale end");
}

// The badge pulse: up to `first`, back to `second`, and again, restarting from the scale the
// object had when the tween began.
TEST_F(TransformTweensTest, TheTwoStepScaleSequenceRepeatsWithoutEnd) {
    t.SetLocalScale({1, 1, 1});
    bool completed = false;
    TweenHandle pulse = TweenScaleSequence(t, {1.2f, 1.2f, 1.2f}, 0.25f, {1, 1, 1}, 0.25f)
                            .SetEase(Ease::Linear)
                            .OnComplete([&] { completed = true; });
    // Frame 8 is 7/60 s in, 7/15 of the 0.25 s rise; frame 24 is 8/15 into the fall. Frame 31
    // closes the first cycle, and frame 38 repeats the value of frame 8.
    const std::vector<std::pair<int, float>> samples = {
        {8, 1 + 0.2f * 7 / 15}, {16, 1.2f}, {24, 1.2f - 0.2f * 8 / 15}, {31, 1.0f}, {38, 1 + 0.2f * 7 / 15}};
    int frame = 0;
    for (const auto& [at, scale] : samples) {
        // Samples name absolute frames, so only the difference from the last one is run; they must
        // stay in ascending order.
        h.RunFrames(at - frame);
        frame = at;
        EXPECT_NEAR(t.localScale().x, scale, 1e-4) << "frame " << at;
    }
    // Another 5 s, or ten cycles of 0.5 s.
    h.RunFrames(300);
    EXPECT_TRUE(pulse.isActive());
    EXPECT_FALSE(completed);
}

TEST_F(TransformTweensTest, ALocalJumpHopsOverTheStraightPathAndLandsOnTheEnd) {
    t.SetLocalPosition({0, 0, 0});
    // Height 3 and two hops in 1 s: each hop takes 0.5 s and peaks at its middle, while x moves
    // evenly.
    TweenLocalJump(t, {10, 0, 0}, 3.0f, 2, 1.0f).SetEase(Ease::Linear);
    h.RunFrames(16);  // a quarter: the top of the first hop
    ExpectNear(t.localPosition(), {2.5f, 3, 0}, "first hop's top");
    h.RunFrames(15);  // halfway: between the hops
    ExpectNear(t.localPosition(), {5, 0, 0}, "between hops");
    h.RunFrames(30);
    ExpectNear(t.localPosition(), {10, 0, 0}, "landed");
}

// The multiplier wheel: half a turn and back, while the update reads the z angle in [0, 360).
TEST_F(TransformTweensTest, RelativeZRotationPingPongsAndReadsBackNormalised) {
    t.SetLocalEulerAngles({0, 0, 270});
    std::vector<float> read;
    TweenLocalRotateZ(t, 180, 0.5f)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnUpdate([&] { read.push_back(t.localEulerAngles().z); });
    // The angle may read back just under 360 or just over 0 here, which is why the gap is compared
    // and not the value.
    h.RunFrames(16);
    EXPECT_LT(AngleGap(read.back(), 0), 1e-3);  // 270 + 90 = 360 reads as 0
    h.RunFrames(15);
    EXPECT_LT(AngleGap(read.back(), 90), 1e-3);  // 450: the far end
    h.RunFrames(30);
    EXPECT_LT(AngleGap(read.back(), 270), 1e-3);  // back where it began
    // The path crosses the seam twice, near frame 16 going out and near frame 46 coming back, so
    // the range is checked on each recorded update.
    for (float z : read) {
        EXPECT_GE(z, 0.0f);
        EXPECT_LT(z, 360.0f);
    }
}

}  // namespace
}  // namespace engine
