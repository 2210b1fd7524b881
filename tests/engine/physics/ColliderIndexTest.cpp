/*
 * Compares the physics queries, which may use cached shapes and per-layer grids, with a plain
 * search over all colliders built here. A seeded number sequence creates colliders under moving
 * parents and then, step by step, changes some of them and asks the same box, ray and bounds
 * questions of both sides. The list of colliders in creation order is shared by the changes and
 * the search, and that order also decides the order of box hits and ties between rays. Results are
 * compared exactly, without a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/Overlap.h"
#include "engine/physics/RayIntersect.h"

namespace engine::physics_test {
namespace {

// A collider that can also build its world shape from scratch, past every cache.
class FreshShape {
public:
    // Returns the shape at the collider's present placement, worked out anew on each call.
    virtual Shape2D Fresh() const = 0;

protected:
    // Protected and not virtual: nothing can be deleted through this interface, since the
    // colliders belong to their scene objects.
    ~FreshShape() = default;
};

// Adds the fresh shape to a real collider class, so the collider under test keeps its own
// behaviour and the search can still get past its caches.
template <class C>
class Probed : public C, public FreshShape {
public:
    // The base depends on the template parameter, so its members are found only through this->.
    Shape2D Fresh() const override { return this->ShapeAt(this->WorldPlacement()); }
};

// Numbers from a fixed seed, the same on every platform.
struct Sequence {
    uint64_t state;
    uint32_t Next() {
        // A linear congruential step that relies on unsigned 64-bit wrap-around. The shift keeps
        // the top 31 bits, which vary better than the low ones, so results run from 0 to 2^31 - 1.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    }
    // Dividing by 2^31 maps the number onto lo to hi. The conversion to float can round the
    // largest numbers up to 2^31, so hi itself can come out.
    float Uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next()) / 2147483648.0f; }
    // n must be above zero, as it is the divisor; results run from 0 to n - 1.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    bool Chance(float p) { return Uniform(0, 1) < p; }
};

std::string Describe(const RaycastHit2D& h) {
    if (!h) return "nothing";
    std::ostringstream out;
    out << h.collider->gameObject().name() << " at (" << h.point.x << ", " << h.point.y << ") distance "
        << h.distance;
    return out.str();
}

// Two misses are equal, a miss and a hit are not. Floats must match exactly, but NaN counts as
// equal to NaN, which plain == would refuse; rays are also cast with a NaN distance.
bool Same(const RaycastHit2D& a, const RaycastHit2D& b) {
    if (!a || !b) return !a && !b;
    auto same = [](float x, float y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return a.collider == b.collider && a.transform == b.transform && same(a.point.x, b.point.x) &&
           same(a.point.y, b.point.y) && same(a.distance, b.distance);
}

// A world of a few hundred colliders on four layers (so that each layer's index keeps a grid),
// under parents that move, turn and switch off, changed at random and queried after every change
// in the same frame. Each query must give exactly what the brute force gives: every collider in
// creation order, tested against a world shape built from scratch.
class IndexMatchesBruteForce : public PhysicsTest, public ::testing::WithParamInterface<uint64_t> {
protected:
    static constexpr int kLayers[] = {8, 9, 10, 11};

    Sequence random{GetParam()};
    std::vector<SceneObject*> parents;
    // Entries are never removed. One whose collider is destroyed reads as null and is skipped, so
    // the others keep their places and the creation order holds.
    std::vector<Ref<Collider2D>> made;  // creation order
    int serial = 0;

    // Braces evaluate their values from left to right, so x, y and z draw from the sequence in a
    // fixed order.
    Vector3 SomePlace() { return {random.Uniform(-30, 30), random.Uniform(-12, 12), random.Uniform(-1, 1)}; }
    int SomeLayer() { return kLayers[random.Below(4)]; }
    // Four in ten objects get no parent. The parents must exist before this is called.
    SceneObject* SomeParent() {
        return random.Chance(0.4f) ? nullptr : parents[random.Below(static_cast<int>(parents.size()))];
    }
    // Picks blindly and retries when it meets a destroyed entry. After eight failures it gives
    // null, even if some collider is still alive, so callers must check. The list must not be
    // empty.
    Collider2D* SomeCollider() {
        for (int tries = 0; tries < 8; ++tries) {
            if (Collider2D* c = made[random.Below(static_cast<int>(made.size()))].get()) return c;
        }
        return nullptr;
    }
    // Mostly hit-box sized, some tiny, a few spanning the arena.
    Vector2 SomeSize() {
        // One roll picks the kind: below 0.05 long and thin, from 0.05 to 0.1 tiny or almost
        // without size, otherwise ordinary.
        const float roll = random.Uniform(0, 1);
        if (roll < 0.05f) return {random.Uniform(20, 60), random.Uniform(0.5f, 4)};
        if (roll < 0.1f) return {random.Uniform(0, 0.02f), random.Uniform(0, 0.02f)};
        return {random.Uniform(0.2f, 1.5f), random.Uniform(0.2f, 1.5f)};
    }

    // Creates one object with one collider of a random kind. Each is made as its probed class,
    // which the search needs to reach the fresh shape.
    void Make() {
        SceneObject* o = Place(
            "c" + std::to_string(serial++),
            {.position = SomePlace(), .degrees = random.Uniform(0, 360), .layer = SomeLayer()}, SomeParent());
        Collider2D* c = nullptr;
        switch (random.Below(3)) {
            case 0: {
                auto* box = o->AddComponent<Probed<BoxCollider2D>>();
                box->SetSize(SomeSize());
                c = box;
                break;
            }
            case 1: {
                auto* capsule = o->AddComponent<Probed<CapsuleCollider2D>>();
                capsule->SetSize(SomeSize());
                c = capsule;
                break;
            }
            default: {
                auto* circle = o->AddComponent<Probed<CircleCollider2D>>();
                circle->SetRadius(SomeSize().x * 0.5f);
                c = circle;
                break;
            }
        }
        // One collider in five sits off its object's origin, so the placement has to apply the
        // offset too.
        if (random.Chance(0.2f)) c->SetOffset({random.Uniform(-1, 1), random.Uniform(-1, 1)});
        made.emplace_back(c);
    }

    // Makes one random change to a collider, its object or a parent, or adds a new collider. A
    // parent's change reaches the colliders below it without touching them directly, which a cache
    // can easily miss.
    void Change() {
        Collider2D* c = SomeCollider();
        if (!c) {
            Make();
            return;
        }
        SceneObject& o = c->gameObject();
        Transform& t = o.transform();
        SceneObject* p = parents[random.Below(static_cast<int>(parents.size()))];
        switch (random.Below(16)) {
            case 0:
                t.SetLocalPosition(SomePlace());
                break;
            case 1:
                t.SetPosition(t.position() + Vector3{random.Uniform(-1, 1), random.Uniform(-1, 1), 0});
                break;
            case 2:
                t.SetLocalEulerAngles({0, 0, random.Uniform(0, 360)});
                break;
            case 3:
                // Scales run through zero into negative values, so shapes also get mirrored or
                // squashed nearly flat.
                t.SetLocalScale({random.Uniform(-2, 2), random.Uniform(-2, 2), 1});
                break;
            case 4:
                p->transform().SetLocalPosition(SomePlace() * 0.3f);
                break;
            case 5:
                p->transform().SetLocalEulerAngles({0, 0, random.Uniform(0, 360)});
                break;
            case 6:
                c->SetOffset({random.Uniform(-1, 1), random.Uniform(-1, 1)});
                break;
            case 7:
                // Exactly one of the three casts succeeds, as each collider is of one kind.
                if (auto* box = dynamic_cast<BoxCollider2D*>(c)) box->SetSize(SomeSize());
                if (auto* capsule = dynamic_cast<CapsuleCollider2D*>(c)) capsule->SetSize(SomeSize());
                if (auto* circle = dynamic_cast<CircleCollider2D*>(c)) circle->SetRadius(SomeSize().y);
                break;
            case 8:
                c->SetEnabled(!c->enabled());
                break;
            case 9:
                o.SetActive(!o.activeSelf());
                break;
            case 10:
                p->SetActive(!p->activeSelf());
                break;
            case 11:
                o.SetLayer(SomeLayer());
                break;
            case 12:
                // This destroys the whole object, while the next case destroys the collider and
                // leaves its object.
                SceneObject::Destroy(&o);
                break;
            case 13:
                SceneObject::Destroy(c);
                break;
            case 14:
                // Moves the object to another parent or to none, with both values of the flag.
                o.SetParent(SomeParent(), random.Chance(0.5f));
                break;
            default:
                Make();
                break;
        }
    }

    int SomeMask() {
        switch (random.Below(4)) {
            case 0:
                return Physics2D::kAllLayers;
            case 1:
                return 1 << SomeLayer();
            case 2:
                // The two layers can be the same one, which leaves a mask with a single bit.
                return (1 << SomeLayer()) | (1 << SomeLayer());
            default:
                // A random pattern of 31 bits also names layers that hold no collider and may
                // leave out all four used ones.
                return static_cast<int>(random.Next());
        }
    }
    // A point: anywhere, or the centre of a collider (to start queries inside one).
    Vector2 SomePoint() {
        if (random.Chance(0.3f)) {
            if (Collider2D* c = SomeCollider()) {
                const Vector3 at = c->transform().position();
                return {at.x, at.y};
            }
        }
        return {random.Uniform(-35, 35), random.Uniform(-15, 15)};
    }

    // The mask is made unsigned before the shift, so a mask with its top bit set, such as all
    // layers, brings in no sign bits.
    bool Sees(const Collider2D& c, int mask) const {
        return (static_cast<unsigned>(mask) >> c.gameObject().layer() & 1u) != 0 && c.isQueryable();
    }
    // The reference cast throws if the collider is not a probed one; every entry of the list is
    // made as one.
    static Shape2D FreshOf(const Collider2D& c) { return dynamic_cast<const FreshShape&>(c).Fresh(); }

    // The expected box result: the bounds must meet before the exact shapes are tested, and the
    // contact is the centre of the common part of both bounds. Hits keep creation order and have
    // distance zero.
    std::vector<RaycastHit2D> BruteBoxCast(Vector2 center, Vector2 size, float angle, int mask) const {
        const OrientedBox box = MakeBox(center, size, angle);
        const Aabb boxBounds = BoundsOf(box);
        std::vector<RaycastHit2D> hits;
        for (const Ref<Collider2D>& ref : made) {
            Collider2D* c = ref.get();
            if (!c || !Sees(*c, mask)) continue;
            const Shape2D shape = FreshOf(*c);
            const Aabb bounds = BoundsOf(shape);
            if (!boxBounds.Overlaps(bounds) || !Overlaps(box, shape)) continue;
            hits.push_back({c, &c->transform(), Aabb::Intersection(boxBounds, bounds).center(), 0.0f});
        }
        return hits;
    }

    RaycastHit2D BruteRaycast(Vector2 origin, Vector2 direction, float distance, int mask) const {
        const Vector2 unit = direction.normalized();
        // A distance of -1 becomes 0. NaN stays NaN, because std::max returns its first argument
        // when the comparison is false; swapping the arguments would turn it into 0.
        const float reach = std::max(distance, 0.0f);
        RaycastHit2D best;
        for (const Ref<Collider2D>& ref : made) {
            Collider2D* c = ref.get();
            if (!c || !Sees(*c, mask)) continue;
            const auto d = RayDistance(FreshOf(*c), origin, unit, reach);
            // Only a strictly nearer hit replaces the best one, so of two colliders at the same
            // distance the one created first wins.
            if (!d || (best && *d >= best.distance)) continue;
            best = {c, &c->transform(), origin + unit * *d, *d};
        }
        return best;
    }

    void CompareBox(int step) {
        const Vector2 center = SomePoint();
        // One query in twenty covers much or all of the arena, so it meets many colliders at once.
        const Vector2 size = random.Chance(0.05f) ? Vector2{random.Uniform(50, 200), random.Uniform(20, 80)}
                                                  : SomeSize() * random.Uniform(0.5f, 2);
        const float angle = random.Chance(0.5f) ? 0.0f : random.Uniform(0, 360);
        const int mask = SomeMask();
        std::vector<RaycastHit2D> hits;
        physics.BoxCastAll(center, size, angle, {}, 0, mask, hits);
        const std::vector<RaycastHit2D> expected = BruteBoxCast(center, size, angle, mask);
        ASSERT_EQ(hits.size(), expected.size()) << "step " << step;
        for (size_t i = 0; i < hits.size(); ++i) {
            ASSERT_TRUE(Same(hits[i], expected[i])) << "step " << step << " hit " << i << ": "
                                                    << Describe(hits[i]) << ", not " << Describe(expected[i]);
        }
        // The single cast must give the first hit of the full list, or nothing when that list is
        // empty.
        const RaycastHit2D first = physics.BoxCast(center, size, angle, {}, 0, mask);
        ASSERT_TRUE(Same(first, expected.empty() ? RaycastHit2D{} : expected.front())) << "step " << step;
    }

    // Mixes ordinary rays with awkward ones: along an axis, without direction, and with infinite,
    // zero, negative or NaN distance.
    void CompareRay(int step) {
        const Vector2 origin = SomePoint();
        Vector2 direction;
        switch (random.Below(5)) {
            case 0:
                direction = {random.Chance(0.5f) ? 1.0f : -1.0f, 0};
                break;
            case 1:
                direction = {0, random.Chance(0.5f) ? 1.0f : -1.0f};
                break;
            case 2:
                direction = Vector2::zero();
                break;
            default:
                direction = {random.Uniform(-1, 1), random.Uniform(-1, 1)};
                break;
        }
        float distance;
        switch (random.Below(6)) {
            case 0:
                distance = Physics2D::kInfinity;
                break;
            case 1:
                distance = 0;
                break;
            case 2:
                distance = -1;
                break;
            case 3:
                distance = std::numeric_limits<float>::quiet_NaN();
                break;
            default:
                distance = random.Uniform(0, 60);
                break;
        }
        const int mask = SomeMask();
        const RaycastHit2D hit = physics.Raycast(origin, direction, distance, mask);
        const RaycastHit2D expected = BruteRaycast(origin, direction, distance, mask);
        ASSERT_TRUE(Same(hit, expected))
            << "step " << step << ": " << Describe(hit) << ", not " << Describe(expected);
    }

    void CompareBounds(int step) {
        const Collider2D* c = SomeCollider();
        if (!c) return;
        const Aabb fresh = BoundsOf(FreshOf(*c));
        const Bounds b = c->bounds();
        ASSERT_EQ(b.center.x, fresh.center().x) << "step " << step;
        ASSERT_EQ(b.center.y, fresh.center().y) << "step " << step;
        // The half size is half the difference of the corners; another formula could round
        // differently and fail the exact comparison.
        ASSERT_EQ(b.extents.x, (fresh.max.x - fresh.min.x) * 0.5f) << "step " << step;
        ASSERT_EQ(b.extents.y, (fresh.max.y - fresh.min.y) * 0.5f) << "step " << step;
    }
};

TEST_P(IndexMatchesBruteForce, ThroughRandomChangesQueriedInTheSameFrame) {
    // Parents come first, because making a collider may pick one of them.
    for (int i = 0; i < 8; ++i)
        parents.push_back(Place("parent" + std::to_string(i), {.position = SomePlace() * 0.2f}));
    for (int i = 0; i < 200; ++i) Make();
    for (int step = 0; step < 1500; ++step) {
        // Now and then many colliders come or go at once, so layers build, rebuild and drop grids.
        if (step % 500 == 250) {
            for (const Ref<Collider2D>& c : made) {
                if (c && random.Chance(0.85f)) SceneObject::Destroy(&c->gameObject());
            }
        } else if (step % 500 == 400) {
            for (int i = 0; i < 150; ++i) Make();
        }
        for (int changes = 1 + random.Below(3); changes > 0; --changes) Change();
        // Only about one step in ten advances a frame, so most queries follow their changes
        // directly and cannot count on a frame to refresh the index.
        if (random.Chance(0.1f)) rt.Tick();
        // A failed ASSERT in a helper only leaves that helper. This wrapper ends the test too, so
        // the first wrong step is the one reported.
        ASSERT_NO_FATAL_FAILURE(CompareBox(step));
        ASSERT_NO_FATAL_FAILURE(CompareRay(step));
        ASSERT_NO_FATAL_FAILURE(CompareRay(step));
        ASSERT_NO_FATAL_FAILURE(CompareBounds(step));
    }
}

// Each seed gives its own run of changes, and a failure can be repeated by running the same seed.
INSTANTIATE_TEST_SUITE_P(Seeds, IndexMatchesBruteForce, ::testing::Values(1u, 2u));

}  // namespace
}  // namespace engine::physics_test
