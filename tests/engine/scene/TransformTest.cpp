/*
 * Checks the rotation, scale and parenting arithmetic of Transform, along with vector
 * normalisation. Objects are built in a fresh Runtime by the fixture's Make, which fills in local
 * values, and the tests then compare world or local readings with values worked out by hand. No
 * Tick is needed, because a setter's effect is visible on the next read. Rotations are compared by
 * where they send the axes and placements by where they send sample points, since different angles
 * or scales can describe the same result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Compares component by component. A tolerance of 0 demands equal values, which some tests use
// where a number must be stored and not recomputed.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Whether two rotations turn the axes alike, to about a hundredth of a degree (comparing quaternion
// dot products cannot resolve that in floats).
bool SameRotation(Quaternion a, Quaternion b, float tolerance = 2e-4f) {
    for (const Vector3 axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
        // For a small angle, the gap between two turned unit vectors is about the angle in
        // radians, so 2e-4 is roughly 0.0115 degrees.
        if ((a * axis - b * axis).magnitude() > tolerance) return false;
    }
    return true;
}

bool InRange(Vector3 e) {
    // The upper end is excluded, so a full turn must read as 0. NaN fails too, because both
    // comparisons are false for it.
    auto ok = [](float a) { return a >= 0.0f && a < 360.0f; };
    return ok(e.x) && ok(e.y) && ok(e.z);
}

class TransformTest : public ::testing::Test {
protected:
    // The parent is attached at creation, before the setters run, so the given numbers are local
    // to that parent and not world values.
    SceneObject* Make(const char* name, Vector3 position, Vector3 euler, Vector3 scale,
                      SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->transform().SetLocalPosition(position);
        o->transform().SetLocalEulerAngles(euler);
        o->transform().SetLocalScale(scale);
        return o;
    }
    Runtime rt;
};

// ---- the Euler convention ----------------------------------------------------------------------

TEST_F(TransformTest, EulerAnglesApplyZThenXThenY) {
    // z first turns right into up; a y turn after it leaves up alone. In any order that applies y
    // before z the right axis would leave the x-y plane.
    Transform& t = SceneObject::Create("t")->transform();
    // Right goes to (0, 1, 0) under z and stays there under y. With y first it would go to (0, 0,
    // -1), which the z turn then leaves alone.
    t.SetEulerAngles({0, 90, 90});
    ExpectNear(t.right(), Vector3::up(), 1e-6f);
    // z turns right into up, then x turns up into forward.
    t.SetEulerAngles({90, 0, 90});
    ExpectNear(t.right(), Vector3::forward(), 1e-6f);
}

// The angles written to the transform, and the equivalent ones expected back after normalisation.
struct EulerCase {
    Vector3 set;
    Vector3 read;
};
// GoogleTest finds this by argument-dependent lookup and prints the angles of a failing case
// instead of its raw bytes.
void PrintTo(const EulerCase& c, std::ostream* os) { *os << c.set.x << "," << c.set.y << "," << c.set.z; }

class EulerReadBack : public TransformTest, public ::testing::WithParamInterface<EulerCase> {};

TEST_P(EulerReadBack, IsNormalisedWithXWithinAQuarterTurn) {
    Transform& t = SceneObject::Create("t")->transform();
    t.SetEulerAngles(GetParam().set);
    // The comparison doesn't wrap: where 0 is expected, a reading of 359.999 would fail, so
    // rounding noise must not fall below zero.
    ExpectNear(t.eulerAngles(), GetParam().read, 2e-3f);
    EXPECT_TRUE(InRange(t.eulerAngles()));
    // The object has no parent, so the local and world angles have to agree.
    t.SetLocalEulerAngles(GetParam().set);
    ExpectNear(t.localEulerAngles(), GetParam().read, 2e-3f);
}

// For {195, 0, 285}, x folds to 180 - 195 = -15, which reads 345, while y and z each gain 180: 0
// becomes 180 and 465 wraps to 105. In the {90, 30, 20} case, y takes 30 - 20 = 10. At minus a
// quarter turn the sum counts instead, so {-90, 0, 40} puts 0 + 40 on y.
INSTANTIATE_TEST_SUITE_P(
    Angles, EulerReadBack,
    ::testing::Values(EulerCase{{195, 0, 285}, {345, 180, 105}},  // x past a quarter turn folds over
                      EulerCase{{0, -90, 0}, {0, 270, 0}},        // a left-facing clone
                      EulerCase{{0, 90, 0}, {0, 90, 0}}, EulerCase{{-30, 0, 0}, {330, 0, 0}},
                      EulerCase{{0, 0, -0.0f}, {0, 0, 0}}, EulerCase{{0, 765, 0}, {0, 45, 0}},
                      EulerCase{{10, 20, 30}, {10, 20, 30}}, EulerCase{{0, 0, 359.5f}, {0, 0, 359.5f}},
                      // At a quarter turn about x only y - z is defined; it all goes on y.
                      EulerCase{{90, 30, 0}, {90, 30, 0}}, EulerCase{{90, 30, 20}, {90, 10, 0}},
                      EulerCase{{-90, 0, 40}, {270, 40, 0}}));

TEST_F(TransformTest, EulerReadBackNamesTheSameRotationAcrossTheWholeRange) {
    Transform& t = SceneObject::Create("t")->transform();
    std::vector<float> xs;
    // Multiples of 22.5 are exact in a float, so the loop reaches 180 itself and passes through
    // both quarter turns.
    for (float x = -180; x <= 180; x += 22.5f) xs.push_back(x);
    // Close to a quarter turn, where the read-back changes form.
    for (float near : {89.9f, 89.99f, 89.999f, 90.001f, 90.01f, 90.1f}) {
        xs.push_back(near);
        xs.push_back(-near);
    }
    for (float x : xs) {
        for (float y = -360; y <= 360; y += 45) {
            for (float z = -180; z <= 180; z += 30) {
                const Quaternion set = Quaternion::Euler(x, y, z);
                // The quaternion is set directly, so a mistake shared by the Euler setter and
                // getter can't cancel out.
                t.SetRotation(set);
                const Vector3 read = t.eulerAngles();
                ASSERT_TRUE(InRange(read)) << x << " " << y << " " << z;
                // After normalisation x lies within 90 degrees of zero on either side, which in
                // the 0 to 360 range means up to 90 or from 270.
                ASSERT_TRUE(read.x <= 90.0f || read.x >= 270.0f) << read.x;
                // The angles read may differ from x, y and z, so the rotations are compared.
                // ASSERT stops at the first mismatch rather than reporting thousands.
                ASSERT_TRUE(SameRotation(Quaternion::Euler(read), set)) << x << " " << y << " " << z;
            }
        }
    }
}

TEST_F(TransformTest, LocalEulerAnglesStayLocalUnderATurnedParent) {
    SceneObject* parent = Make("p", {}, {0, 90, 0}, Vector3::one());
    SceneObject* child = Make("c", {}, {0, 0, 30}, Vector3::one(), parent);
    ExpectNear(child->transform().localEulerAngles(), {0, 0, 30}, 1e-4f);
    // The child's z turn applies first and the parent's y turn after it, which is the Euler order
    // itself, so the two combine into {0, 90, 30} without mixing.
    ExpectNear(child->transform().eulerAngles(), {0, 90, 30}, 1e-4f);
}

// ---- scale and point transforms ----------------------------------------------------------------

TEST_F(TransformTest, NegativeScaleMirrorsPointsBothWays) {
    SceneObject* parent = Make("p", {10, 0, 0}, {0, 0, 30}, {-1, 2, 1});
    SceneObject* child = Make("c", {1, 1, 0}, {0, 0, 0}, {1, -1, 1}, parent);
    // Scales multiply per axis: -1 * 1, 2 * -1 and 1 * 1.
    ExpectNear(child->transform().lossyScale(), {-1, -2, 1}, 1e-6f);
    for (const Vector3 p : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{2, -3, 4}}) {
        const Vector3 world = child->transform().TransformPoint(p);
        ExpectNear(child->transform().InverseTransformPoint(world), p, 1e-5f);
    }
    // The mirrored parent sends its local +x to world -x (turned by 30 degrees).
    ExpectNear(parent->transform().TransformPoint({1, 0, 0}), {10 - 0.8660254f, -0.5f, 0}, 1e-5f);
}

// ---- reparenting -------------------------------------------------------------------------------

struct Placement {
    const char* name;
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};
void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }

class KeepWorldReparent : public TransformTest, public ::testing::WithParamInterface<Placement> {};

// What an object looks like: where a few of its own points land in the world.
std::vector<Vector3> Look(const Transform& t) {
    std::vector<Vector3> out;
    for (const Vector3 p :
         {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}, Vector3{1, 2, 3}}) {
        out.push_back(t.TransformPoint(p));
    }
    return out;
}

// Equal points alone are not enough: a scale of (-1, -1, 1) draws the same as a half turn about z.
// Position, rotation and scale are therefore compared as well, to show that none was traded for
// another.
void ExpectSamePlacement(const Transform& t, const std::vector<Vector3>& look, Vector3 position,
                         Quaternion rotation, Vector3 scale) {
    const std::vector<Vector3> now = Look(t);
    for (size_t i = 0; i < look.size(); ++i) ExpectNear(now[i], look[i], 1e-4f, "point");
    ExpectNear(t.position(), position, 1e-4f, "position");
    EXPECT_TRUE(SameRotation(t.rotation(), rotation));
    ExpectNear(t.lossyScale(), scale, 1e-5f, "scale");
}

TEST_P(KeepWorldReparent, KeepsWhatTheObjectLooksLikeGoingInAndOut) {
    const Placement& parentPlacement = GetParam();
    SceneObject* parent =
        Make("parent", parentPlacement.position, parentPlacement.euler, parentPlacement.scale);
    // Puts the parent under a turned object, so the chain has two levels. Whatever the parent
    // keeps here doesn't affect the expectations, which are taken from the moved object alone.
    SceneObject* grand = Make("grand", {-3, 1, 0}, {0, 0, 10}, {1, 1, 1});
    parent->SetParent(grand);
    // The uneven scale works because the parents in the list scale by the same amount on all axes,
    // signs aside. An uneven, turned parent would need shear, which a position, rotation and scale
    // can't express.
    SceneObject* object = Make("object", {2, -1, 0.5f}, {10, 20, 30}, {1, 2, 1});
    Transform& t = object->transform();
    // Taken before the move, because t refers to the live transform and changes with it.
    const std::vector<Vector3> look = Look(t);
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    const Vector3 scale = t.lossyScale();

    object->SetParent(parent, true);
    ExpectSamePlacement(t, look, position, rotation, scale);
    // Going back out must undo the mirroring as well, so the original values are checked a second
    // time.
    object->SetParent(nullptr, true);
    ExpectSamePlacement(t, look, position, rotation, scale);
}

// The last argument names the tests after the placements instead of numbering them. The list
// covers one, two and three mirrored axes, with and without a turn.
INSTANTIATE_TEST_SUITE_P(
    Parents, KeepWorldReparent,
    ::testing::Values(Placement{"Plain", {1, 2, 0}, {0, 0, 40}, {1, 1, 1}},
                      Placement{"MirroredX", {1, 2, 0}, {0, 0, 0}, {-1, 1, 1}},
                      Placement{"MirroredY", {1, 2, 0}, {0, 0, 0}, {1, -1, 1}},
                      Placement{"MirroredTurnedScaled", {1, 2, 0}, {0, 0, 30}, {-2, 2, 2}},
                      Placement{"MirroredTurnedAboutY", {0, 0, 5}, {0, 180, 0}, {-1, 1, 1}},
                      Placement{"MirroredTwiceIsAHalfTurn", {0, 0, 0}, {0, 0, 0}, {-1, -1, 1}},
                      Placement{"MirroredThrice", {0, 0, 0}, {15, 25, 35}, {-1, -1, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTest, ChildUnderMirroredParentSeesItsTurnMirrored) {
    // A fighter facing left is scaled -1 in x; a child turned up by 30 degrees locally points up
    // and to the left, which in the world is a turn of 150 degrees mirrored: 330.
    SceneObject* fighter = Make("fighter", {5, 0, 0}, {}, {-1, 1, 1});
    SceneObject* arm = Make("arm", {1, 0, 0}, {0, 0, 30}, Vector3::one(), fighter);
    // Mirroring x reverses the sense of a turn about z: 30 becomes -30, which reads as 330.
    EXPECT_NEAR(arm->transform().eulerAngles().z, 330.0f, 1e-3f);
    ExpectNear(arm->transform().lossyScale(), {-1, 1, 1}, 0);
    // Its own +x end, as drawn, is up and to the left of it.
    const Vector3 tip = arm->transform().TransformPoint({1, 0, 0}) - arm->transform().position();
    ExpectNear(tip, {-0.8660254f, 0.5f, 0}, 1e-5f);
}

TEST_F(TransformTest, KeepLocalReparentKeepsTheLocalValues) {
    SceneObject* parent = Make("parent", {4, 0, 0}, {0, 0, 90}, {-1, 1, 1});
    SceneObject* object = Make("object", {1, 2, 3}, {0, 0, 30}, {2, 2, 2});
    object->SetParent(parent, false);
    // Position and scale must come back exactly. The angles go through a quaternion, so they get a
    // small tolerance.
    ExpectNear(object->transform().localPosition(), {1, 2, 3}, 0);
    ExpectNear(object->transform().localEulerAngles(), {0, 0, 30}, 1e-4f);
    ExpectNear(object->transform().localScale(), {2, 2, 2}, 0);
}

// ---- axis setters and rotations ----------------------------------------------------------------

struct AxisCase {
    const char* name;
    Vector3 direction;
    float z;  // expected turn about z, degrees
};
void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }

class SetRightFromDirection : public TransformTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(SetRightFromDirection, TurnsAboutZOnlyEvenForTheOppositeDirection) {
    const AxisCase& c = GetParam();
    Transform& t = SceneObject::Create("t")->transform();
    // For the exact opposite, a half turn about any perpendicular axis would do. The checks on x
    // and y require the one about z, so that an object in the plane is not flipped over.
    t.SetRight(c.direction);
    const Vector3 e = t.eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.y, 0, 1e-3f);
    EXPECT_NEAR(e.z, c.z, 1e-3f);
    ExpectNear(t.right(), c.direction.normalized(), 1e-5f);
    ExpectNear(t.forward(), Vector3::forward(), 1e-6f);  // never flipped about another axis

    // The up axis of the same turn: up = (-sin z, cos z).
    Transform& u = SceneObject::Create("u")->transform();
    const Vector3 up = t.up();
    // Starts from an unturned object and sets only its up axis, which must lead to the same
    // rotation as setting right did.
    u.SetUp(up);
    EXPECT_TRUE(SameRotation(u.rotation(), t.rotation()));
}

// The two near-opposite cases lie 1e-4 radians, or 0.00573 degrees, on either side of 180, so the
// angle must stay continuous there.
INSTANTIATE_TEST_SUITE_P(Directions, SetRightFromDirection,
                         ::testing::Values(AxisCase{"Right", {1, 0, 0}, 0}, AxisCase{"Up", {0, 2, 0}, 90},
                                           AxisCase{"Diagonal", {1, 1, 0}, 45},
                                           AxisCase{"Opposite", {-1, 0, 0}, 180},
                                           AxisCase{"JustAboveOpposite", {-1, 1e-4f, 0}, 179.99427f},
                                           AxisCase{"JustBelowOpposite", {-1, -1e-4f, 0}, 180.00573f},
                                           AxisCase{"Down", {0, -3, 0}, 270}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTest, SetRightSetsTheWorldAxisUnderAParentAndIgnoresZero) {
    SceneObject* parent = Make("p", {}, {0, 0, 60}, Vector3::one());
    Transform& t = Make("c", {}, {0, 0, 10}, Vector3::one(), parent)->transform();
    t.SetRight({0, -1, 0});
    ExpectNear(t.right(), {0, -1, 0}, 1e-5f);
    // World down is 270 degrees; taking off the parent's 60 leaves 210 locally.
    EXPECT_NEAR(t.localEulerAngles().z, 210, 1e-3f);
    const Quaternion before = t.localRotation();
    t.SetRight(Vector3::zero());
    // Not zero, but too short to normalise, so it must be ignored like the zero vector. The
    // comparison is exact because nothing may be written.
    t.SetUp({1e-6f, 0, 0});
    EXPECT_EQ(t.localRotation(), before);
}

TEST_F(TransformTest, SetRightOutOfThePlaneTurnsTheShortestWay) {
    Transform& t = SceneObject::Create("t")->transform();
    // The shortest turn from right to forward is about y, which leaves the up axis where it was.
    t.SetRight({0, 0, 1});
    ExpectNear(t.right(), {0, 0, 1}, 1e-6f);
    ExpectNear(t.up(), {0, 1, 0}, 1e-6f);
}

TEST_F(TransformTest, RotateAroundTurnsPositionAndRotationAboutAWorldAxisThroughAPoint) {
    Transform& t = Make("t", {2, 0, 0}, {0, 0, 0}, Vector3::one())->transform();
    // The offset from the centre goes from (1, 0) to (0, 1), giving position (1, 1). The later
    // half turn takes it to (0, -1), and z grows from 90 to 270.
    t.RotateAround({1, 0, 0}, Vector3::forward(), 90);
    ExpectNear(t.position(), {1, 1, 0}, 1e-6f);
    EXPECT_NEAR(t.eulerAngles().z, 90, 1e-4f);
    t.RotateAround({1, 0, 0}, Vector3::forward(), 180);
    ExpectNear(t.position(), {1, -1, 0}, 1e-6f);
    EXPECT_NEAR(t.eulerAngles().z, 270, 1e-4f);
    // About y through the origin: a clone on the right swings to the left and faces the other way.
    Transform& clone = Make("clone", {3, 0, 0}, {0, 90, 0}, Vector3::one())->transform();
    clone.RotateAround(Vector3::zero(), Vector3::up(), 180);
    ExpectNear(clone.position(), {-3, 0, 0}, 1e-5f);
    EXPECT_NEAR(clone.eulerAngles().y, 270, 1e-3f);
}

TEST_F(TransformTest, RotateAboutOwnForwardKeepsTheForwardAxis) {
    Transform& t = Make("t", {}, {0, 90, 0}, Vector3::one())->transform();
    // The axis is the object's own: after the y turn its forward is world +x, so up swings into
    // world forward.
    t.Rotate(Vector3::forward(), 90);
    ExpectNear(t.forward(), {1, 0, 0}, 1e-6f);
    ExpectNear(t.up(), {0, 0, 1}, 1e-6f);
    // In the plane it is a turn about z, adding up.
    Transform& bomb = SceneObject::Create("bomb")->transform();
    // Five turns of -30 make -150, which reads as 210.
    for (int i = 0; i < 5; ++i) bomb.Rotate(Vector3::forward(), -30);
    EXPECT_NEAR(bomb.eulerAngles().z, 210, 1e-3f);
}

// ---- normalisation -----------------------------------------------------------------------------

TEST(VectorNormalisation, BelowTheThresholdAnswersZeroNeverNaN) {
    struct Case {
        Vector3 v;
        bool zero;
    };
    // The cases bracket the threshold between 9e-6 and 2e-5. Three components of 5e-6 have a
    // length of about 8.7e-6, so the length counts and not the largest component. The square of
    // 1e-30 underflows to zero in a float, where a plain division would give no usable result.
    const Case cases[] = {{{0, 0, 0}, true},           {{1e-6f, 0, 0}, true},
                          {{0, -9e-6f, 0}, true},      {{5e-6f, 5e-6f, 5e-6f}, true},
                          {{2e-5f, 0, 0}, false},      {{0, 3, 4}, false},
                          {{-1e-30f, 1e-30f, 0}, true}};
    for (const Case& c : cases) {
        const Vector3 n = c.v.normalized();
        const Vector2 n2 = Vector2{c.v.x, c.v.y}.normalized();
        // NaN is unequal to everything, itself included, so it is looked for by name. The
        // two-component vector gets only this check.
        EXPECT_FALSE(std::isnan(n.x) || std::isnan(n.y) || std::isnan(n.z) || std::isnan(n2.x) ||
                     std::isnan(n2.y));
        if (c.zero) {
            EXPECT_EQ(n, Vector3::zero()) << c.v.x << " " << c.v.y << " " << c.v.z;
        } else {
            EXPECT_NEAR(n.magnitude(), 1.0f, 1e-6f);
        }
    }
}

}  // namespace
}  // namespace engine
