/*
 * Checks the callable wrapper that holds tween callbacks, using a shared_ptr's use count to see
 * whether captures are kept, moved or released.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/TweenCallback.h"

namespace engine {
namespace {

// Small and large captures alike run, move, and release what they hold exactly once.
TEST(TweenCallbackTest, InlineAndHeapCallbacksRunMoveAndReleaseTheirCaptures) {
    auto counter = std::make_shared<int>(0);
    // The array alone fills kCapacity, so the lambda that also holds the shared_ptr exceeds it.
    // Its zeros keep the increment at 1.
    std::array<char, TweenCallback::kCapacity> padding{};
    TweenCallback small([counter] { ++*counter; });
    TweenCallback large([counter, padding] { *counter += 1 + padding[0]; });
    for (TweenCallback* callback : {&small, &large}) {
        TweenCallback moved = std::move(*callback);
        EXPECT_FALSE(*callback);
        ASSERT_TRUE(moved);
        moved();
        *callback = std::move(moved);
    }
    EXPECT_EQ(*counter, 2);
    // The local pointer and one capture in each callback; a copy left behind by the moves would
    // raise the count.
    EXPECT_EQ(counter.use_count(), 3);
    small = nullptr;
    large = TweenCallback([] {});
    EXPECT_EQ(counter.use_count(), 1);
}

TEST(TweenCallbackTest, AnEmptyFunctionMakesAnEmptyCallback) {
    // Wrapping a null callable must not yield a callback that tests true, since callers would then
    // invoke nothing.
    EXPECT_FALSE(TweenCallback(std::function<void()>()));
    EXPECT_FALSE(TweenCallback(static_cast<void (*)()>(nullptr)));
    EXPECT_TRUE(TweenCallback(std::function<void()>([] {})));
}

}  // namespace
}  // namespace engine
