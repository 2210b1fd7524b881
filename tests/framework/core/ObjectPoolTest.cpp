/*
 * Checks the pool that hands out copies of a template's component and takes them back for reuse.
 * The fixture loads a small template and passes its component as the key for finding or making the
 * pool. A request activates a waiting copy or makes a new one, and a return deactivates the copy
 * and puts it back in the waiting list. Pools are also entered in a static map by name, so the
 * tests look at that map as well as at the links between template, pool and copy. Destroyed
 * objects are inspected after a tick, when the destruction has taken effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/Log.h"
#include "engine/res/RegisterComponent.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/testkit/TempFolder.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/PooledObject.h"
#include "framework/core/RegisterCoreTypes.h"

namespace brume {
namespace {

using engine::SceneObject;
using engine::Template;

class Spark : public PooledObject {
public:
    // Tells copies apart by origin: 3 comes from Skills/Spark and 9 from Other/Spark.
    int power = 0;
    ENGINE_REFLECT_DERIVED(PooledObject, power)
};

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest() {
        // The component types are registered before the load below, because the template text
        // refers to them by name.
        RegisterCoreTypes();
        engine::RegisterComponent<Spark, PooledObject>("Spark");
        // The root is an empty folder, so no file on disk can be picked up in place of the two
        // texts.
        resources.SetRoot(emptyRoot.path());
        resources.AddText("Skills/Spark", R"({"type": "Template", "components": {"Spark": {"power": 3}}})");
        resources.AddText("Other/Spark", R"({"type": "Template", "components": {"Spark": {"power": 9}}})");
        sparkTemplate = engine::Resources::Load<Template>("Skills/Spark");
        spark = sparkTemplate->root()->GetComponent<Spark>();
    }

    // Looks the pool up on each call and makes one if there is none, so even a test's plain check
    // can create a pool.
    ObjectPool* pool() { return ObjectPool::GetPool(spark); }
    int available() { return static_cast<int>(pool()->availableObjects.size()); }

    // Members are destroyed in reverse order, so the folder outlives the harness whose resources
    // point at it.
    engine::testkit::TempFolder emptyRoot;
    engine::testkit::Harness h;
    engine::Resources& resources = h.runtime().Module<engine::Resources>();
    // Holds the template that the raw pointer spark points into.
    std::shared_ptr<Template> sparkTemplate;
    Spark* spark = nullptr;
};

TEST_F(ObjectPoolTest, APoolIsAnObjectOfItsOwnNamedAfterTheTemplateAndLinkedToIt) {
    ObjectPool* made = pool();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "Spark Pool");
    EXPECT_EQ(made->pooledTemplate.get(), spark);
    EXPECT_EQ(spark->Pool(), made);
    EXPECT_EQ(pool(), made);
    EXPECT_EQ(ObjectPool::sPoolObjs.at("Spark Pool").get(), made);
}

TEST_F(ObjectPoolTest, CachePoolFillsUpToTheCountOfWaitingCopiesOnly) {
    ObjectPool::CachePool(spark, 3);
    ASSERT_EQ(available(), 3);
    for (const auto& copy : pool()->availableObjects) {
        EXPECT_FALSE(copy->gameObject().activeSelf());
        EXPECT_EQ(copy->gameObject().parent(), &pool()->gameObject());
        EXPECT_EQ(copy->Pool(), pool());
        EXPECT_EQ(static_cast<const Spark*>(copy.get())->power, 3);
    }
    const std::size_t objects = h.runtime().objectCount();
    // The count is a target and not an amount to add: three copies already wait, so nothing is
    // made.
    ObjectPool::CachePool(spark, 3);
    EXPECT_EQ(h.runtime().objectCount(), objects);

    // Taking one leaves two waiting. Filling up to 3 then makes exactly one more, since the copy
    // in use does not count.
    pool()->GetObject();
    ObjectPool::CachePool(spark, 3);
    EXPECT_EQ(available(), 3);
    EXPECT_EQ(h.runtime().objectCount(), objects + 1);
}

TEST_F(ObjectPoolTest, HandsOutTheMostRecentlyReturnedCopyFirst) {
    ObjectPool::CachePool(spark, 2);
    PooledObject* a = pool()->GetObject();
    PooledObject* b = pool()->GetObject();
    ASSERT_NE(a, b);
    EXPECT_TRUE(a->gameObject().activeSelf());
    // The waiting list works last in, first out: after a and then b return, b is handed out first
    // and a second.
    a->ReturnToPool();
    b->ReturnToPool();
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_EQ(pool()->GetObject(), b);
    EXPECT_EQ(pool()->GetObject(), a);
}

TEST_F(ObjectPoolTest, AnEmptyPoolMakesACopyEachTimeWhichJoinsOnlyWhenReturned) {
    PooledObject* first = pool()->GetObject();
    PooledObject* second = pool()->GetObject();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first, second);
    // Copies in use are not in the waiting list, although they already know their pool and hang
    // below its object.
    EXPECT_EQ(available(), 0);
    EXPECT_EQ(first->Pool(), pool());
    EXPECT_EQ(first->gameObject().parent(), &pool()->gameObject());
    first->ReturnToPool();
    EXPECT_EQ(available(), 1);
    EXPECT_EQ(pool()->GetObject(), first);
}

TEST_F(ObjectPoolTest, ASecondReturnIsIgnoredSoTwoSpawnsNeverShareACopy) {
    PooledObject* copy = pool()->GetObject();
    copy->ReturnToPool();
    // If this were accepted, the list would hold the copy twice and the next two requests would
    // share it.
    copy->ReturnToPool();
    EXPECT_EQ(available(), 1);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "returned twice"));
    PooledObject* one = pool()->GetObject();
    PooledObject* other = pool()->GetObject();
    EXPECT_NE(one, other);
}

TEST_F(ObjectPoolTest, ACopyWhosePoolIsGoneIsDestroyedOnReturn) {
    PooledObject* copy = pool()->GetObject();
    copy->gameObject().SetParent(nullptr);  // out of the pool's tree, as callers place copies
    SceneObject::Destroy(&pool()->gameObject());
    h.Tick();
    // The reference reads null once its object is destroyed, so the outcome can be checked without
    // touching the dangling pointer.
    engine::Ref<PooledObject> handle(copy);
    copy->ReturnToPool();
    h.Tick();
    EXPECT_EQ(handle.get(), nullptr);
    // The next request makes a new pool rather than answering the dead one.
    ASSERT_NE(pool(), nullptr);
    EXPECT_EQ(available(), 0);
}

TEST_F(ObjectPoolTest, CopiesDestroyedWhileWaitingAreNeverHandedOut) {
    ObjectPool::CachePool(spark, 2);
    // The last entry is the next to be handed out, so the request below meets the destroyed copy
    // first. After the tick doomed serves only as an address to compare.
    PooledObject* doomed = pool()->availableObjects.back().get();
    SceneObject::Destroy(&doomed->gameObject());
    h.Tick();
    PooledObject* taken = pool()->GetObject();
    ASSERT_NE(taken, nullptr);
    EXPECT_NE(taken, doomed);
    EXPECT_TRUE(taken->gameObject().activeSelf());
}

TEST_F(ObjectPoolTest, TemplatesOfOneNameShareTheFirstOnesPool) {
    Spark* other = engine::Resources::Load<Template>("Other/Spark")->root()->GetComponent<Spark>();
    // The order matters: this template asks first, so the pool called "Spark Pool" copies it. The
    // second template finds that pool by name and gets copies with power 3, not its own 9.
    ObjectPool* shared = ObjectPool::GetPool(spark);
    EXPECT_EQ(ObjectPool::GetPool(other), shared);
    EXPECT_EQ(static_cast<Spark*>(shared->GetObject())->power, 3);
}

TEST_F(ObjectPoolTest, RemovePoolDestroysItAndWhatWaitsInIt) {
    ObjectPool::CachePool(spark, 2);
    PooledObject* out = pool()->GetObject();
    // Taken out of the pool's tree, this copy survives the removal, while the other one still
    // waits inside and goes with it.
    out->gameObject().SetParent(nullptr);
    // Taken before the removal, because calling pool() afterwards would make a new pool.
    engine::Ref<SceneObject> holder(&pool()->gameObject());
    ObjectPool::RemovePool(spark);
    h.Tick();
    EXPECT_EQ(holder.get(), nullptr);
    EXPECT_TRUE(ObjectPool::sPoolObjs.empty());

    engine::Ref<PooledObject> handle(out);
    out->ReturnToPool();
    h.Tick();
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(ObjectPoolTest, UseCustomPoolReplacesTheRegisteredPool) {
    auto* custom = SceneObject::Create("Custom")->AddComponent<ObjectPool>();
    ObjectPool::UseCustomPool(spark, custom);
    EXPECT_EQ(ObjectPool::GetPool(spark), custom);
    EXPECT_EQ(custom->pooledTemplate.get(), spark);
    EXPECT_EQ(spark->Pool(), custom);
}

TEST_F(ObjectPoolTest, GetPooledInstanceTakesFromTheTemplatesOwnPool) {
    Spark* copy = spark->GetPooledInstance<Spark>();
    ASSERT_NE(copy, nullptr);
    // The template remembers the pool it took from, and that is the same pool the lookup by
    // template gives.
    EXPECT_EQ(spark->poolInstanceForTemplate.get(), pool());
    EXPECT_EQ(copy->Pool(), pool());
    copy->ReturnToPool();
    EXPECT_EQ(spark->GetPooledInstance<Spark>(), copy);
}

TEST(ObjectPoolLaunchTest, ANewLaunchKnowsNoPools) {
    {
        engine::testkit::Harness h;
        SceneObject* holder = SceneObject::Create("Spark");
        ObjectPool::GetPool(holder->AddComponent<PooledObject>());
        // Shows that the map had an entry when this launch ended, so the empty map below is due to
        // the new launch.
        EXPECT_EQ(ObjectPool::sPoolObjs.size(), 1u);
    }
    engine::testkit::Harness h;
    EXPECT_TRUE(ObjectPool::sPoolObjs.empty());
}

}  // namespace
}  // namespace brume
