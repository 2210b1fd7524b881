/*
 * Clones templates and live objects, then checks what a copy owns, what it shares, which lifecycle
 * steps run and where it is placed. The fixture hands JSON to Resources in memory; Load turns it
 * into a Template, and Instantiate makes scene objects from that template's root. StepProbe
 * components write their lifecycle steps to one process-wide list, so a test drains it with
 * TakeSteps() between actions and compares only what the last action added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/res/Instantiate.h"
#include "engine/res/ResFixtures.h"
#include "engine/res/Resources.h"
#include "engine/scene/Runtime.h"
#include "engine/testkit/TempFolder.h"

namespace engine {
namespace {

using namespace restest;
using Events = std::vector<std::string>;

class InstantiateTest : public ::testing::Test {
protected:
    InstantiateTest() {
        RegisterTestComponents();
        // The list is static and outlives each test, so entries left by an earlier one must go.
        Steps().clear();
        // The root is an empty folder, so only the texts added below can answer a load.
        res.SetRoot(emptyRoot.path());
        res.AddText("Mats/Red", R"({"type": "Material", "fields": {"floats": {"_Glow": 2}}})");
        // No "name" is given, so the root is called after the last part of the path, "Fireball".
        // References to its own objects are written as paths starting with that name; "Mats/Red"
        // names another asset.
        res.AddText("Skills/Fireball", R"({
            "type": "Template",
            "components": {
                "Hitbox": {"size": [2, 1]},
                "Launcher": {
                    "hitbox": "Fireball", "muzzle": "Fireball/Gun/Muzzle", "material": "Mats/Red",
                    "first": {"damage": 5, "frames": [1, 2]},
                    "steps": [{"damage": 1, "frames": [3]}, {"damage": 2, "anchor": "Fireball/Gun"}]
                }
            },
            "children": [{"name": "Gun", "children": [{"name": "Muzzle"}]}]
        })");
        res.AddText("Probes/Tree", R"({
            "type": "Template", "name": "Root",
            "components": {"StepProbe": {"value": 7}},
            "children": [
                {"name": "A", "components": {"StepProbe": {}}, "children": [{"name": "A1", "components": {"StepProbe": {}}}]},
                {"name": "B", "active": false, "components": {"StepProbe": {}}}
            ]
        })");
    }

    // Returns the steps so far and leaves the list empty.
    std::vector<std::string> TakeSteps() { return std::exchange(Steps(), {}); }

    // Order matters: res is bound to a module of rt, so rt must come before it, and the folder,
    // declared first, is removed only after the runtime is gone.
    testkit::TempFolder emptyRoot;
    Runtime rt;
    Resources& res = rt.Module<Resources>();
};

TEST_F(InstantiateTest, CopiesReferToTheirOwnObjectsAndShareWhatLiesOutside) {
    const auto fireball = Resources::Load<Template>("Skills/Fireball");
    ASSERT_NE(fireball, nullptr);
    SceneObject* enemy = SceneObject::Create("Enemy");
    // The target is a scene object outside the template, so copies must keep this very reference
    // instead of looking for a counterpart of their own.
    fireball->root()->GetComponent<Launcher>()->target = enemy;

    SceneObject* a = Instantiate(fireball.get());
    SceneObject* b = Instantiate(fireball.get());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (SceneObject* copy : {a, b}) {
        const auto* launcher = copy->GetComponent<Launcher>();
        ASSERT_NE(launcher, nullptr);
        EXPECT_EQ(launcher->hitbox.get(), copy->GetComponent<Hitbox>());
        EXPECT_EQ(launcher->muzzle.get(), copy->FindChild("Gun")->FindChild("Muzzle"));
        EXPECT_EQ(launcher->steps[1].anchor.get(), copy->FindChild("Gun"));
        EXPECT_EQ(launcher->target.get(), enemy);
        // Assets are shared: the pointer is the one Resources hands out, not a copy of the
        // material.
        EXPECT_EQ(launcher->material.get(), Resources::Load<Material>("Mats/Red").get());
    }
    EXPECT_NE(a->GetComponent<Launcher>()->hitbox.get(), b->GetComponent<Launcher>()->hitbox.get());
    // Only the root of a copy gets the suffix; children keep their names. Cloning a clone adds it
    // once more.
    EXPECT_EQ(a->name(), "Fireball(Clone)");
    EXPECT_EQ(a->FindChild("Gun")->name(), "Gun");
    EXPECT_EQ(Instantiate(a)->name(), "Fireball(Clone)(Clone)");

    // The template is live: what is written on it now reaches the next copy only.
    fireball->root()->GetComponent<Launcher>()->label = "charged";
    EXPECT_EQ(Instantiate(fireball.get())->GetComponent<Launcher>()->label, "charged");
    EXPECT_EQ(a->GetComponent<Launcher>()->label, "");
}

TEST_F(InstantiateTest, RecordsAndListsBelongToEachCopyAndRunTimeStateStaysBehind) {
    const auto fireball = Resources::Load<Template>("Skills/Fireball");
    auto* source = fireball->root()->GetComponent<Launcher>();
    // shotsFired is not in Launcher's ENGINE_REFLECT list, and only listed fields are copied, so
    // clones start at 0 whatever the source holds.
    source->shotsFired = 9;
    auto* a = Instantiate(fireball.get())->GetComponent<Launcher>();
    auto* b = Instantiate(fireball.get())->GetComponent<Launcher>();

    // Changes one copy at three depths: a list in a record, a list in a record in a list, and the
    // outer list. The other copy and the source must see none of it.
    a->first.frames.push_back(99);
    a->steps[0].frames[0] = 42;
    a->steps.push_back({});
    EXPECT_EQ(b->first.frames, (std::vector<int>{1, 2}));
    EXPECT_EQ(b->steps.size(), 2u);
    EXPECT_EQ(b->steps[0].frames, (std::vector<int>{3}));
    EXPECT_EQ(source->steps[0].frames, (std::vector<int>{3}));
    EXPECT_EQ(b->shotsFired, 0);

    // A live object of a screen clones the same way, with its own references remapped.
    SceneObject* list = SceneObject::Create("List");
    SceneObject* tile = SceneObject::Create("Tile", list);
    SceneObject* icon = SceneObject::Create("Icon", tile);
    auto* tileLauncher = tile->AddComponent<Launcher>();
    tileLauncher->muzzle = icon;
    tileLauncher->target = list;
    tileLauncher->steps = {{0.5f, 3, {7}, {}, icon}};
    tileLauncher->shotsFired = 4;
    // A component type without registered field operations is left out of the copy and logged as
    // an error; the rest of the object is still cloned.
    class Unregistered : public Behaviour {};
    tile->AddComponent<Unregistered>();

    SceneObject* copy = Instantiate(tile, list);
    auto* copied = copy->GetComponent<Launcher>();
    EXPECT_EQ(copied->muzzle.get(), copy->FindChild("Icon"));
    // The list is the tile's parent, outside the cloned subtree, so the reference stays as it was.
    EXPECT_EQ(copied->target.get(), list);
    EXPECT_EQ(copied->steps[0].frames, (std::vector<int>{7}));
    EXPECT_EQ(copied->steps[0].anchor.get(), copy->FindChild("Icon"));
    EXPECT_EQ(copied->shotsFired, 0);
    EXPECT_EQ(copy->GetComponent<Unregistered>(), nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "is not registered with RegisterComponent"));

    // The component form answers the copy's own component.
    Launcher* again = Instantiate(tileLauncher, list);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, tileLauncher);
    // Passing a component clones its whole object, children included, which is why the muzzle
    // finds an "Icon" below the new object.
    EXPECT_EQ(again->muzzle.get(), again->gameObject().FindChild("Icon"));
}

TEST_F(InstantiateTest, CreationAndEnableStepsRunInsideTheCallTopDownAndNeverForTemplates) {
    const auto tree = Resources::Load<Template>("Probes/Tree");
    ASSERT_NE(tree, nullptr);
    // Loading builds the template's components without running a lifecycle step on them.
    EXPECT_TRUE(TakeSteps().empty());
    EXPECT_EQ(FindObjectOfType<StepProbe>(true), nullptr);

    SceneObject* copy = Instantiate(tree.get());
    // Each object gets Awake and OnEnable together before its children get theirs. B is missing
    // because it is inactive. Start is not part of the call; it waits for the next tick.
    EXPECT_EQ(TakeSteps(), (Events{"Root(Clone).Awake", "Root(Clone).OnEnable", "A.Awake", "A.OnEnable",
                                   "A1.Awake", "A1.OnEnable"}));
    EXPECT_EQ(copy->GetComponent<StepProbe>()->awakeValue, 7);  // fields are in place before creation
    rt.Tick();
    EXPECT_EQ(TakeSteps(), (Events{"Root(Clone).Start", "A.Start", "A1.Start"}));

    // The inactive child keeps its flag and wakes at its first activation.
    SceneObject* b = copy->FindChild("B");
    EXPECT_FALSE(b->activeSelf());
    b->SetActive(true);
    EXPECT_EQ(TakeSteps(), (Events{"B.Awake", "B.OnEnable"}));

    // An inactive copy (a pool's) gets nothing until it is activated.
    tree->root()->SetActive(false);
    // The parent is active, so it is the copied flag alone that keeps this one asleep. It brings
    // the probes in the scene to eight, four in each copy: Root, A, A1 and B.
    SceneObject* pooled = Instantiate(tree.get(), copy);
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_TRUE(TakeSteps().empty());
    pooled->SetActive(true);
    // B is still missing: activating the root does not change a child's own flag.
    EXPECT_EQ(TakeSteps(), (Events{"Root(Clone).Awake", "Root(Clone).OnEnable", "A.Awake", "A.OnEnable",
                                   "A1.Awake", "A1.OnEnable"}));

    // Finds see copies, never the template's components, even when asked for inactive ones.
    EXPECT_EQ(FindObjectsOfType<StepProbe>(true).size(), 8u);
    EXPECT_TRUE(TakeSteps().empty());
}

TEST_F(InstantiateTest, PlacementFollowsParentAndWorldPositionStays) {
    SceneObject* holder = SceneObject::Create("Holder");
    // The offset makes the source's local position (1, 2, 0) differ from its world position (11,
    // 2, 0), so the checks can tell which of them was kept.
    holder->transform().SetLocalPosition({10, 0, 0});
    SceneObject* source = SceneObject::Create("Source", holder);
    source->transform().SetLocalPosition({1, 2, 0});
    SceneObject* parent = SceneObject::Create("Parent");
    parent->transform().SetLocalPosition({0, 5, 0});
    parent->transform().SetLocalScale({2, 2, 2});

    SceneObject* loose = Instantiate(source);
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_EQ(loose->transform().position(), Vector3(11, 2, 0));

    // With a parent, the local values are kept and the copy moves in the world: the parent's scale
    // and position put it at (2, 9, 0).
    SceneObject* local = Instantiate(source, parent);
    EXPECT_EQ(local->parent(), parent);
    EXPECT_EQ(local->transform().localPosition(), Vector3(1, 2, 0));

    // With true, the world placement is kept, so the local values must change: position (5.5,
    // -1.5, 0) and scale 0.5 undo the parent's offset of 5 and scale of 2.
    SceneObject* world = Instantiate(source, parent, true);
    EXPECT_EQ(world->transform().position(), Vector3(11, 2, 0));
    EXPECT_EQ(world->transform().lossyScale(), Vector3(1, 1, 1));
}

}  // namespace
}  // namespace engine
