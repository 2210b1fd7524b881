/*
 * Checks when four kinds of singleton come into being, what registers them and when they are
 * forgotten. SingletonMono and SingletonUI are scene components: reading I() finds one in the
 * scene or creates a holder object for it. ManualSingletonMono is not created by reading; a
 * component registers itself once its creation step runs. Singleton is a plain object built by the
 * first I(). Each test opens its own Harness, because registrations belong to the engine context
 * and a new context starts without them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "framework/core/ManualSingletonMono.h"
#include "framework/core/Singleton.h"
#include "framework/core/SingletonMono.h"
#include "framework/core/SingletonUI.h"

namespace brume {
namespace {

using engine::SceneObject;
using engine::testkit::Harness;

// Counts its creation steps, so a test can tell that a Director made by the accessor has been
// woken and enabled exactly once by the time I() returns it.
class Director : public SingletonMono<Director> {
public:
    int awakeCalls = 0;
    int enableCalls = 0;

protected:
    void Awake() override { ++awakeCalls; }
    void OnEnable() override { ++enableCalls; }
};

class Clock : public ManualSingletonMono<Clock> {};

class Dice : public SingletonUI<Dice> {};

class Ledger : public Singleton<Ledger> {
public:
    Ledger() { ++constructed; }
    // Static because it has to count across instances: the object of one launch is replaced in the
    // next, and a member would start again with it.
    static inline int constructed = 0;
};

TEST(SingletonMonoTest, FirstReadCreatesANamedHolderWhoseCreationStepsRanAndLaterReadsReturnIt) {
    Harness h;
    ASSERT_EQ(h.runtime().FindObject("[@Director]"), nullptr);

    Director* first = Director::I();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "[@Director]");
    EXPECT_EQ(first->awakeCalls, 1);
    EXPECT_EQ(first->enableCalls, 1);
    EXPECT_EQ(Director::instance(), first);
    EXPECT_EQ(Director::I(), first);
    // The reads above must not have added a second Director to the scene.
    EXPECT_EQ(h.runtime().FindObjectsOfType<Director>().size(), 1u);
}

TEST(SingletonMonoTest, IsInstanceValidOnlyReportsWhatTheAccessorRegistered) {
    Harness h;
    Director* placed = SceneObject::Create("Placed")->AddComponent<Director>();
    // A Director sits in the scene, but only the accessor registers one.
    EXPECT_FALSE(Director::IsInstanceValid());
    // The scene is searched before anything is created, so the placed component is returned and
    // becomes the registered one.
    EXPECT_EQ(Director::I(), placed);
    EXPECT_TRUE(Director::IsInstanceValid());
}

TEST(SingletonMonoTest, AfterTheInstanceIsDestroyedTheNextReadFindsOrCreatesAnother) {
    Harness h;
    Director* first = Director::I();
    // The new instance may well reuse the old one's memory, so it is told apart by its serial.
    const std::uint64_t firstSerial = first->creationSerial();
    // Destroying the holder takes its Director along. The object goes in the destruction pass, so
    // the checks wait for the next frame.
    SceneObject::Destroy(&first->gameObject());
    h.Tick();  // the destruction pass
    EXPECT_FALSE(Director::IsInstanceValid());

    Director* second = Director::I();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->creationSerial(), firstSerial);
    EXPECT_EQ(second->gameObject().name(), "[@Director]");
    EXPECT_TRUE(Director::IsInstanceValid());
}

TEST(SingletonMonoTest, KeepsTheFirstActiveInstanceFoundAndNeverSeesInactiveOnes) {
    Harness h;
    // Created before A, so it would be the first one found if inactive objects were searched at
    // all.
    SceneObject* hidden = SceneObject::Create("Hidden");
    hidden->AddComponent<Director>();
    hidden->SetActive(false);
    Director* a = SceneObject::Create("A")->AddComponent<Director>();
    Director* b = SceneObject::Create("B")->AddComponent<Director>();

    EXPECT_EQ(Director::I(), a);
    // Duplicates are left alone; the registered one stays registered.
    EXPECT_FALSE(b->gameObject().isPendingDestroy());
    // B was not the registered instance, so its destruction must leave the registration of A
    // untouched.
    SceneObject::Destroy(&b->gameObject());
    h.Tick();
    EXPECT_EQ(Director::I(), a);
}

TEST(SingletonMonoTest, FindAnswersNullWithoutCreatingAndRegistersWhatItFinds) {
    Harness h;
    EXPECT_EQ(Director::Find(), nullptr);
    EXPECT_EQ(h.runtime().FindObject("[@Director]"), nullptr);
    EXPECT_FALSE(Director::IsInstanceValid());

    Director* placed = SceneObject::Create("Placed")->AddComponent<Director>();
    EXPECT_EQ(Director::Find(), placed);
    EXPECT_TRUE(Director::IsInstanceValid());
    SceneObject::Destroy(&placed->gameObject());
    h.Tick();
    // I() would create a replacement at this point; Find answers null, and the count below
    // confirms that it left the scene empty.
    EXPECT_EQ(Director::Find(), nullptr);
    EXPECT_EQ(h.runtime().FindObjectsOfType<Director>().size(), 0u);
}

TEST(SingletonMonoTest, ANewEngineContextStartsWithoutTheInstance) {
    {
        Harness h;
        // Registers a Director in a harness that ends with this block. The next harness opens
        // afterwards, so a registration left in static storage would show up there.
        Director::I();
        EXPECT_TRUE(Director::IsInstanceValid());
    }
    Harness h;
    EXPECT_FALSE(Director::IsInstanceValid());
}

TEST(SingletonUITest, FollowsTheSceneSingletonRules) {
    Harness h;
    EXPECT_FALSE(Dice::IsInstanceValid());
    Dice* dice = Dice::I();
    EXPECT_EQ(dice->gameObject().name(), "[@Dice]");
    EXPECT_TRUE(Dice::IsInstanceValid());
    EXPECT_EQ(Dice::instance(), dice);
    // A separate registration from other scene singletons.
    EXPECT_FALSE(Director::IsInstanceValid());
}

TEST(ManualSingletonMonoTest, TheFirstCreatedRegistersAndStaysUntilItIsDestroyed) {
    Harness h;
    EXPECT_EQ(Clock::I(), nullptr);
    // A registers as it is added. B and C then find the place taken and stay in the scene
    // unregistered.
    Clock* a = SceneObject::Create("A")->AddComponent<Clock>();
    Clock* b = SceneObject::Create("B")->AddComponent<Clock>();
    Clock* c = SceneObject::Create("C")->AddComponent<Clock>();
    EXPECT_EQ(Clock::I(), a);
    EXPECT_EQ(Clock::instance(), a);

    SceneObject::Destroy(&b->gameObject());
    h.Tick();
    EXPECT_EQ(Clock::I(), a);

    // When the registered one goes, no successor is promoted, so I() is null although C still
    // exists.
    SceneObject::Destroy(&a->gameObject());
    h.Tick();
    EXPECT_EQ(Clock::I(), nullptr);
    EXPECT_FALSE(Clock::IsInstanceValid());
    // The other one exists but never registered.
    EXPECT_EQ(h.runtime().FindObjectOfType<Clock>(), c);
}

TEST(ManualSingletonMonoTest, AnInactiveComponentRegistersOnlyWhenItsCreationStepRuns) {
    Harness h;
    SceneObject* later = SceneObject::Create("Later");
    // Switched off before the component is added, which holds back the creation step, and the
    // registration with it, until the object is activated.
    later->SetActive(false);
    Clock* clock = later->AddComponent<Clock>();
    EXPECT_EQ(Clock::I(), nullptr);
    later->SetActive(true);
    EXPECT_EQ(Clock::I(), clock);
}

TEST(SingletonTest, CreatedOnFirstUseKeptForTheRunAndMadeAnewByTheNextLaunch) {
    // The counter outlives every harness in the process, so it is set to zero here in case the
    // test is repeated.
    Ledger::constructed = 0;
    Ledger* first = nullptr;
    {
        Harness h;
        EXPECT_EQ(Ledger::constructed, 0);
        first = Ledger::I();
        EXPECT_EQ(Ledger::constructed, 1);
        EXPECT_EQ(Ledger::I(), first);
        EXPECT_EQ(Ledger::instance(), first);
        h.RunFrames(3);
        EXPECT_EQ(Ledger::I(), first);
        EXPECT_EQ(Ledger::constructed, 1);
    }
    Harness h;
    Ledger::I();
    // The count proves the new object. Comparing it with first would not, since freed memory may
    // be handed out again at the same address.
    EXPECT_EQ(Ledger::constructed, 2);
}

}  // namespace
}  // namespace brume
