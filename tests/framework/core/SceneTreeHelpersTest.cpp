/*
 * Checks the helpers for scene trees, lists, angles, image sizing, vectors and masks against small
 * hand-worked cases. Several helpers exist twice, once directly in brume and once under
 * ExtensionMethods, and the tree tests call both, using the alias CaseFree for the second, because
 * the two treat letter case differently. The tree tests share a fixture of five objects that is
 * rebuilt for each test, and they add further objects where they need them. The random tests run a
 * second generator from the same seed beside the helper, so they compare exact results and not
 * just plausible ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/res/Sprite.h"
#include "engine/rt/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ExtensionMethods/IListExtensions.h"
#include "framework/core/ExtensionMethods/ImageExtension.h"
#include "framework/core/ExtensionMethods/LayerMaskExtensions.h"
#include "framework/core/ExtensionMethods/QuaternionExtensions.h"
#include "framework/core/ExtensionMethods/TranformExtensions.h"
#include "framework/core/ExtensionMethods/VectorExtensions.h"
#include "framework/core/GameHelper.h"
#include "framework/core/SceneObjectExtensions.h"
#include "framework/core/TranformExtensions.h"
#include "framework/core/Utility.h"

namespace brume {
namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using CaseFree = ExtensionMethods::TranformExtensions;

// Turns a result list into names so that a failure prints readable text. Objects with the same
// name look alike here, so a test that cares which one came first must also compare pointers.
std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> names;
    for (const SceneObject* o : objects) names.push_back(o->name());
    return names;
}

// An empty component type, so a search by this type can match just the objects that a test put it
// on.
class Marker : public engine::Behaviour {};

// A
// ├── B
// │   └── C "Target"     (found first: B's subtree comes before D is tested)
// │       └── "Target_2"
// └── D "Target"
class SceneTreeTest : public ::testing::Test {
protected:
    SceneObject* Child(SceneObject* parent, const std::string& name) {
        return SceneObject::Create(name, parent);
    }

    // Stays the first member: members are built in declaration order, so the harness is there
    // before the first Create below and outlives the rest of the fixture.
    engine::testkit::Harness h;
    SceneObject* a = SceneObject::Create("A");
    // B is created before D, and this sibling order is what makes C the first match in the
    // searches below.
    SceneObject* b = Child(a, "B");
    SceneObject* c = Child(b, "Target");
    SceneObject* below = Child(c, "Target_2");
    SceneObject* d = Child(a, "Target");
};

TEST_F(SceneTreeTest, SearchesDepthFirstAndNeverTestTheStart) {
    // D is nearer to the start (depth 1, against 2 for C), so a breadth-first search would return
    // D and fail here.
    EXPECT_EQ(TranformExtensions::FindDeepChild(&a->transform(), "Target"), &c->transform());
    // C is itself named "Target", yet the answer is null: the start is not tested, and "Target_2"
    // below it is no exact match.
    EXPECT_EQ(TranformExtensions::FindDeepChild(&c->transform(), "Target"), nullptr);
    EXPECT_EQ(TranformExtensions::FindDeepChild(&a->transform(), "Missing"), nullptr);
    EXPECT_EQ(TranformExtensions::FindDeepChild(nullptr, "Target"), nullptr);
    EXPECT_EQ(TranformExtensions::FindDeepChildWithStartName(&a->transform(), "Targ"), &c->transform());
    // With a prefix the same start gives an answer, since "Target_2" begins with "Targ" while C
    // itself is still skipped.
    EXPECT_EQ(TranformExtensions::FindDeepChildWithStartName(&c->transform(), "Targ"), &below->transform());
}

TEST_F(SceneTreeTest, OnlyTheFrameworksSearchesIgnoreLetterCase) {
    // Placed under D, the last branch, so a search has to come back out of B's subtree before it
    // can reach it.
    SceneObject* hips = Child(d, "CHARACTER1_HIPS");
    EXPECT_EQ(TranformExtensions::FindDeepChild(&a->transform(), "Character1_Hips"), nullptr);
    // The argument is in mixed case and matches no object letter for letter, so both the argument
    // and the object names must be folded before they are compared.
    EXPECT_EQ(TranformExtensions::FindDeepChildToLower(&a->transform(), "Character1_Hips"),
              &hips->transform());
    EXPECT_EQ(CaseFree::FindDeepChild(&a->transform(), "Character1_Hips"), &hips->transform());
    EXPECT_EQ(CaseFree::FindDeepChildLower(&a->transform(), "character1_hips"), &hips->transform());
    EXPECT_EQ(CaseFree::FindDeepChildWithStartName(&a->transform(), "character1"), &hips->transform());
    // The prefix in capitals finds C first, in the same depth-first order as the exact search.
    EXPECT_EQ(TranformExtensions::FindDeepChildWithStartNameToLower(&a->transform(), "TARGET"),
              &c->transform());
}

TEST_F(SceneTreeTest, CollectingSearchesStopBelowAMatch) {
    // "Target_2" also begins with "Target" but is missing from the result: it lies under C, which
    // already matched, so that branch is not followed further.
    EXPECT_EQ(Names(TranformExtensions::FindDeepChildsWithStartName(&a->transform(), "Target")),
              (std::vector<std::string>{"Target", "Target"}));
    // The two names are equal, so the pointer is what proves that C comes before D.
    EXPECT_EQ(TranformExtensions::FindDeepChildsWithStartName(&a->transform(), "Target")[0], c);
    // C does not begin with "target_", so the search goes on below it and reaches "Target_2".
    EXPECT_EQ(Names(TranformExtensions::FindDeepChildsWithStartNameToLower(&a->transform(), "target_")),
              (std::vector<std::string>{"Target_2"}));
    EXPECT_EQ(Names(CaseFree::FindDeepChildsWithStartName(&a->transform(), "TARGET")),
              (std::vector<std::string>{"Target", "Target"}));
    EXPECT_TRUE(TranformExtensions::FindDeepChildsWithStartName(&a->transform(), "None").empty());
}

TEST_F(SceneTreeTest, SameDepthSearchListsTheFirstMatchsSiblings) {
    // Builds D > Row > Cell1, Gap, Cell2. Gap lies between the matches to show that siblings are
    // tested by name and not simply copied, and Cell2 is switched off for the tests of the flag.
    SceneObject* row = Child(d, "Row");
    SceneObject* cell1 = Child(row, "Cell1");
    Child(row, "Gap");
    SceneObject* cell2 = Child(row, "Cell2");
    cell2->SetActive(false);
    // The search first finds Cell1, then goes through the children of its parent. With false, the
    // inactive Cell2 is left out; with true, it is listed as well.
    EXPECT_EQ(TranformExtensions::FindChildsSameDeep(&a->transform(), "Cell", false),
              (std::vector<SceneObject*>{cell1}));
    EXPECT_EQ(TranformExtensions::FindChildsSameDeep(&a->transform(), "Cell", true),
              (std::vector<SceneObject*>{cell1, cell2}));
    EXPECT_TRUE(TranformExtensions::FindChildsSameDeep(&a->transform(), "None", true).empty());
    // The framework's finds the first ignoring case, but tests the siblings exactly.
    EXPECT_TRUE(CaseFree::FindChildsSameDeep(&a->transform(), "cell", true).empty());
    EXPECT_EQ(CaseFree::FindChildsSameDeep(&a->transform(), "Cell", true),
              (std::vector<SceneObject*>{cell1, cell2}));

    // With true the inactive Cell2 counts, giving 3; with false Cell1 and Gap remain, giving 2.
    EXPECT_EQ(TranformExtensions::GetChildCount(&row->transform(), true), 3);
    EXPECT_EQ(CaseFree::GetChildCount(&row->transform(), false), 2);
}

TEST_F(SceneTreeTest, ComponentsOfDirectChildrenOnly) {
    Marker* onB = b->AddComponent<Marker>();
    c->AddComponent<Marker>();  // a grandchild
    Marker* onD = d->AddComponent<Marker>();
    EXPECT_EQ(TranformExtensions::GetComponentsInChildrenFD<Marker>(&a->transform()),
              (std::vector<Marker*>{onB, onD}));
    // D carries a Marker itself but has no children, so the empty result shows that the start
    // object's own components are not included.
    EXPECT_TRUE(TranformExtensions::GetComponentsInChildrenFD<Marker>(&d->transform()).empty());
}

TEST_F(SceneTreeTest, LayersAreSetOnTheWholeSubtree) {
    // Starts in the middle of the tree, so the checks can show both directions: C and "Target_2"
    // below change, while the parent A and the sibling D keep layer 0.
    SceneObjectExtensions::SetLayerRecursively(b, 8);
    EXPECT_EQ(b->layer(), 8);
    EXPECT_EQ(c->layer(), 8);
    EXPECT_EQ(below->layer(), 8);
    EXPECT_EQ(a->layer(), 0);
    EXPECT_EQ(d->layer(), 0);
}

TEST_F(SceneTreeTest, ChildListsAndDeletingEveryChild) {
    const std::vector<Transform*> children = GameHelper::GetAllChilds(&a->transform());
    EXPECT_EQ(children, (std::vector<Transform*>{&b->transform(), &d->transform()}));
    // A Ref reads as null once its object is gone, whereas the raw pointer c would be left
    // dangling. It is taken on a grandchild, to show that whole subtrees go and not just the
    // direct children.
    engine::Ref<SceneObject> grandchild(c);
    GameHelper::DeleteAllChilds(&a->transform());
    // The counts are read after a full frame, so the test does not require the children to vanish
    // during the call itself.
    h.Tick();
    EXPECT_EQ(a->childCount(), 0);
    EXPECT_EQ(grandchild.get(), nullptr);
}

TEST(GameHelperTest, ForwardShuffleDrawsOncePerPositionButTheLast) {
    const struct {
        std::vector<int> list;
        // Printed when a check fails; the count itself is enforced by comparing the two generators
        // at the end.
        int draws;
    } cases[] = {{{}, 0}, {{7}, 0}, {{1, 2}, 1}, {{1, 2, 3, 4, 5}, 4}};
    for (const auto& c : cases) {
        // Equal seeds give equal sequences, so reference can replay the draws that the helper
        // takes from random.
        engine::Random random(42), reference(42);
        std::vector<int> list = c.list;
        GameHelper::Shuffle(list, random);
        // The same draws, made by hand, give the same order and leave the generator in step.
        std::vector<int> expected = c.list;
        // Position i swaps with a position from i to the last one, Range's upper bound being
        // exclusive. The last position has no partner left and draws nothing: five values give i =
        // 0 to 3, so four draws.
        for (int i = 0; i < static_cast<int>(expected.size()) - 1; ++i) {
            std::swap(expected[i], expected[reference.Range(i, static_cast<int>(expected.size()))]);
        }
        EXPECT_EQ(list, expected);
        // Equal lists alone could hide a surplus draw. If the next numbers agree too, both
        // generators have advanced by the same amount.
        EXPECT_EQ(random.NextUInt32(), reference.NextUInt32()) << c.draws << " draws";
    }
}

TEST(GameHelperTest, WithoutAGeneratorTheRunsRandomSourceDraws) {
    engine::testkit::Harness h;
    // The run's own source gets the seed of the reference, so the overloads without a generator
    // can be compared with those that take one.
    h.runtime().SetSeed(7);
    engine::Random reference(7);
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    std::vector<int> expected = list;
    GameHelper::Shuffle(list);
    GameHelper::Shuffle(expected, reference);
    EXPECT_EQ(list, expected);
    // Both sources have made five draws for the six values by now, so the next float must agree
    // exactly. Adding a draw to one side above would break this line.
    EXPECT_EQ(GameHelper::GetRandom1(1.0f, 2.0f), GameHelper::GetRandom1(1.0f, 2.0f, reference));
}

TEST(GameHelperTest, BackwardShuffleAndRandomPicksOfTheFrameworkList) {
    engine::Random random(3), reference(3);
    std::vector<int> list{1, 2, 3, 4};
    ExtensionMethods::IListExtensions::Shuffle(list, random);
    std::vector<int> expected{1, 2, 3, 4};
    // Works from the end: n is 4, 3, then 2, and k is drawn from 0 to n - 1 before n drops to the
    // index of the last open place. That makes three draws, and k may equal the new n, which
    // leaves the value where it is. The order of draws differs from GameHelper's shuffle, so the
    // two are not interchangeable for a given seed.
    for (int n = 4; n > 1;) {
        const int k = reference.Range(0, n);
        --n;
        std::swap(expected[k], expected[n]);
    }
    EXPECT_EQ(list, expected);

    std::vector<int> empty;
    // There is nothing to pick from an empty list, so both calls must throw rather than return
    // some default value.
    EXPECT_THROW(ExtensionMethods::IListExtensions::RandomItem(empty, random), std::out_of_range);
    EXPECT_THROW(ExtensionMethods::IListExtensions::RemoveRandom(empty, random), std::out_of_range);
    // With a single item the pick is certain whatever the generator yields. The emptiness check
    // then shows that the item was really taken out of the caller's list.
    std::vector<int> one{9};
    EXPECT_EQ(ExtensionMethods::IListExtensions::RemoveRandom(one, random), 9);
    EXPECT_TRUE(ExtensionMethods::IListExtensions::IsEmpty(one));
    // The list holds four items, so 3 is the last valid index, and both 4 and -1 are outside.
    EXPECT_TRUE(ExtensionMethods::IListExtensions::IsIndexOutOfList(list, 4));
    EXPECT_TRUE(ExtensionMethods::IListExtensions::IsIndexOutOfList(list, -1));
    EXPECT_FALSE(ExtensionMethods::IListExtensions::IsIndexOutOfList(list, 3));
    EXPECT_TRUE(ExtensionMethods::IListExtensions::IsNull<int>(nullptr));
}

TEST(GameHelperTest, PlaneAnglesAndRotationsAboutTheViewersAxis) {
    // The angle is that of the step from the first point to the second: (1,3) - (1,1) = (0,2),
    // straight up, 90 degrees.
    EXPECT_NEAR(GameHelper::GetAngleInDegree(Vector2{1, 1}, Vector2{1, 3}), 90.0f, 1e-4f);
    // The step is (-1, 0, -10). Depth plays no part, so it points along -x and gives 180.
    EXPECT_NEAR(GameHelper::GetAngleInDegree(Vector3{0, 0, 5}, Vector3{-1, 0, -5}), 180.0f, 1e-4f);
    EXPECT_NEAR(GameHelper::GetAngleInDegree(Vector3{0, -2, 0}), -90.0f, 1e-4f);
    EXPECT_NEAR(GameHelper::GetAngleInRadian(Vector2{0, 0}, Vector2{1, 1}), 0.7853982f, 1e-6f);

    // A positive angle turns clockwise here: (1,0) goes to (0,-1), opposite to the usual
    // mathematical direction and to the sign of GetAngleInDegree.
    const Vector2 turned = GameHelper::Rotate(Vector2{1, 0}, 90.0f);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, -1.0f, 1e-6f);
    // Same clockwise sense in the other family: up turns to the right, and z = 4 is passed through
    // unchanged.
    const Vector3 turned3 = ExtensionMethods::VectorExtensions::Rotate(Vector3{0, 1, 4}, 90.0f);
    EXPECT_NEAR(turned3.x, 1.0f, 1e-6f);
    EXPECT_NEAR(turned3.y, 0.0f, 1e-6f);
    EXPECT_EQ(turned3.z, 4.0f);
}

TEST(GameHelperTest, DepthFollowsHeight) {
    engine::testkit::Harness h;
    SceneObject* o = SceneObject::Create("Sprite");
    o->transform().SetPosition({3, 20, 7});
    // Height 20 gives depth 0.2, a hundredth of it. The old depth 7 has no influence, and x and y
    // stay as they were.
    GameHelper::OrderByY(&o->transform());
    const Vector3 p = o->transform().position();
    EXPECT_EQ(p.x, 3.0f);
    EXPECT_EQ(p.y, 20.0f);
    EXPECT_FLOAT_EQ(p.z, 0.2f);
}

TEST(SizingHelpersTest, ImagesTakeTheirSpritesAspectAndPivot) {
    engine::testkit::Harness h;
    SceneObject* o = SceneObject::Create("Icon");
    auto* rect = o->AddComponent<engine::RectTransform>();
    auto* image = o->AddComponent<engine::Image>();
    rect->SetSizeDelta({1, 1});
    GameHelper::SetSizeByWidth(image, 300.0f);  // no sprite: nothing changes
    EXPECT_EQ(rect->sizeDelta(), (Vector2{1, 1}));

    auto sprite = std::make_shared<engine::Sprite>();
    // Twice as wide as high. Width 300 therefore gives height 300 * 100 / 200 = 150, and height 50
    // gives width 100.
    sprite->size = {200, 100};
    sprite->pivot = {0, 0};
    image->SetSprite(sprite);
    GameHelper::SetSizeByWidth(image, 300.0f);
    EXPECT_EQ(rect->sizeDelta(), (Vector2{300, 150}));
    GameHelper::SetSizeByHeight(image, 50.0f);
    EXPECT_EQ(rect->sizeDelta(), (Vector2{100, 50}));

    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({10, 10});
    // The rectangle keeps its place while the pivot moves from its middle to its corner. At size
    // 100 x 50 the pivot shifts by (-50, -25), so the position goes from (10, 10) to (-40, -15).
    GameHelper::SetPivot(o);
    EXPECT_EQ(rect->pivot(), (Vector2{0, 0}));
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{-40, -15}));

    // Unlike SetPivot, this puts the position back to zero and takes the size from the sprite
    // times the factor: 200 x 100 times 2.
    ExtensionMethods::ImageExtension::UpdatePivot(image, 2.0f);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(rect->sizeDelta(), (Vector2{400, 200}));

    auto* copy = SceneObject::Create("Copy")->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.1f, 0.2f});
    rect->SetAnchorMax({0.9f, 0.8f});
    // Set after the anchors, so (5, 6) is the position in force when the copy is made, however the
    // anchor setters treat it.
    rect->SetAnchoredPosition({5, 6});
    Utility::CopyRectTransform(rect, copy);
    EXPECT_EQ(copy->anchorMin(), (Vector2{0.1f, 0.2f}));
    EXPECT_EQ(copy->anchorMax(), (Vector2{0.9f, 0.8f}));
    EXPECT_EQ(copy->anchoredPosition(), (Vector2{5, 6}));
    EXPECT_EQ(copy->sizeDelta(), (Vector2{400, 200}));
}

TEST(VectorExtensionsTest, NearestPointsValidityAndMaskBits) {
    using V = ExtensionMethods::VectorExtensions;
    // The axis has length 2 and is normalized first: (3,4,0) has length 3 along (1,0,0).
    EXPECT_EQ(V::NearestPointOnAxis({2, 0, 0}, {3, 4, 0}), (Vector3{3, 0, 0}));
    // The flag declares the axis already normalized, so its length is not removed and enters
    // twice: the dot product is 6, and 6 * (2,0,0) = (12,0,0). Callers should pass true for unit
    // vectors.
    EXPECT_EQ(V::NearestPointOnAxis({2, 0, 0}, {3, 4, 0}, true), (Vector3{12, 0, 0}));
    // The arguments are direction, point, then a point on the line. From (1,1,0) to (3,4,0) the
    // part along y is 3, which leads to (1,4,0).
    EXPECT_EQ(V::NearestPointOnLine({0, 5, 0}, {3, 4, 0}, {1, 1, 0}), (Vector3{1, 4, 0}));
    EXPECT_TRUE(V::IsValid({1, 2, 3}));
    // One infinite component is enough to make the vector invalid, and one NaN does the same for
    // the quaternion.
    EXPECT_FALSE(V::IsValid({1, std::numeric_limits<float>::infinity(), 3}));
    EXPECT_FALSE(ExtensionMethods::QuaternionExtensions::IsValid({0, std::nanf(""), 0, 1}));
    EXPECT_TRUE(ExtensionMethods::QuaternionExtensions::IsValid(engine::Quaternion::identity()));

    using L = ExtensionMethods::LayerMaskExtensions;
    EXPECT_EQ(L::GetRaycastValue(0), 1);
    EXPECT_EQ(L::GetRaycastValue(8), 256);
    // The shift uses the layer modulo 32, so 40 acts like 8 and gives 256. Layer 31 sets the sign
    // bit, hence the smallest 32-bit value.
    EXPECT_EQ(L::GetRaycastValue(40), 256);
    EXPECT_EQ(L::GetRaycastValue(31), std::numeric_limits<std::int32_t>::min());
}

}  // namespace
}  // namespace brume
