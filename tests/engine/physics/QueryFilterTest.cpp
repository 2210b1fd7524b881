/*
 * Checks which colliders the physics queries see, in what order they are reported, and that a
 * query made straight after a change reflects it. Most tests build a small scene through the
 * fixture, alter it through its setters, and query again without ending the frame, so a stale
 * cached shape or list of colliders would show up as a wrong answer. Two tables cover filtering
 * and shape changes; single tests cover toggles in sequence, activation, ordering and reuse of the
 * result vector. A cast with zero direction and zero distance serves as a plain overlap or point
 * test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string_view>
#include <type_traits>

#include "PhysicsFixture.h"
#include "engine/physics/LayerMask.h"

namespace engine::physics_test {
namespace {

// One collider on layer "NPC" at the origin, changed by a case, then asked for by a ray from
// inside, a ray from outside and an overlap box, all with a mask.
struct FilterCase {
    const char* name;
    // Runs after the box has been placed on its layer and before the first query.
    std::function<void(BoxCollider2D&)> change;
    // Kept as names because the table is built before a context exists; the test turns them into
    // bits once the fixture's Runtime is up.
    std::vector<const char*> maskLayers;
    bool seen;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

// The expected answer is the same for every kind of query in a case. A trigger still counts as a
// hit, and an empty list of layers gives mask 0, which matches nothing.
const FilterCase kFilterCases[] = {
    {"LayerInMask", [](BoxCollider2D&) {}, {"NPC"}, true},
    {"LayerAmongOthersInMask", [](BoxCollider2D&) {}, {"PLAYER", "NPC", "WALL"}, true},
    {"LayerNotInMask", [](BoxCollider2D&) {}, {"PLAYER", "NPC-SKILL"}, false},
    {"EmptyMask", [](BoxCollider2D&) {}, {}, false},
    {"MovedToAnotherLayer",
     [](BoxCollider2D& c) { c.gameObject().SetLayer(LayerMask::NameToLayer("MAP")); },
     {"NPC"},
     false},
    {"Trigger", [](BoxCollider2D& c) { c.SetIsTrigger(true); }, {"NPC"}, true},
    {"Disabled", [](BoxCollider2D& c) { c.SetEnabled(false); }, {"NPC"}, false},
    {"DisabledThenEnabled",
     [](BoxCollider2D& c) {
         // The pair must leave the collider as visible as before, so turning it off may not drop
         // it for good.
         c.SetEnabled(false);
         c.SetEnabled(true);
     },
     {"NPC"},
     true},
    {"ObjectInactive", [](BoxCollider2D& c) { c.gameObject().SetActive(false); }, {"NPC"}, false},
    {"ParentInactive",
     [](BoxCollider2D& c) {
         // The object itself stays active; it is hidden through its parent's state alone.
         SceneObject* parent = SceneObject::Create("parent");
         c.gameObject().SetParent(parent);
         parent->SetActive(false);
     },
     {"NPC"},
     false},
    {"ObjectPendingDestruction",
     [](BoxCollider2D& c) { SceneObject::Destroy(&c.gameObject()); },
     {"NPC"},
     false},
    {"ParentPendingDestruction",
     [](BoxCollider2D& c) {
         // No frame is ticked afterwards, so parent and child still exist in memory while the
         // queries run, and must be left out already.
         SceneObject* parent = SceneObject::Create("parent");
         c.gameObject().SetParent(parent);
         SceneObject::Destroy(parent);
     },
     {"NPC"},
     false},
    {"ColliderPendingDestruction", [](BoxCollider2D& c) { SceneObject::Destroy(&c); }, {"NPC"}, false},
    {"MovedAway",
     [](BoxCollider2D& c) {
         // The box then spans x 49 to 51, while the longest ray ends at x = 5.
         c.transform().SetPosition({50, 0, 0});
     },
     {"NPC"},
     false},
    {"ShrunkAway",
     [](BoxCollider2D& c) {
         // The box then reaches 0.05 from the origin, short of the rays at y = 0.5 and of the
         // probe box, which starts at 0.65.
         c.SetSize({0.1f, 0.1f});
     },
     {"NPC"},
     false},
};

class QueryFilterTable : public PhysicsTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(QueryFilterTable, EveryQuerySeesTheColliderAsItIsNow) {
    const FilterCase& c = GetParam();
    // A 2 x 2 box at the origin spans -1 to 1 on both axes; the positions of the queries below are
    // chosen against that.
    BoxCollider2D* box = Box("npc", {.layer = LayerMask::NameToLayer("NPC")}, {2, 2});
    c.change(*box);
    int mask = 0;
    for (const char* layer : c.maskLayers) mask |= LayerMask::GetMask(layer);

    // This ray starts within the box, so it tests the containment path; the next one enters at x =
    // -1 after 4 of its 10 units.
    EXPECT_EQ(static_cast<bool>(physics.Raycast({0.5f, 0.5f}, {1, 0}, 1, mask)), c.seen) << "ray from inside";
    EXPECT_EQ(static_cast<bool>(physics.Raycast({-5, 0.5f}, {1, 0}, 10, mask)), c.seen) << "ray from outside";
    // The probe spans 0.65 to 1.15 on both axes and so overlaps the corner of the box at (1, 1).
    EXPECT_EQ(static_cast<bool>(physics.BoxCast({0.9f, 0.9f}, {0.5f, 0.5f}, 0, {}, 0, mask)), c.seen)
        << "box";
    std::vector<RaycastHit2D> all;
    // The returned count has to agree with the single queries: one hit when seen, otherwise none.
    EXPECT_EQ(physics.BoxCastAll({0.9f, 0.9f}, {0.5f, 0.5f}, 0, {}, 0, mask, all), c.seen ? 1u : 0u) << "all";
}

INSTANTIATE_TEST_SUITE_P(Filters, QueryFilterTable, ::testing::ValuesIn(kFilterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A long thin box (4 x 0.2) under a parent under a grandparent, all at the origin, found by a probe
// box at (1.8, 0); each change moves the box off the probe. The probe is cast before and after, so
// a world shape kept from the first cast must not survive the change.
struct ChangeCase {
    const char* name;
    // Receives the whole chain, so a case can change the box, either ancestor, or move a part of
    // the chain under the distant object.
    std::function<void(BoxCollider2D& box, SceneObject& parent, SceneObject& grand, SceneObject& far)> change;
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

// Writes a field by name the way a template loader does: straight into the field, past the setter.
struct WriteSize {
    Vector2 value;
    template <class F>
    void operator()(const char* name, F& field) {
        // The visitor is handed fields of different types; the compile-time test keeps the
        // assignment from being compiled for types that cannot take a Vector2.
        if constexpr (std::is_same_v<F, Vector2>) {
            // Compares the text of the name, not the pointer, and leaves other Vector2 fields
            // alone.
            if (std::string_view(name) == "size") field = value;
        }
    }
};

// The probe starts at x = 1.7, so a case works by lifting the box away, turning its long side
// upright (x within 0.1 of the centre) or shortening it below that.
const ChangeCase kChangeCases[] = {
    {"SetPosition",
     [](auto& b, auto&, auto&, auto&) {
         b.transform().SetPosition({0, 5, 0});
     }},
    {"SetLocalPosition",
     [](auto& b, auto&, auto&, auto&) {
         b.transform().SetLocalPosition({0, 5, 0});
     }},
    {"Translate",
     [](auto& b, auto&, auto&, auto&) {
         b.transform().Translate({0, 5, 0});
     }},
    {"SetLocalScale",
     [](auto& b, auto&, auto&, auto&) {
         // Half the length remains: the right end moves from 2 to 1.
         b.transform().SetLocalScale({0.5f, 1, 1});
     }},
    {"SetLocalRotation",
     [](auto& b, auto&, auto&, auto&) { b.transform().SetLocalRotation(Quaternion::Euler(0, 0, 90)); }},
    {"SetRotation",
     [](auto& b, auto&, auto&, auto&) { b.transform().SetRotation(Quaternion::Euler(0, 0, 90)); }},
    {"SetLocalEulerAngles",
     [](auto& b, auto&, auto&, auto&) {
         b.transform().SetLocalEulerAngles({0, 0, 90});
     }},
    {"SetEulerAngles",
     [](auto& b, auto&, auto&, auto&) {
         b.transform().SetEulerAngles({0, 0, 90});
     }},
    {"RotateByEuler",
     [](auto& b, auto&, auto&, auto&) {
         b.transform().Rotate(Vector3{0, 0, 90});
     }},
    {"RotateAboutAxis", [](auto& b, auto&, auto&, auto&) { b.transform().Rotate(Vector3::forward(), 90); }},
    {"RotateAround",
     [](auto& b, auto&, auto&, auto&) {
         // Half a turn about (0, 3) carries the centre from the origin to (0, 6).
         b.transform().RotateAround({0, 3, 0}, Vector3::forward(), 180);
     }},
    {"SetRight",
     [](auto& b, auto&, auto&, auto&) {
         // The local x axis, along which the box is long, now points up.
         b.transform().SetRight({0, 1, 0});
     }},
    {"SetUp",
     [](auto& b, auto&, auto&, auto&) {
         // With local y along world x, the long side ends up vertical as well.
         b.transform().SetUp({1, 0, 0});
     }},
    {"ParentMoved",
     [](auto&, auto& p, auto&, auto&) {
         p.transform().SetLocalPosition({0, 5, 0});
     }},
    {"GrandparentScaled",
     [](auto&, auto&, auto& g, auto&) {
         // The scale passes down through two levels: the box becomes 2 x 0.1 in the world and ends
         // at x = 1.
         g.transform().SetLocalScale({0.5f, 0.5f, 1});
     }},
    {"GrandparentTurned",
     [](auto&, auto&, auto& g, auto&) {
         g.transform().SetLocalEulerAngles({0, 0, 90});
     }},
    {"ReparentedKeepingLocal",
     [](auto& b, auto&, auto&, auto& far) { b.gameObject().SetParent(&far, false); }},
    {"ParentReparentedKeepingLocal", [](auto&, auto& p, auto&, auto& far) { p.SetParent(&far, false); }},
    {"GrandparentReparentedKeepingLocal", [](auto&, auto&, auto& g, auto& far) { g.SetParent(&far, false); }},
    {"UnparentedKeepingLocalFromAMovedParent",
     [](auto& b, auto& p, auto&, auto&) {
         // The two moves cancel, leaving the box at the world origin. Dropping the parent while
         // keeping the local position then puts it at y = -5, so the change of parent alone must
         // refresh the shape.
         p.transform().SetLocalPosition({0, 5, 0});
         b.transform().SetLocalPosition({0, -5, 0});
         b.gameObject().SetParent(nullptr, false);
     }},
    {"SetOffset",
     [](auto& b, auto&, auto&, auto&) {
         b.SetOffset({0, 5});
     }},
    {"SetSize",
     [](auto& b, auto&, auto&, auto&) {
         b.SetSize({0.2f, 0.2f});
     }},
    {"SizeWrittenByALoader",
     [](auto& b, auto&, auto&, auto&) {
         // No setter runs here, so a cached shape cannot rely on setters to learn that the size
         // has changed.
         WriteSize write{{0.2f, 0.2f}};
         b.Reflect(write);
     }},
};

class ShapeFollowsEveryChange : public PhysicsTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ShapeFollowsEveryChange, SeenByTheVeryNextQuery) {
    // Far enough up that anything moved under it with its local position kept lands at y = 40, off
    // the probe.
    SceneObject* far = Place("far", {.position = {0, 40}});
    SceneObject* grand = Place("grand", {});
    SceneObject* parent = Place("parent", {}, grand);
    SceneObject* object = Place("box", {}, parent);
    auto* box = object->AddComponent<BoxCollider2D>();
    box->SetSize({4, 0.2f});
    // The probe covers x 1.7 to 1.9 and y -0.1 to 0.1, near the right end of the box at x = 2.
    auto probe = [&] { return static_cast<bool>(physics.BoxCast({1.8f, 0}, {0.2f, 0.2f}, 0, {}, 0)); };
    // Besides checking the setup, this first cast gives the engine a chance to store a world shape
    // that the change must then invalidate.
    ASSERT_TRUE(probe());
    ASSERT_NEAR(box->bounds().max().x, 2.0f, 1e-6f);

    GetParam().change(*box, *parent, *grand, *far);
    EXPECT_FALSE(probe());
    EXPECT_FALSE(physics.Raycast({1.8f, 0}, Vector2::zero(), 0));
    const Bounds b = box->bounds();
    // The bounds are read separately from the queries, so they too must have left the point (1.8,
    // 0).
    EXPECT_FALSE(b.min().x <= 1.8f && 1.8f <= b.max().x && b.min().y <= 0.0f && 0.0f <= b.max().y);
}

INSTANTIATE_TEST_SUITE_P(Changes, ShapeFollowsEveryChange, ::testing::ValuesIn(kChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

class QueryVisibilityTest : public PhysicsTest {};

TEST_F(QueryVisibilityTest, FollowsEveryToggleWithQueriesInBetween) {
    SceneObject* parent = Place("parent", {});
    SceneObject* object = Place("object", {}, parent);
    // Deactivated before the collider is added, so the collider starts out on an inactive object.
    object->SetActive(false);
    auto* box = object->AddComponent<BoxCollider2D>();
    auto seen = [&] { return static_cast<bool>(physics.Raycast({0, 0}, Vector2::zero(), 0)); };
    struct Step {
        const char* what;
        std::function<void()> act;
        bool seen;
    };
    // The steps build on each other and their order matters. The collider is visible when it is
    // enabled and its object and ancestors are active: enabling it under an inactive object shows
    // nothing, and leaving the inactive parent shows it again without touching the object's own
    // flag.
    const Step steps[] = {
        {"made on an inactive object", [] {}, false},
        {"object activated", [&] { object->SetActive(true); }, true},
        {"collider disabled", [&] { box->SetEnabled(false); }, false},
        {"object deactivated while disabled", [&] { object->SetActive(false); }, false},
        {"collider enabled while inactive", [&] { box->SetEnabled(true); }, false},
        {"object activated again", [&] { object->SetActive(true); }, true},
        {"parent deactivated", [&] { parent->SetActive(false); }, false},
        {"reparented to the root", [&] { object->SetParent(nullptr); }, true},
        {"destroyed", [&] { SceneObject::Destroy(object); }, false},
        {"frame ends", [&] { rt.Tick(); }, false},
    };
    // Querying after each step means every toggle meets whatever the previous query left stored.
    // After the final tick the object is gone, so a step added behind it must not use these
    // pointers.
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(seen(), step.seen) << step.what;
    }
}

TEST_F(QueryVisibilityTest, ColliderMadeInsideAnActivationBatchIsSeenBeforeItsEnableStep) {
    // Gives the query below a collider to work with before the batch, so a stored list would
    // already exist without the new one. It spans x 4.5 to 5.5 and misses the origin.
    Box("earlier", {.position = {5, 0}}, {1, 1});
    EXPECT_FALSE(physics.Raycast({0, 0}, Vector2::zero(), 0));
    rt.BeginActivationBatch();
    SceneObject* copy = Place("copy", {});
    copy->AddComponent<BoxCollider2D>();
    // The batch is still open here, so visibility must not wait for the enable step that closing
    // it brings.
    EXPECT_TRUE(physics.Raycast({0, 0}, Vector2::zero(), 0));
    rt.EndActivationBatch(copy);
    EXPECT_TRUE(physics.Raycast({0, 0}, Vector2::zero(), 0));
}

// Casts at the origin in its enable step, before the enable steps of the objects below it.
class CastOnEnable : public Behaviour {
public:
    // Starts false, so the test also fails if the enable step does not run.
    bool seen = false;

protected:
    void OnEnable() override {
        seen = static_cast<bool>(Physics2D::Current().Raycast({0, 0}, Vector2::zero(), 0));
    }
};

TEST_F(QueryVisibilityTest, ColliderOfATreeBeingActivatedIsSeenBeforeItsEnableStep) {
    SceneObject* root = Place("root", {});
    // Both components are added while the root is inactive, which holds back their enable steps
    // until the whole tree is switched on.
    root->SetActive(false);
    auto* caster = root->AddComponent<CastOnEnable>();
    Place("child", {}, root)->AddComponent<BoxCollider2D>();
    EXPECT_FALSE(physics.Raycast({0, 0}, Vector2::zero(), 0));
    // The enable steps run within this call; the result is read right after it, without a tick.
    root->SetActive(true);
    EXPECT_TRUE(caster->seen);
}

class QueryOrderTest : public PhysicsTest {};

TEST_F(QueryOrderTest, AllHitsComeInColliderCreationOrderWhateverTheirPlaceOrLayer) {
    const int npc = LayerMask::NameToLayer("NPC");
    const int skill = LayerMask::NameToLayer("NPC-SKILL");
    // Created in this order; placed so that neither position nor layer order matches it.
    Capsule("body", {.position = {3, 0}, .layer = npc}, {1, 2});
    // Left to right the matching objects read bulletB, bulletA, body, which differs from the order
    // they are made in.
    Box("bulletB", {.position = {-2, 0}, .layer = skill}, {0.5f, 0.5f});
    Circle("bulletA", {.position = {0, 0}, .layer = skill}, 0.25f);
    Box("elsewhere", {.position = {0, 20}, .layer = skill}, {1, 1});
    Box("wrongLayer", {.position = {0, 0}, .layer = 0}, {1, 1});

    const int mask = LayerMask::GetMask("NPC", "NPC-SKILL");
    std::vector<RaycastHit2D> hits;
    // The cast box spans x -4 to 4 and y -1 to 1. It misses the object at y = 20, and the mask
    // leaves out the one on layer 0.
    physics.BoxCastAll({0, 0}, {8, 2}, 0, Vector2::zero(), 0, mask, hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"body", "bulletB", "bulletA"}));
    // With several colliders overlapping at the start, the single query gives the one created
    // first.
    EXPECT_EQ(physics.BoxCast({0, 0}, {8, 2}, 0, Vector2::zero(), 0, mask).collider->gameObject().name(),
              "body");
}

TEST_F(QueryOrderTest, CreationOrderOutlivesDestructionAndRunTimeAdditions) {
    Box("first", {}, {1, 1});
    BoxCollider2D* second = Box("second", {}, {1, 1});
    Box("third", {}, {1, 1});
    SceneObject::Destroy(&second->gameObject());
    rt.Tick();  // the destruction pass removes it
    // A collider added at run time to a new child is seen at once, after the older ones.
    SceneObject* child = SceneObject::Create("boxTrans", rt.FindObject("first"));
    // The child sits under the first object but was made after the third, so it comes after the
    // third: the scene tree does not set the order.
    child->AddComponent<BoxCollider2D>();
    Box("fourth", {}, {1, 1});

    std::vector<RaycastHit2D> hits;
    physics.BoxCastAll({0, 0}, {1, 1}, 0, Vector2::zero(), 0, Physics2D::kAllLayers, hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"first", "third", "boxTrans", "fourth"}));
}

TEST_F(QueryOrderTest, ResultsVectorIsClearedAndItsStorageReused) {
    Box("a", {}, {1, 1});
    Box("b", {}, {1, 1});
    std::vector<RaycastHit2D> hits;
    physics.BoxCastAll({0, 0}, {1, 1}, 0, Vector2::zero(), 0, Physics2D::kAllLayers, hits);
    // Remembered to show that later calls refill the same buffer instead of allocating a new one.
    const RaycastHit2D* storage = hits.data();
    // Nothing lies near y = 5, so the two old hits must be removed, not left behind or added to.
    EXPECT_EQ(physics.BoxCastAll({0, 5}, {1, 1}, 0, Vector2::zero(), 0, Physics2D::kAllLayers, hits), 0u);
    EXPECT_TRUE(hits.empty());
    physics.BoxCastAll({0, 0}, {1, 1}, 0, Vector2::zero(), 0, Physics2D::kAllLayers, hits);
    EXPECT_EQ(hits.size(), 2u);
    // Holds because clearing a vector keeps its capacity and the two hits fit in it again.
    EXPECT_EQ(hits.data(), storage);
}

}  // namespace
}  // namespace engine::physics_test
