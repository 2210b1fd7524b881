/*
 * Checks that key changes and focus notices reach Input. Key presses and releases are queued on
 * the Keyboard and become visible at the next Runtime tick, whereas a focus notice shows at once,
 * without a tick.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

TEST(KeyboardTest, BackKeyIsDownInItsFirstFrameAndHeldUntilReleased) {
    Runtime rt;
    Keyboard& keys = Keyboard::Current();
    keys.PressKey(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    rt.Tick();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(static_cast<int>(KeyCode::Escape), 27);
    rt.Tick();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    keys.ReleaseKey(KeyCode::Escape);
    rt.Tick();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    // Press and release both happen before the tick, yet the tap must not cancel itself out: it
    // reads as down for one frame and is gone in the next.
    keys.TapKey(KeyCode::Escape);
    rt.Tick();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    rt.Tick();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
}

TEST(KeyboardTest, FocusFollowsTheApplicationNotices) {
    Runtime rt;
    EXPECT_TRUE(Input::hasFocus());
    rt.SendApplicationFocus(false);
    EXPECT_FALSE(Input::hasFocus());
    rt.SendApplicationFocus(true);
    EXPECT_TRUE(Input::hasFocus());
}

}  // namespace
}  // namespace engine
