/*
 * Runs tweens on UI components in a simulated frame loop and reads the driven values back at
 * chosen frames. Each test makes a harness, then objects and tweens, and time moves only through
 * RunFrames. The expected numbers fit frames of 1/60 s in which the first adds no time, so 31
 * frames stand for 0.5 s and 61 for 1 s.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

struct KindCase {
    const char* name;
    // Makes the component on `o`, starts a linear 0.5 s tween towards 0.2 and returns a reader.
    std::function<std::function<float()>(SceneObject& o)> start;
    // Value before the tween writes anything; the expected midpoint is worked out from it.
    float from;
};

TEST(UiTweensTest, EachKindDrivesItsOwnValue) {
    const KindCase cases[] = {
        {"canvas group alpha",
         [](SceneObject& o) {
             auto* g = o.AddComponent<CanvasGroup>();
             TweenFade(*g, 0.2f, 0.5f).SetEase(Ease::Linear);
             return std::function<float()>([g] { return g->alpha(); });
         },
         1.0f},
        {"image alpha",
         [](SceneObject& o) {
             auto* i = o.AddComponent<Image>();
             TweenFade(*i, 0.2f, 0.5f).SetEase(Ease::Linear);
             return std::function<float()>([i] { return i->alpha(); });
         },
         1.0f},
        {"label alpha",
         [](SceneObject& o) {
             auto* l = o.AddComponent<Label>();
             TweenFade(*l, 0.2f, 0.5f).SetEase(Ease::Linear);
             return std::function<float()>([l] { return l->alpha(); });
         },
         1.0f},
        {"image fill",
         [](SceneObject& o) {
             auto* i = o.AddComponent<Image>();
             i->SetFillAmount(0);
             TweenFillAmount(*i, 0.2f, 0.5f).SetEase(Ease::Linear);
             return std::function<float()>([i] { return i->fillAmount(); });
         },
         0.0f},
        {"vertical scroll",
         [](SceneObject& o) {
             // Nothing sets the position first, so this case relies on a new ScrollRect starting
             // at 1 vertically, and the next one on 0 horizontally. The midpoints 0.6 and 0.1 tell
             // the axes apart.
             auto* s = o.AddComponent<ScrollRect>();
             TweenVerticalNormalizedPosition(*s, 0.2f, 0.5f).SetEase(Ease::Linear);
             return std::function<float()>([s] { return s->verticalNormalizedPosition(); });
         },
         1.0f},
        {"horizontal scroll",
         [](SceneObject& o) {
             auto* s = o.AddComponent<ScrollRect>();
             TweenHorizontalNormalizedPosition(*s, 0.2f, 0.5f).SetEase(Ease::Linear);
             return std::function<float()>([s] { return s->horizontalNormalizedPosition(); });
         },
         0.0f},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::Harness h;
        SceneObject* o = SceneObject::Create("widget");
        const auto read = c.start(*o);
        // Sixteen frames give 15 steps, 0.25 s of 0.5 s, so a start of 1 reads (1 + 0.2) / 2 =
        // 0.6.
        h.RunFrames(16);
        EXPECT_NEAR(read(), (c.from + 0.2f) / 2, 1e-5);
        h.RunFrames(15);
        EXPECT_NEAR(read(), 0.2f, 1e-6);
    }
}

TEST(UiTweensTest, AFadeKeepsTheColourAndAKillOfOneComponentSparesItsNeighbour) {
    testkit::Harness h;
    SceneObject* o = SceneObject::Create("widget");
    auto* image = o->AddComponent<Image>();
    auto* group = o->AddComponent<CanvasGroup>();
    image->SetColor({0.1f, 0.2f, 0.3f, 1});
    TweenFade(*image, 0, 1.0f);
    TweenFade(*group, 0, 1.0f);
    h.RunFrames(10);
    image->SetColor({0.9f, 0.8f, 0.7f, image->alpha()});  // a direct write: the fade goes on over it
    // Both components sit on one object, so the kill has to match the component, not the object;
    // the 1 counts the group's fade alone.
    EXPECT_EQ(KillTweens(*group), 1);
    EXPECT_TRUE(IsTweening(*image));
    // Seventy frames in all outlast the 1 s fade of the image, while the group keeps the alpha it
    // had when its tween was killed.
    h.RunFrames(60);
    EXPECT_EQ(image->color(), (Color{0.9f, 0.8f, 0.7f, 0}));
    EXPECT_GT(group->alpha(), 0.0f);
}

TEST(UiTweensTest, CountersShowWholeNumbersWithOrWithoutGrouping) {
    testkit::Harness h;
    auto* grouped = SceneObject::Create("gold")->AddComponent<Label>();
    auto* plain = SceneObject::Create("timer")->AddComponent<Label>();
    grouped->SetText("old");
    TweenCounter(*grouped, 998, 1002000, 1.0f, CounterFormat::GroupedThousands)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    TweenCounter(*plain, 0, 5, 1.0f, CounterFormat::Plain).SetEase(Ease::Linear);
    h.RunFrames(31);
    EXPECT_EQ(plain->text(), "2");      // 2.5 shows as the even neighbour
    EXPECT_EQ(grouped->text(), "998");  // the start is `from`, shown once the delay is over
    // The delayed counter is now 0.5 s into its run: (998 + 1002000) / 2 = 501499.
    h.RunFrames(30);
    EXPECT_EQ(plain->text(), "5");
    EXPECT_EQ(grouped->text(), "501,499");
    h.RunFrames(30);
    EXPECT_EQ(grouped->text(), "1,002,000");
}

}  // namespace
}  // namespace engine
