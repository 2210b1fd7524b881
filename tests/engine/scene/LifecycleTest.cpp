/*
 * Checks when components receive their lifecycle calls, and how the scene tree, time and static
 * resets behave around them. Probe components append each call to the shared gEvents list; a test
 * changes the scene or ticks the runtime, then takes the list and compares it. Activation and
 * enabling take effect inside the call, whereas Start, the update steps and destruction wait for a
 * Tick. Objects and components are generally visited in creation order, so the order of the Create
 * calls matters in many tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/StaticReset.h"

namespace engine {
namespace {

// Shared by every Probe, so a test must empty it before it relies on an exact list.
std::vector<std::string> gEvents;

// Records every lifecycle step as "<object>.<step>".
class Probe : public Behaviour {
public:
    std::string label() const { return gameObject().name(); }

protected:
    void Awake() override { gEvents.push_back(label() + ".Awake"); }
    void OnEnable() override { gEvents.push_back(label() + ".OnEnable"); }
    void Start() override { gEvents.push_back(label() + ".Start"); }
    // Update steps are recorded only on request, so tests about other steps get short lists.
    void Update() override {
        if (recordUpdates) gEvents.push_back(label() + ".Update");
    }
    void FixedUpdate() override {
        if (recordUpdates) gEvents.push_back(label() + ".FixedUpdate");
    }
    void OnDisable() override { gEvents.push_back(label() + ".OnDisable"); }
    void OnDestroy() override { gEvents.push_back(label() + ".OnDestroy"); }

public:
    bool recordUpdates = false;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gEvents.clear(); }
    // Leaves the list empty, so each call returns only what happened since the last one.
    std::vector<std::string> Take() { return std::exchange(gEvents, {}); }
    Runtime rt;
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, AddComponentRunsCreationAndEnableInsideTheCallAndStartNextFrame) {
    SceneObject* a = SceneObject::Create("a");
    Probe* p = a->AddComponent<Probe>();
    EXPECT_EQ(Take(), (Events{"a.Awake", "a.OnEnable"}));
    p->recordUpdates = true;
    rt.Tick();
    // FixedUpdate is absent because one frame of default length does not yet fill a fixed step.
    EXPECT_EQ(Take(), (Events{"a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersCreationUntilActivatedAndDisabledComponentStillAwakes) {
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = SceneObject::Create("c", parent);
    parent->SetActive(false);
    // The object is inactive, so adding the component runs none of its steps; they come with the
    // activation below.
    parent->AddComponent<Probe>();
    Probe* disabled = child->AddComponent<Probe>();
    disabled->SetEnabled(false);
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    // Parent first, then children; the disabled component gets its creation step only.
    EXPECT_EQ(Take(), (Events{"p.Awake", "p.OnEnable", "c.Awake"}));
    rt.Tick();
    // The child's probe has had its Awake but is still disabled, so it gets no Start.
    EXPECT_EQ(Take(), (Events{"p.Start"}));
}

// Shows that a frame's Start pass is not repeated for components enabled later in that frame.
TEST_F(LifecycleTest, ComponentEnabledMidFrameStartsAtTheNextFrame) {
    class Enabler : public Behaviour {
    public:
        Probe* target = nullptr;
        void Update() override {
            if (target && !target->enabled()) target->SetEnabled(true);
        }
    };
    SceneObject* a = SceneObject::Create("a");
    Enabler* e = a->AddComponent<Enabler>();
    SceneObject* b = SceneObject::Create("b");
    Probe* p = b->AddComponent<Probe>();
    // Disabling records steps of its own, which the Take below throws away before the frame under
    // test.
    p->SetEnabled(false);
    e->target = p;
    Take();
    rt.Tick();  // Enabler starts and enables the probe during the per-frame phase
    EXPECT_EQ(Take(), (Events{"b.OnEnable"}));
    p->recordUpdates = true;
    rt.Tick();
    // Start comes before both update steps. By this second frame enough time has gathered for a
    // fixed step.
    EXPECT_EQ(Take(), (Events{"b.Start", "b.FixedUpdate", "b.Update"}));
}

TEST_F(LifecycleTest, DeactivationIsImmediateAndDestructionWaitsForThePass) {
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = SceneObject::Create("c", parent);
    parent->AddComponent<Probe>();
    child->AddComponent<Probe>();
    rt.Tick();
    Take();

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Events{"p.OnDisable", "c.OnDisable"}));
    parent->SetActive(true);
    Take();

    // Taken before the destruction, so the test can watch the handles go from valid to null.
    Ref<SceneObject> parentRef(parent);
    Ref<Probe> childProbe(child->GetComponent<Probe>());
    SceneObject::Destroy(parent);
    SceneObject::Destroy(parent);  // a second request is a no-op
    EXPECT_TRUE(parentRef != nullptr) << "handles stay valid until the destruction pass";
    EXPECT_EQ(rt.FindObject("p"), nullptr) << "finds skip an object waiting for destruction";
    EXPECT_TRUE(Take().empty());
    rt.Tick();
    // Destruction runs children first, the reverse of SetActive(false) above. Every OnDisable in
    // the subtree comes before the first OnDestroy.
    EXPECT_EQ(Take(), (Events{"c.OnDisable", "p.OnDisable", "c.OnDestroy", "p.OnDestroy"}));
    EXPECT_TRUE(parentRef == nullptr);
    EXPECT_TRUE(childProbe == nullptr);
    // Using a dead handle throws instead of reaching the destroyed component.
    EXPECT_THROW((void)childProbe->label(), DeadHandleError);
}

TEST_F(LifecycleTest, ObjectDeactivatedMidPhaseSkipsItsRemainingSteps) {
    class Hider : public Behaviour {
    public:
        SceneObject* victim = nullptr;
        void Update() override { victim->SetActive(false); }
    };
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    // Setting the victim after AddComponent is in time, because Update first runs in the Tick. a
    // was created before b, so its Update hides b before b's turn.
    a->AddComponent<Hider>()->victim = b;
    b->AddComponent<Probe>()->recordUpdates = true;
    rt.Tick();
    EXPECT_EQ(Take(), (Events{"b.Awake", "b.OnEnable", "b.Start", "b.OnDisable"}))
        << "b started in F3 but was hidden before its per-frame step";
}

// The per-frame passes skip idle slots in bulk; across several words of slots, after deactivations,
// destructions that compact the lists and reactivations, they still reach exactly the running
// components, in creation order.
TEST_F(LifecycleTest, PerFrameStepsReachExactlyTheRunningComponentsInCreationOrderAcrossManySlots) {
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 300; ++i) {
        objects.push_back(SceneObject::Create(std::to_string(i)));
        objects.back()->AddComponent<Probe>()->recordUpdates = true;
    }
    rt.Tick();
    for (int i = 0; i < 300; i += 3) objects[i]->SetActive(false);
    for (int i = 100; i < 200; ++i) SceneObject::Destroy(objects[i]);
    rt.Tick();  // the destruction pass compacts the lists
    objects[0]->SetActive(true);
    // 0 and 297 are the first and last objects that were deactivated, so both ends of the
    // compacted lists are tested.
    objects[297]->SetActive(true);
    Take();
    rt.Tick();
    Events expected;
    for (int i = 0; i < 300; ++i) {
        // Multiples of three are still inactive except 0 and 297, and 100 to 199 are destroyed.
        // That leaves 67 below 100 and 68 from 200 on, 135 in all.
        if ((i % 3 != 0 || i == 0 || i == 297) && (i < 100 || i >= 200))
            expected.push_back(std::to_string(i));
    }
    Events updated;
    for (const std::string& e : Take()) {
        // Strips the seven characters of ".Update". FixedUpdate events do not match, because the
        // dot is part of the suffix.
        if (e.ends_with(".Update")) updated.push_back(e.substr(0, e.size() - 7));
    }
    EXPECT_EQ(updated, expected);
}

// Time left over from a frame carries into the next. Six frames of 1/60 s make 0.1 s and so 5
// steps of 0.02 s; two frames of 0.05 s also make 5, first 2 and then 3. The 1/3 s clamp alone
// would still allow 16 steps, so the limit of 8 decides the last case.
TEST(FixedStepTest, StepsPerFrameFollowTheAccumulator) {
    struct Case {
        double frame;
        int frames;
        int expectedSteps;
    };
    // h = 0.02. A frame longer than the 1/3 s clamp still runs at most 8 steps.
    const Case cases[] = {{1.0 / 60.0, 6, 5}, {0.05, 2, 5}, {0.02, 3, 3}, {0.01, 5, 2}, {1.0, 1, 8}};
    for (const Case& c : cases) {
        // A new runtime gives each case an empty accumulator. There is no fixture here, so the
        // events of the case before are cleared by hand.
        Runtime rt;
        gEvents.clear();
        SceneObject::Create("f")->AddComponent<Probe>()->recordUpdates = true;
        int steps = 0;
        for (int i = 0; i < c.frames; ++i) rt.Tick(c.frame);
        for (const auto& e : gEvents) steps += e == "f.FixedUpdate";
        EXPECT_EQ(steps, c.expectedSteps) << "frame " << c.frame << " x " << c.frames;
    }
}

TEST_F(LifecycleTest, TimeScaleZeroStopsFixedStepsAndScaledTime) {
    SceneObject* o = SceneObject::Create("f");
    o->AddComponent<Probe>()->recordUpdates = true;
    rt.Tick();
    rt.time().SetTimeScale(0.0);
    const double before = rt.time().time();
    Take();
    // At normal scale 0.1 s would bring several fixed steps. With scale zero only Update runs.
    rt.Tick(0.1);
    EXPECT_EQ(Take(), (Events{"f.Update"}));
    EXPECT_EQ(rt.time().time(), before);
    // Greater than 0.1 because the first frame counts as well.
    EXPECT_GT(rt.time().unscaledTime(), 0.1);
}

TEST_F(LifecycleTest, ChildrenCanBeReorderedAndReparentedUnderInactiveParents) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* a = SceneObject::Create("a", root);
    SceneObject* b = SceneObject::Create("b", root);
    SceneObject* c = SceneObject::Create("c", root);
    // c moves to the front and the others shift back by one, keeping their order.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(root->GetChild(1), a);
    EXPECT_EQ(b->siblingIndex(), 2);

    SceneObject* hidden = SceneObject::Create("hidden");
    hidden->SetActive(false);
    a->AddComponent<Probe>();
    Take();
    // The new parent is inactive, so the move itself disables the component, without waiting for a
    // frame.
    a->SetParent(hidden);
    EXPECT_EQ(Take(), (Events{"a.OnDisable"}));
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_EQ(root->childCount(), 2);
}

TEST_F(LifecycleTest, KeepWorldReparentKeepsPositionAndScale) {
    SceneObject* parent = SceneObject::Create("p");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    SceneObject* o = SceneObject::Create("o");
    o->transform().SetLocalPosition({4, 6, 0});
    // Keeping the world placement means undoing the parent's: x becomes (4 - 10) / 2 = -3, y
    // becomes (6 - 0) / 2 = 3, and the scale 1 / 2 = 0.5.
    o->SetParent(parent, true);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, -3.0f);
    EXPECT_FLOAT_EQ(o->transform().localPosition().y, 3.0f);
    EXPECT_FLOAT_EQ(o->transform().position().x, 4.0f);
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 0.5f);
    // With false the local values stay, so the local -3 now becomes the world position.
    o->SetParent(nullptr, false);
    EXPECT_FLOAT_EQ(o->transform().position().x, -3.0f);
}

TEST_F(LifecycleTest, FindsSeeActiveObjectsInCreationOrder) {
    SceneObject* a = SceneObject::Create("x");
    SceneObject* b = SceneObject::Create("x");
    a->SetTag("SMALL_SKILL");
    b->SetTag("SMALL_SKILL");
    Probe* pa = a->AddComponent<Probe>();
    Probe* pb = b->AddComponent<Probe>();
    EXPECT_EQ(rt.FindObject("x"), a);
    EXPECT_EQ(FindObjectOfType<Probe>(), pa);
    // Once a is inactive, finds move on to b, unless inactive objects are asked for with true.
    a->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Probe>(), pb);
    EXPECT_EQ(FindObjectOfType<Probe>(true), pa);
    EXPECT_EQ(rt.FindObjectsWithTag("SMALL_SKILL"), (std::vector<SceneObject*>{b}));
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    class Thrower : public Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    SceneObject::Create("t")->AddComponent<Thrower>();
    // Created after the thrower, so its update comes later in the same pass and proves that the
    // pass went on.
    SceneObject::Create("after")->AddComponent<Probe>()->recordUpdates = true;
    rt.Tick();
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "boom"));
    const Events events = Take();
    EXPECT_NE(std::find(events.begin(), events.end(), "after.Update"), events.end());
}

int gResetCounter = 0;
// The registered function must capture nothing from a test, since it runs whenever a runtime
// starts or ends.
ENGINE_STATIC_RESET([] { gResetCounter = 0; });

TEST(RuntimeResetTest, FreshContextResetsRegisteredStatics) {
    {
        Runtime rt;
        gResetCounter = 42;
    }
    EXPECT_EQ(gResetCounter, 0) << "the context's teardown resets statics";
    // Set while no runtime exists, so the zero below can only come from the start of the new one.
    gResetCounter = 7;
    Runtime rt;
    EXPECT_EQ(gResetCounter, 0);
}

}  // namespace
}  // namespace engine
