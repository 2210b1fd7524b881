#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "PhysicsFixture.h"

namespace engine::physics_test {
namespace {

constexpr float kRoot2 = 1.41421356f;

struct RayCase {
    const char* name;
    std::function<Collider2D*(PhysicsTest&)> make;
    Vector2 origin;
    Vector2 direction;
    float distance;
    bool hit;
    float expectedDistance = 0.0f;
    Vector2 point{};
};

void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class RaycastTable : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

// A 2 x 2 box at the origin, a 45-degree diamond of the same box, an upright capsule 1 wide and 3
// tall (caps centred at y = +-1), and a unit circle scaled by (2, 0.5) (radius 2).
Collider2D* UnitBox(PhysicsTest& t) { return t.Box("box", {}, {2, 2}); }
Collider2D* Diamond(PhysicsTest& t) { return t.Box("diamond", {.degrees = 45}, {2, 2}); }
Collider2D* Upright(PhysicsTest& t) { return t.Capsule("capsule", {}, {1, 3}); }
Collider2D* Scaled(PhysicsTest& t) { return t.Circle("circle", {.scale = {2, 0.5f, 1}}, 1.0f); }

const RayCase kRayCases[] = {
    // Starting inside: distance 0, the origin as the point, whatever the direction.
    {"InsideBox", UnitBox, {0.5f, 0.2f}, {1, 0}, 10, true, 0, {0.5f, 0.2f}},
    {"InsideBoxPointingAway", UnitBox, {0.5f, 0.2f}, {-1, 0}, 10, true, 0, {0.5f, 0.2f}},
    {"InsideBoxZeroDirection", UnitBox, {0.5f, 0.2f}, {0, 0}, 10, true, 0, {0.5f, 0.2f}},
    {"InsideBoxZeroDistance", UnitBox, {0.5f, 0.2f}, {0, -1}, 0, true, 0, {0.5f, 0.2f}},
    {"InsideDiamondBeyondTheUnturnedBox", Diamond, {1.2f, 0}, {0, 1}, 1, true, 0, {1.2f, 0}},
    {"InsideCapsuleCap", Upright, {0.4f, 1.2f}, {1, 0}, 1, true, 0, {0.4f, 1.2f}},
    {"InsideScaledCircle", Scaled, {0, 1.9f}, {0, 1}, 1, true, 0, {0, 1.9f}},
    // On the outline: closed shapes, so still inside.
    {"OnBoxEdge", UnitBox, {1, 0}, {1, 0}, 10, true, 0, {1, 0}},
    {"OnBoxCorner", UnitBox, {1, 1}, {1, 1}, 10, true, 0, {1, 1}},
    {"OnCapsuleTop", Upright, {0, 1.5f}, {0, 1}, 10, true, 0, {0, 1.5f}},
    // From outside, towards the collider: the entry point.
    {"TowardsBox", UnitBox, {-3, 0.5f}, {1, 0}, 10, true, 2, {-1, 0.5f}},
    {"TowardsBoxUnnormalisedDirection", UnitBox, {-3, 0.5f}, {5, 0}, 10, true, 2, {-1, 0.5f}},
    {"TowardsBoxExactlyLongEnough", UnitBox, {-3, 0}, {1, 0}, 2, true, 2, {-1, 0}},
    {"AlongTheBoxEdge", UnitBox, {-3, 1}, {1, 0}, 10, true, 2, {-1, 1}},
    {"TowardsDiamondTip", Diamond, {-3, 0}, {1, 0}, 10, true, 3 - kRoot2, {-kRoot2, 0}},
    {"DownOntoCapsule", Upright, {0, 5}, {0, -1}, 10, true, 3.5f, {0, 1.5f}},
    {"DownOntoCapsuleShoulder", Upright, {0.3f, 5}, {0, -1}, 10, true, 5 - 1.4f, {0.3f, 1.4f}},
    {"IntoCapsuleSide", Upright, {-2, 0.7f}, {1, 0}, 10, true, 1.5f, {-0.5f, 0.7f}},
    {"IntoScaledCircle", Scaled, {-5, 0}, {1, 0}, 10, true, 3, {-2, 0}},
    // Past the collider: behind, beside, too short, or no direction.
    {"PointingAwayFromBox", UnitBox, {3, 0}, {1, 0}, 10, false},
    {"BesideBox", UnitBox, {-3, 1.01f}, {1, 0}, 10, false},
    {"TooShortForBox", UnitBox, {-3, 0}, {1, 0}, 1.99f, false},
    {"ZeroDirectionOutsideBox", UnitBox, {-3, 0}, {0, 0}, 10, false},
    {"NegativeDistanceOutsideBox", UnitBox, {-3, 0}, {1, 0}, -5, false},
    {"BesideDiamondInsideItsBounds", Diamond, {1.2f, 1.2f}, {0, 1}, 10, false},
    {"ThroughCapsuleBoundsCorner", Upright, {0.49f, 5}, {0, -1}, 3.8f, false},
    {"BesideScaledCircle", Scaled, {-5, 2.01f}, {1, 0}, 10, false},
    // Without a limit: the entry point, or nothing (never a hit at infinity).
    {"TowardsBoxWithoutALimit", UnitBox, {-3, 0.5f}, {1, 0}, Physics2D::kInfinity, true, 2, {-1, 0.5f}},
    {"PointingAwayFromBoxWithoutALimit", UnitBox, {3, 0}, {1, 0}, Physics2D::kInfinity, false},
    {"BesideDiamondWithoutALimit", Diamond, {1.2f, 1.2f}, {0, 1}, Physics2D::kInfinity, false},
    {"BesideCapsuleWithoutALimit", Upright, {-2, 0}, {0, 1}, Physics2D::kInfinity, false},
    {"AwayFromCircleWithoutALimit", Scaled, {-5, 0}, {-1, 0}, Physics2D::kInfinity, false},
    {"ZeroDirectionOutsideBoxWithoutALimit", UnitBox, {-3, 0}, {0, 0}, Physics2D::kInfinity, false},
};

TEST_P(RaycastTable, AnswersTheEntryOrTheOrigin) {
    const RayCase& c = GetParam();
    Collider2D* collider = c.make(*this);
    const RaycastHit2D hit = physics.Raycast(c.origin, c.direction, c.distance);
    ASSERT_EQ(static_cast<bool>(hit), c.hit);
    if (!c.hit) return;
    EXPECT_EQ(hit.collider, collider);
    EXPECT_EQ(hit.transform, &collider->transform());
    EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-5f);
    EXPECT_NEAR(hit.point.x, c.point.x, 1e-5f);
    EXPECT_NEAR(hit.point.y, c.point.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RaycastTable, ::testing::ValuesIn(kRayCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RaycastTest : public PhysicsTest {};

TEST_F(RaycastTest, NearestColliderWinsAndTiesGoToTheEarlierOne) {
    Box("far", {.position = {6, 0}}, {2, 2});
    Box("near", {.position = {3, 0}}, {2, 2});
    Box("sameAsNear", {.position = {3, 0}}, {2, 2});
    const RaycastHit2D hit = physics.Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "near");
    EXPECT_FLOAT_EQ(hit.distance, 2.0f);
}

TEST_F(RaycastTest, ContainingColliderBeatsANearerEntryOfAnEarlierOne) {
    // The wall test of the fighter mover relies on this: the side collider around the body centre
    // is found even though the floor below is met within the ray.
    Box("floor", {.position = {0, -1.2f}}, {10, 1});
    Box("wall", {.position = {0, 0}}, {2, 2});
    const RaycastHit2D hit = physics.Raycast({0.5f, 0}, {0, -1}, 1.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "wall");
    EXPECT_EQ(hit.distance, 0.0f);
}

}  // namespace
}  // namespace engine::physics_test
