/*
 * Checks that children and scene roots keep their order while objects are added, moved and
 * destroyed. Each order test keeps a plain vector of what the order should be next to the real
 * tree and compares the two. Destroy only requests destruction and Tick carries it out, so counts
 * and orders are read after a Tick. The last test has components record what their parent holds at
 * the moment they are destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A small fixed generator, so the same steps run every time and a failing step number can be
// reproduced. Below uses the upper 31 bits because the low bits of such a generator repeat
// quickly. n must be above zero, since it is the divisor.
struct Sequence {
    uint64_t state;
    int Below(int n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state >> 33) % static_cast<uint64_t>(n));
    }
};

class ChildListTest : public ::testing::Test {
protected:
    // The children as the tree reports them, by index and by sibling index.
    static std::vector<SceneObject*> ByIndex(const SceneObject& parent) {
        std::vector<SceneObject*> out;
        for (int i = 0; i < parent.childCount(); ++i) {
            SceneObject* child = parent.GetChild(i);
            // EXPECT is used because ASSERT cannot appear in a function that returns a value.
            EXPECT_EQ(child->siblingIndex(), i);
            out.push_back(child);
        }
        return out;
    }
    Runtime rt;
};

TEST_F(ChildListTest, OrderSurvivesManyRemovalsMovesAndAdditions) {
    Sequence random{7};
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* elsewhere = SceneObject::Create("elsewhere");
    std::vector<SceneObject*> expected;
    int made = 0;
    for (int step = 0; step < 3000; ++step) {
        const int n = static_cast<int>(expected.size());
        // With fewer than five children the step can only add, so the other branches always have
        // something to pick from. Rolls 4 and 5 both reorder.
        const int roll = n < 5 ? 0 : random.Below(6);
        if (roll == 0) {
            expected.push_back(SceneObject::Create("c" + std::to_string(made++), parent));
        } else if (roll == 1) {
            // Many in one frame, from every part of the list.
            for (int k = random.Below(std::min(n, 40)); k > 0; --k) {
                // At most n - 1 are destroyed, so the list is never empty here.
                const int at = random.Below(static_cast<int>(expected.size()));
                SceneObject::Destroy(expected[at]);
                // Dropped from the model at once, although the object stays until the Tick, so the
                // same object is not picked twice.
                expected.erase(expected.begin() + at);
            }
            rt.Tick();
        } else if (roll == 2) {
            const int at = random.Below(n);
            expected[at]->SetParent(elsewhere);
            expected.erase(expected.begin() + at);
        } else if (roll == 3) {
            SceneObject* moved = elsewhere->childCount() > 0 ? elsewhere->GetChild(0) : nullptr;
            if (moved) {
                moved->SetParent(parent);
                // A reparented object joins at the end, whatever place it had before.
                expected.push_back(moved);
            }
        } else {
            const int from = random.Below(n);
            const int to = random.Below(n);
            SceneObject* moved = expected[from];
            moved->SetSiblingIndex(to);
            // The target index counts after the object is taken out: moving b to 3 in a b c d
            // gives a c d b.
            expected.erase(expected.begin() + from);
            expected.insert(expected.begin() + to, moved);
        }
        ASSERT_EQ(parent->childCount(), static_cast<int>(expected.size())) << "step " << step;
        // The count is checked on every step, the slower full walk only on every seventh.
        if (step % 7 == 0) {
            ASSERT_EQ(ByIndex(*parent), expected) << "step " << step;
        }
    }
}

TEST_F(ChildListTest, SceneRootsKeepTheirOrderWhenManyGoAtOnce) {
    std::vector<SceneObject*> roots;
    for (int i = 0; i < 200; ++i) roots.push_back(SceneObject::Create("r" + std::to_string(i)));
    Scene* scene = roots.front()->scene();
    const int before = scene->rootCount();
    for (size_t i = 0; i < roots.size(); ++i) {
        // Keeps 1, 4, 7 up to 199, which is 67 roots, and destroys the other 133.
        if (i % 3 != 1) SceneObject::Destroy(roots[i]);
    }
    rt.Tick();
    std::vector<SceneObject*> expected;
    for (size_t i = 1; i < roots.size(); i += 3) expected.push_back(roots[i]);
    const std::vector<SceneObject*> all = scene->rootObjects();
    std::vector<SceneObject*> ours;
    // Filters by name, so roots that do not belong to this test cannot disturb the order check.
    std::copy_if(all.begin(), all.end(), std::back_inserter(ours),
                 [](SceneObject* o) { return o->name().starts_with("r"); });
    EXPECT_EQ(ours, expected);
    EXPECT_EQ(scene->rootCount(), before - 200 + static_cast<int>(expected.size()));
}

// Records what its object's parent holds when it is destroyed.
class SiblingWatcher : public Behaviour {
public:
    // Null switches recording off. The vector belongs to the test that sets the pointer.
    static inline std::vector<std::string>* seen = nullptr;

protected:
    void OnDestroy() override {
        if (!seen) return;
        // Follows the parent without a null check, so a watched object must have a parent.
        const SceneObject& parent = *gameObject().parent();
        std::string names = gameObject().name() + ":";
        for (int i = 0; i < parent.childCount(); ++i) names += " " + parent.GetChild(i)->name();
        seen->push_back(names);
    }
};

TEST_F(ChildListTest, EachDestroyedSiblingLeavesBeforeTheNextOneIsDestroyed) {
    std::vector<std::string> seen;
    SiblingWatcher::seen = &seen;
    SceneObject* parent = SceneObject::Create("parent");
    std::vector<SceneObject*> children;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        children.push_back(SceneObject::Create(name, parent));
        children.back()->AddComponent<SiblingWatcher>();
    }
    SceneObject::Destroy(children[3]);
    SceneObject::Destroy(children[0]);
    SceneObject::Destroy(children[2]);
    rt.Tick();
    // Destruction follows the order of the requests, d, a, c. Each object still sees itself, but
    // no longer those destroyed before it.
    EXPECT_EQ(seen, (std::vector<std::string>{"d: a b c d e", "a: a b c e", "c: b c e"}));
    EXPECT_EQ(ByIndex(*parent), (std::vector<SceneObject*>{children[1], children[4]}));
    // The fixture's runtime outlives the local vector, so the pointer must be cleared before the
    // children that remain are torn down.
    SiblingWatcher::seen = nullptr;
}

}  // namespace
}  // namespace engine
