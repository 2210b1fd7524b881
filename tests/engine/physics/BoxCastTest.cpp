#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "PhysicsFixture.h"
#include "engine/io/Log.h"

namespace engine::physics_test {
namespace {

struct BoxCase {
    const char* name;
    std::function<Collider2D*(PhysicsTest&)> make;
    Vector2 center;
    Vector2 size;
    float angle;
    bool hit;
    Vector2 contact{};  // the centre of the common part of the two bounds
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class BoxCastTable : public PhysicsTest, public ::testing::WithParamInterface<BoxCase> {};

// A 2 x 2 box at the origin, the same box turned 45 degrees (a diamond reaching +-1.414 on the
// axes), an upright capsule 1 wide and 3 tall (caps centred at y = +-1), the same capsule turned
// 90 degrees (lying along x), and a unit circle.
Collider2D* UnitBox(PhysicsTest& t) { return t.Box("box", {}, {2, 2}); }
Collider2D* Diamond(PhysicsTest& t) { return t.Box("diamond", {.degrees = 45}, {2, 2}); }
Collider2D* Upright(PhysicsTest& t) { return t.Capsule("capsule", {}, {1, 3}); }
Collider2D* Lying(PhysicsTest& t) { return t.Capsule("lying", {.degrees = 90}, {1, 3}); }
Collider2D* Unit(PhysicsTest& t) { return t.Circle("circle", {}, 1.0f); }

const BoxCase kBoxCases[] = {
    // Box against box: separating axes of both.
    {"OverlapsBox", UnitBox, {1.5f, 0}, {2, 2}, 0, true, {0.75f, 0}},
    {"TouchesBoxEdge", UnitBox, {2, 0}, {2, 2}, 0, true, {1, 0}},
    {"ApartFromBox", UnitBox, {2.01f, 0}, {2, 2}, 0, false},
    {"InsideBox", UnitBox, {0.5f, 0}, {0.5f, 0.5f}, 0, true, {0.5f, 0}},
    {"AroundBox", UnitBox, {0, 0}, {10, 10}, 0, true, {0, 0}},
    {"TurnedQueryReachesBox", UnitBox, {1.6f, 0}, {1, 1}, 45, true, {0.9464466f, 0}},
    {"TurnedQueryOnlyBoundsOverlapBox", UnitBox, {1.6f, 1.6f}, {1, 1}, 45, false},
    {"ReachesDiamondTip", Diamond, {1.9f, 0}, {1, 1}, 0, true, {1.4071068f, 0}},
    {"OnlyBoundsOverlapDiamond", Diamond, {1.3f, 1.3f}, {0.5f, 0.5f}, 0, false},
    {"TurnedQueryAgainstDiamondSide", Diamond, {1, 1}, {1, 1}, 45, true, {0.8535534f, 0.8535534f}},
    {"TurnedQueryJustOffDiamondSide", Diamond, {1.1f, 1.1f}, {1, 1}, 45, false},
    // Box against capsule: the segment against the box, then the gap against the radius.
    {"TouchesCapsuleSide", Upright, {0.625f, 0}, {0.25f, 0.25f}, 0, true, {0.5f, 0}},
    {"OverlapsCapsuleCap", Upright, {0, 1.6f}, {0.4f, 0.4f}, 0, true, {0, 1.45f}},
    {"NearCapsuleShoulderWithinRadius", Upright, {0.45f, 1.45f}, {0.2f, 0.2f}, 0, true, {0.425f, 1.425f}},
    {"OnlyBoundsOverlapCapsuleShoulder", Upright, {0.5f, 1.5f}, {0.2f, 0.2f}, 0, false},
    {"CrossesCapsuleAxis", Upright, {0, 0}, {4, 0.1f}, 0, true, {0, 0}},
    {"TurnedQueryReachesCapsuleSide", Upright, {1.0f, 0}, {0.8f, 0.8f}, 45, true, {0.4671573f, 0}},
    {"ReachesLyingCapsuleEnd", Lying, {1.6f, 0}, {0.3f, 0.3f}, 0, true, {1.475f, 0}},
    {"WhereUprightCapsuleWouldBe", Lying, {0, 1.2f}, {0.3f, 0.3f}, 0, false},
    // Box against circle: the box's nearest point against the radius.
    {"OverlapsCircle", Unit, {1.05f, 0}, {0.2f, 0.2f}, 0, true, {0.975f, 0}},
    {"OnlyBoundsOverlapCircle", Unit, {0.9f, 0.9f}, {0.2f, 0.2f}, 0, false},
    {"TurnedQueryCornerReachesCircle", Unit, {1.6f, 0}, {1, 1}, 45, true, {0.9464466f, 0}},
    {"TurnedQueryOnlyBoundsOverlapCircle", Unit, {1.3f, 1.3f}, {1, 1}, 45, false},
    {"AroundCircle", Unit, {0, 0}, {3, 3}, 30, true, {0, 0}},
};

TEST_P(BoxCastTable, HitsWhenTheShapesShareAPoint) {
    const BoxCase& c = GetParam();
    Collider2D* collider = c.make(*this);
    const RaycastHit2D hit = physics.BoxCast(c.center, c.size, c.angle, Vector2::zero(), 0.0f);
    ASSERT_EQ(static_cast<bool>(hit), c.hit);
    std::vector<RaycastHit2D> all;
    EXPECT_EQ(
        physics.BoxCastAll(c.center, c.size, c.angle, Vector2::zero(), 0.0f, Physics2D::kAllLayers, all),
        c.hit ? 1u : 0u);
    if (!c.hit) return;
    EXPECT_EQ(hit.collider, collider);
    EXPECT_EQ(hit.transform, &collider->transform());
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_NEAR(hit.point.x, c.contact.x, 1e-5f);
    EXPECT_NEAR(hit.point.y, c.contact.y, 1e-5f);
    EXPECT_EQ(all[0].point, hit.point);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoxCastTable, ::testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

class BoxCastTest : public PhysicsTest {};

TEST_F(BoxCastTest, ContactPointLiesInsideBothBoundsEvenWhenTheBoxCentreIsInsideTheVictim) {
    // A knock-back direction is taken as contact - skill position; with the box centre deep inside
    // the victim, the contact still moves with the part of the box that overlaps.
    // Body bounds: x in [-0.5, 0.5], y in [0, 2]. Box bounds: x in [-0.4, 1.0], y in [0.5, 1.5].
    Capsule("body", {.position = {0, 1}}, {1, 2});
    const RaycastHit2D hit = physics.BoxCast({0.3f, 1}, {1.4f, 1}, 0, Vector2::zero());
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 0.05f, 1e-6f);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-6f);
}

TEST_F(BoxCastTest, SweptCastIsLoggedAndTestedWhereTheBoxStands) {
    Box("target", {.position = {5, 0}}, {1, 1});
    Log::ClearCapture();
    EXPECT_FALSE(physics.BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 10.0f));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "swept box casts are not supported"));
}

}  // namespace
}  // namespace engine::physics_test
