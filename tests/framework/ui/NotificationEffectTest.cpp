#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/tween/TweenManager.h"
#include "framework/ui/NotificationEffect.h"

namespace brume {
namespace {

class NotificationEffectTest : public ::testing::Test {
protected:
    void RunSeconds(double seconds) { h.RunFrames(static_cast<int>(std::lround(seconds * 60.0))); }
    float scale() const { return badge->transform().localScale().x; }

    engine::testkit::Harness h;
    engine::SceneObject* badge = engine::SceneObject::Create("badge");
    NotificationEffect* effect = nullptr;
};

TEST_F(NotificationEffectTest, PulsesUpAndBackWithAPeriodOfTwiceScaleTime) {
    badge->transform().SetLocalScale({3, 3, 3});
    effect = badge->AddComponent<NotificationEffect>();
    EXPECT_FLOAT_EQ(scale(), 1.0f);  // shown at ScaleFrom at once
    h.Tick();                        // the pulse's first pass
    RunSeconds(0.8);
    EXPECT_NEAR(scale(), 1.2f, 1e-5f);
    RunSeconds(0.8);
    EXPECT_NEAR(scale(), 1.0f, 1e-5f);
    RunSeconds(0.8);
    EXPECT_NEAR(scale(), 1.2f, 1e-5f);  // and on, endlessly
    EXPECT_TRUE(effect->effect().isActive());
}

TEST_F(NotificationEffectTest, ShownAgainAfterBeingHiddenMidPulseStartsFromScaleFrom) {
    effect = badge->AddComponent<NotificationEffect>();
    effect->ScaleFrom = {2, 2, 2};
    effect->ScaleTo = {4, 4, 4};
    effect->ScaleTime = 1.0f;
    badge->SetActive(false);
    badge->SetActive(true);  // the designer's values take effect from this show
    h.Tick();
    RunSeconds(0.5);
    const float midway = scale();
    EXPECT_GT(midway, 2.5f);

    badge->SetActive(false);
    EXPECT_FALSE(engine::IsTweening(*badge));  // hiding stops the pulse
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(scale(), midway);

    badge->SetActive(true);
    EXPECT_FLOAT_EQ(scale(), 2.0f);
    h.Tick();
    RunSeconds(1.0);
    EXPECT_NEAR(scale(), 4.0f, 1e-5f);  // a whole step from ScaleFrom, not the old pulse's rest
    RunSeconds(1.0);
    EXPECT_NEAR(scale(), 2.0f, 1e-5f);
}

}  // namespace
}  // namespace brume
