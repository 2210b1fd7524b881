#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "framework/ui/HoldToTriggerButton.h"

namespace brume {
namespace {

using engine::PointerEvents;

// A plus button that notes the frame of every click.
struct RepeatWorld {
    engine::testkit::Harness h;
    engine::SceneObject* object = engine::SceneObject::Create("plus");
    engine::Image* image = object->AddComponent<engine::Image>();
    engine::Button* button = object->AddComponent<engine::Button>();
    HoldToTriggerButton* repeat = object->AddComponent<HoldToTriggerButton>();
    std::vector<std::int64_t> clicks;

    RepeatWorld() {
        button->onClick.AddListener([this] { clicks.push_back(engine::Time::frameCount()); });
    }
    // Presses in the next frame and holds for `frames` frames, that one included.
    void Hold(int frames) {
        PointerEvents::Press(*button);
        h.RunFrames(frames);
    }
};

TEST(HoldToTriggerButtonTest, HoldingOneSecondAddsSixClicksAtRateTimeStepsBeforeTheReleaseClick) {
    RepeatWorld w;
    w.Hold(60);
    ASSERT_EQ(w.clicks.size(), 6u);
    // 0.15 s is 9 frames of 1/60 s: the first comes on the 9th frame held, then one every 9th.
    const std::int64_t pressFrame = w.clicks[0] - 8;
    for (size_t i = 0; i < w.clicks.size(); ++i) {
        EXPECT_EQ(w.clicks[i], pressFrame + 8 + 9 * static_cast<std::int64_t>(i)) << i;
    }
    PointerEvents::Release();
    w.h.Tick();
    EXPECT_EQ(w.clicks.size(), 7u);  // the button's own click
    w.h.RunFrames(30);
    EXPECT_EQ(w.clicks.size(), 7u);
}

TEST(HoldToTriggerButtonTest, StopsAtOnceWhenTheButtonTurnsNonInteractable) {
    RepeatWorld w;
    w.Hold(20);
    ASSERT_EQ(w.clicks.size(), 2u);
    w.button->SetInteractable(false);
    const float held = w.repeat->holdingTime();
    w.h.RunFrames(60);
    EXPECT_EQ(w.clicks.size(), 2u);
    EXPECT_FLOAT_EQ(w.repeat->holdingTime(), held);  // the time held stands still
    PointerEvents::Release();
    w.h.Tick();
    EXPECT_EQ(w.clicks.size(), 2u);  // and the release does not click a greyed-out button
}

TEST(HoldToTriggerButtonTest, CountsGameTime) {
    RepeatWorld w;
    engine::Time::SetTimeScale(0.0);
    w.Hold(120);
    EXPECT_TRUE(w.clicks.empty());
    EXPECT_TRUE(w.repeat->onHold());
}

TEST(HoldToTriggerButtonTest, HidingTheButtonEndsTheHold) {
    RepeatWorld w;
    w.Hold(5);
    w.object->SetActive(false);  // a hidden button never hears the finger come up
    w.h.RunFrames(5);
    w.object->SetActive(true);
    w.h.RunFrames(60);
    EXPECT_TRUE(w.clicks.empty());
}

}  // namespace
}  // namespace brume
