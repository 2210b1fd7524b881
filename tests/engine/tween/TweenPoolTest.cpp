#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPool.h"

namespace engine {
namespace {

TEST(TweenPoolTest, BlocksOfOneSizeAreReusedAndOthersKeepTheirOwn) {
    TweenPool pool;
    void* a = pool.Allocate(40);
    pool.Deallocate(a, 40);
    EXPECT_EQ(pool.freeCount(), 1u);
    void* b = pool.Allocate(100);  // another size never takes it
    EXPECT_NE(b, a);
    EXPECT_EQ(pool.Allocate(40), a);
    EXPECT_EQ(pool.freeCount(), 0u);
    pool.Deallocate(a, 40);
    pool.Deallocate(b, 100);
    EXPECT_EQ(pool.freeCount(), 2u);  // and the pool frees them when it goes
}

TEST(TweenPoolTest, AnEndedTweensMemoryServesTheNextOneOnlyOnceItsLastHandleHasGone) {
    testkit::Harness h;
    Transform& transform = SceneObject::Create("object")->transform();
    auto first = std::make_unique<TweenHandle>(TweenScale(transform, 2.0f, 0.0f));
    const Tween* firstTween = first->get();
    h.Tick();
    ASSERT_FALSE(first->isActive());
    TweenHandle second = TweenScale(transform, 3.0f, 0.0f);  // the first's memory is still held
    EXPECT_NE(second.get(), firstTween);
    first.reset();
    h.Tick();  // the second ends; its memory goes back when its handle is replaced
    second = TweenScale(transform, 4.0f, 0.0f);
    EXPECT_EQ(second.get(), firstTween);
    h.Tick();
    EXPECT_EQ(transform.localScale(), Vector3(4, 4, 4));
}

TEST(TweenPoolTest, AHandleMayOutliveItsContext) {
    TweenHandle kept;
    {
        testkit::Harness h;
        kept = TweenScale(SceneObject::Create("object")->transform(), 2.0f, 1.0f);
        h.Tick();
        ASSERT_TRUE(kept.isActive());
    }
    EXPECT_FALSE(kept.isActive());  // the tween went with its context; its memory goes with the handle
}

}  // namespace
}  // namespace engine
