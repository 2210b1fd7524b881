/*
 * Drives HoldToScaleButton with simulated pointer events and compares the object's local x scale
 * with a base of 0.5 and a held size of 0.8. GrowWorld builds the scene, then each test presses
 * the button and may move off and on, release or disable it. Pointer events take effect on the
 * scale by the next harness tick, so the tests tick before reading it, except where the change
 * must be immediate.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "framework/ui/HoldToScaleButton.h"

namespace brume {
namespace {

using engine::PointerEvents;
using engine::Vector3;

// A button at half size that grows to 0.8 while held.
struct GrowWorld {
    // Members initialize in declaration order, so the harness exists before the object is created,
    // and the object before components are added to it. Keep this order when adding members.
    engine::testkit::Harness h;
    engine::SceneObject* object = [] {
        engine::SceneObject* o = engine::SceneObject::Create("buy");
        o->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        return o;
    }();
    engine::Image* image = object->AddComponent<engine::Image>();
    engine::Button* button = object->AddComponent<engine::Button>();
    HoldToScaleButton* grow = [this] {
        auto* g = object->AddComponent<HoldToScaleButton>();
        g->ScaleValue = {0.8f, 0.8f, 0.8f};
        return g;
    }();

    float scale() const { return object->transform().localScale().x; }
};

TEST(HoldToScaleButtonTest, ScaleFollowsTheFingerOnAndOffTheButton) {
    struct Step {
        std::function<void()> act;
        float scale;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;  // one frame each, after the press
    };
    const Case cases[] = {
        {"press grows to the absolute scale, release restores",
         {{nullptr, 0.8f}, {[] { PointerEvents::Release(); }, 0.5f}}},
        {"off shrinks, on grows again",
         {{nullptr, 0.8f},
          {[] { PointerEvents::Exit(); }, 0.5f},
          {[] { PointerEvents::Enter(); }, 0.8f},
          {[] { PointerEvents::Release(); }, 0.5f}}},
        {"released while off stays at the base scale",
         {{nullptr, 0.8f},
          {[] { PointerEvents::Exit(); }, 0.5f},
          {[] { PointerEvents::Release(); }, 0.5f},
          {[] { PointerEvents::Enter(); }, 0.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GrowWorld w;
        PointerEvents::Press(*w.button);
        for (const Step& step : c.steps) {
            // An empty function tests false, so a nullptr step sends no event and just runs the
            // frame after the press, taking the scale from 0.5 to 0.8.
            if (step.act) step.act();
            w.h.Tick();
            EXPECT_FLOAT_EQ(w.scale(), step.scale);
        }
    }
}

TEST(HoldToScaleButtonTest, NonInteractableButtonDoesNotGrow) {
    GrowWorld w;
    w.button->SetInteractable(false);
    PointerEvents::Press(*w.button);
    w.h.Tick();
    EXPECT_FLOAT_EQ(w.scale(), 0.5f);
    // Its own handler refuses too, whoever delivers the press.
    w.grow->OnPointerDown({});
    EXPECT_FALSE(w.grow->onHold());
    EXPECT_FLOAT_EQ(w.scale(), 0.5f);
}

TEST(HoldToScaleButtonTest, DisablingWhileHeldRestoresAndEndsTheHold) {
    GrowWorld w;
    PointerEvents::Press(*w.button);
    w.h.Tick();
    ASSERT_FLOAT_EQ(w.scale(), 0.8f);
    w.grow->SetEnabled(false);
    // Read without a tick: the restore has to happen during the disable call, not in a later
    // frame.
    EXPECT_FLOAT_EQ(w.scale(), 0.5f);
    w.grow->SetEnabled(true);
    PointerEvents::Exit();
    PointerEvents::Enter();  // the old finger no longer grows it
    w.h.Tick();
    EXPECT_FLOAT_EQ(w.scale(), 0.5f);
}

}  // namespace
}  // namespace brume
