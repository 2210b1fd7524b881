/*
 * Checks that a collider's world bounds follow the position, turn, scale and offset that place it.
 * Each table row holds a function that builds one collider and the centre and half size expected
 * of it; the parameterized test runs that function in its own fixture and compares the result. A
 * separate test changes one box several times and reads its bounds after each change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "PhysicsFixture.h"

namespace engine::physics_test {
namespace {

// The collider is built by a function taking the fixture, because the table is filled before any
// test, and so any fixture, exists. Extents are half sizes.
struct BoundsCase {
    const char* name;
    std::function<Collider2D*(PhysicsTest&)> make;
    Vector3 center;
    Vector3 extents;
};

// GoogleTest finds this by argument lookup and prints the row's name in place of the raw bytes of
// the struct.
void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }

class ColliderBoundsTable : public PhysicsTest, public ::testing::WithParamInterface<BoundsCase> {};

// Hands the box back so that a row can build and shift it in one expression.
BoxCollider2D* WithOffset(BoxCollider2D* box, Vector2 offset) {
    box->SetOffset(offset);
    return box;
}

const BoundsCase kBoundsCases[] = {
    {"Box",
     [](PhysicsTest& t) {
         return t.Box("b", {.position = {1, 2, 3}}, {4, 2});
     },
     {1, 2, 3},
     {2, 1, 0}},
    {"BoxQuarterTurn",
     [](PhysicsTest& t) {
         // A quarter turn swaps the half sizes: (2, 1) becomes (1, 2).
         return t.Box("b", {.degrees = 90}, {4, 2});
     },
     {0, 0, 0},
     {1, 2, 0}},
    {"BoxEighthTurnAnswersTheBoxAroundIt",
     [](PhysicsTest& t) {
         // Each half size becomes 1 * cos 45 + 1 * sin 45 = 1.414.
         return t.Box("b", {.degrees = 45}, {2, 2});
     },
     {0, 0, 0},
     {1.4142135f, 1.4142135f, 0}},
    {"BoxScaled",
     [](PhysicsTest& t) {
         return t.Box("b", {.scale = {2, 3, 1}}, {1, 1});
     },
     {0, 0, 0},
     {1, 1.5f, 0}},
    {"BoxOffsetFollowsScaleAndTurn",
     [](PhysicsTest& t) {
         // The offset is scaled first, (1, 0) to (2, 0), then turned to (0, 2), and added to (5,
         // 0) gives (5, 2).
         return WithOffset(t.Box("b", {.position = {5, 0}, .degrees = 90, .scale = {2, 2, 1}}, {1, 1}),
                           {1, 0});
     },
     {5, 2, 0},
     {1, 1, 0}},
    {"MirroredBoxMirrorsItsOffsetButNotItsSize",
     [](PhysicsTest& t) {
         // The offset flips to -1, so the centre is 5 - 1 = 4, while the half width stays
         // positive.
         return WithOffset(t.Box("b", {.position = {5, 0}, .scale = {-1, 1, 1}}, {2, 1}), {1, 0});
     },
     {4, 0, 0},
     {1, 0.5f, 0}},
    {"BoxUnderMirroredTurnedParent",
     [](PhysicsTest& t) {
         // The mirrored parent puts the child at 10 - 2 = 8, and the child's quarter turn swaps
         // the half sizes.
         SceneObject* parent = t.Place("fighter", {.position = {10, 0}, .scale = {-1, 1, 1}});
         SceneObject* child = t.Place("atk", {.position = {2, 0}, .degrees = 90}, parent);
         auto* box = child->AddComponent<BoxCollider2D>();
         box->SetSize({4, 2});
         return box;
     },
     {8, 0, 0},
     {1, 2, 0}},
    {"BoxHalfTurnedAboutY",
     [](PhysicsTest& t) {
         auto* box = WithOffset(t.Box("b", {.position = {5, 0}}, {2, 1}), {1, 0});
         // The half width is cos 30 + 0.5 * sin 30 = 1.116 and the half height sin 30 + 0.5 * cos
         // 30 = 0.933; the half turn about y leaves both as they are.
         box->transform().SetLocalEulerAngles({0, 180, 30});
         return box;
     },
     // Offset (1, 0) turned 30 degrees and then half about y: (-cos 30, sin 30).
     {5 - 0.8660254f, 0.5f, 0},
     {1.1160254f, 0.9330127f, 0}},
    {"Capsule",
     [](PhysicsTest& t) {
         return t.Capsule("c", {.position = {0, 1}}, {1, 3});
     },
     {0, 1, 0},
     {0.5f, 1.5f, 0}},
    {"CapsuleQuarterTurn",
     [](PhysicsTest& t) {
         return t.Capsule("c", {.degrees = 90}, {1, 3});
     },
     {0, 0, 0},
     {1.5f, 0.5f, 0}},
    {"CapsuleWiderThanTallIsACircle",
     [](PhysicsTest& t) {
         // The height counts as at least the width, so 2 x 1 becomes a circle of radius 1.
         return t.Capsule("c", {}, {2, 1});
     },
     {0, 0, 0},
     {1, 1, 0}},
    {"CircleGrowsWithTheLargerScale",
     [](PhysicsTest& t) {
         // The radius takes the larger scale by magnitude, |-3| against 0.5, so the sign has no
         // effect.
         return t.Circle("c", {.scale = {-3, 0.5f, 1}}, 1);
     },
     {0, 0, 0},
     {3, 3, 0}},
};

TEST_P(ColliderBoundsTable, FollowTheTransform) {
    const BoundsCase& c = GetParam();
    const Bounds b = c.make(*this)->bounds();
    EXPECT_NEAR(b.center.x, c.center.x, 1e-5f);
    EXPECT_NEAR(b.center.y, c.center.y, 1e-5f);
    EXPECT_NEAR(b.center.z, c.center.z, 1e-5f);
    EXPECT_NEAR(b.extents.x, c.extents.x, 1e-5f);
    EXPECT_NEAR(b.extents.y, c.extents.y, 1e-5f);
    // Colliders are flat, so the depth is exactly zero and needs no tolerance.
    EXPECT_EQ(b.extents.z, 0.0f);
    EXPECT_NEAR(b.min().x, c.center.x - c.extents.x, 1e-5f);
    EXPECT_NEAR(b.max().y, c.center.y + c.extents.y, 1e-5f);
    EXPECT_NEAR(b.size().x, 2 * c.extents.x, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Colliders, ColliderBoundsTable, ::testing::ValuesIn(kBoundsCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ColliderBoundsTest : public PhysicsTest {};

// No frame runs between a change and the next read, so bounds kept from an earlier read would fail
// here.
TEST_F(ColliderBoundsTest, AreRecomputedAtEveryRead) {
    BoxCollider2D* box = Box("b", {}, {2, 2});
    EXPECT_EQ(box->bounds().center.x, 0.0f);
    box->transform().SetPosition({3, 0, 0});
    EXPECT_EQ(box->bounds().center.x, 3.0f);
    box->transform().SetLocalScale({2, 1, 1});
    EXPECT_EQ(box->bounds().extents.x, 2.0f);
}

}  // namespace
}  // namespace engine::physics_test
