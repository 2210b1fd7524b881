/*
 * Taps buttons through Ui::Tap and checks what they hear, in which frame and in what order. A tap
 * waits in a queue until the input phase of the next Tick, where the gates are checked, down and
 * up go to the object's handlers and onClick runs last. A tap that fails the gates is dropped with
 * a log line and leaves the queue. Invoke skips both queue and gates and runs the listeners at
 * once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Expect.h"
#include "engine/testkit/Harness.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

using testkit::EventRecorder;
using testkit::Recorded;

// Hears the pointer events on its object, as a press-and-hold widget would.
class PointerProbe : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    EventRecorder* events = nullptr;
    void OnPointerDown(const PointerEventData&) override { events->Record("down"); }
    void OnPointerUp(const PointerEventData&) override { events->Record("up"); }
};

// screen > panel > button (with its image); groups and flags are set per case.
struct TapWorld {
    SceneObject* screen = SceneObject::Create("screen");
    SceneObject* panel = SceneObject::Create("panel", screen);
    SceneObject* object = SceneObject::Create("ok", panel);
    Image* image = object->AddComponent<Image>();
    Button* button = object->AddComponent<Button>();
    PointerProbe* probe = object->AddComponent<PointerProbe>();
    EventRecorder events;

    TapWorld() {
        // The probe writes through this address, so a TapWorld must not be copied or moved after
        // it is built.
        probe->events = &events;
        button->onClick.AddListener(events.Handler<>("click"));
    }
};

struct GateCase {
    // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
    // digits and underscores, as the test library requires.
    const char* name;
    std::function<void(TapWorld&)> arrange;
    bool delivered;
};

// Adds nothing but the parameter; the harness and the world are made in the test body, so each
// case gets its own.
class TapGateTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(TapGateTest, TapReachesTheButtonOnlyWhereATouchWould) {
    testkit::Harness h;
    TapWorld w;
    Ui::Tap(*w.button);
    GetParam().arrange(w);  // the gate is taken at delivery, not when the tap is queued
    h.Tick();
    if (GetParam().delivered) {
        EXPECT_TRUE(Recorded(w.events, {"down()", "up()", "click()"}));
    } else {
        // The recorder belongs to TapWorld and not to the scene object, so it can be read even in
        // the case that destroys the object. The log line must name that object all the same.
        EXPECT_TRUE(Recorded(w.events, {}));
        EXPECT_TRUE(testkit::Logged(LogLevel::Info, "Tap on ok dropped"));
    }
    // Zero in both outcomes: a dropped tap is not kept for a later frame in which the gates might
    // open.
    EXPECT_EQ(Ui::queuedTaps(), 0u);
}

// The cases start from a world that takes the tap, as Plain shows. Groups are put on the object,
// its parent and the root, so the gate has to look at the whole chain above the button.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapGateTest,
    ::testing::Values(
        GateCase{"Plain", [](TapWorld&) {}, true},
        GateCase{"OwnObjectInactive", [](TapWorld& w) { w.object->SetActive(false); }, false},
        GateCase{"AncestorInactive", [](TapWorld& w) { w.screen->SetActive(false); }, false},
        GateCase{"ButtonDisabled", [](TapWorld& w) { w.button->SetEnabled(false); }, false},
        GateCase{"ButtonNotInteractable", [](TapWorld& w) { w.button->SetInteractable(false); }, false},
        GateCase{"AncestorGroupNotInteractable",
                 [](TapWorld& w) { w.screen->AddComponent<CanvasGroup>()->SetInteractable(false); }, false},
        GateCase{"AncestorGroupLetsRaycastsThrough",
                 [](TapWorld& w) { w.panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, false},
        GateCase{"OwnGroupNotInteractable",
                 [](TapWorld& w) { w.object->AddComponent<CanvasGroup>()->SetInteractable(false); }, false},
        GateCase{"DisabledGroupGatesNothing",
                 [](TapWorld& w) {
                     auto* group = w.screen->AddComponent<CanvasGroup>();
                     group->SetInteractable(false);
                     // With the group left enabled this would be dropped, as in
                     // AncestorGroupNotInteractable.
                     group->SetEnabled(false);
                 },
                 true},
        GateCase{"TransparentGroupStillTakesTouches",
                 [](TapWorld& w) { w.screen->AddComponent<CanvasGroup>()->SetAlpha(0.0f); }, true},
        GateCase{"RaycastTargetOff", [](TapWorld& w) { w.image->SetRaycastTarget(false); }, false},
        GateCase{"TargetImageDisabled", [](TapWorld& w) { w.image->SetEnabled(false); }, false},
        GateCase{"TargetElsewhereWithRaycastOff",
                 [](TapWorld& w) {
                     auto* other = SceneObject::Create("frame", w.object)->AddComponent<Image>();
                     // The button's own image still takes raycasts, so the drop shows that the
                     // gate asks the target graphic and not the image beside the button.
                     other->SetRaycastTarget(false);
                     w.button->SetTargetGraphic(other);
                 },
                 false},
        GateCase{"DestroyedBeforeDelivery", [](TapWorld& w) { SceneObject::Destroy(w.object); }, false}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

// Records its start step, to place the tap inside the frame.
class StartProbe : public Behaviour {
public:
    // Start uses this without a null check, so it has to be set before the first Tick.
    EventRecorder* events = nullptr;

protected:
    void Start() override { events->Record("start", Time::frameCount()); }
};

TEST(TapTest, TapIsDeliveredInTheInputPhaseOfTheNextFrameInQueueOrder) {
    testkit::Harness h;
    TapWorld first;
    TapWorld second;
    EventRecorder events;
    // Both buttons and the start probe write to one recorder below, so that their order can be
    // compared.
    first.button->onClick.RemoveAllListeners();
    second.button->onClick.RemoveAllListeners();
    first.button->onClick.AddListener([&] {
        events.Record("first", Time::frameCount());
        Ui::Tap(*second.button);  // queued while taps are delivered: waits for the next frame
    });
    second.button->onClick.AddListener([&] { events.Record("second", Time::frameCount()); });
    auto* probe = SceneObject::Create("late")->AddComponent<StartProbe>();
    probe->events = &events;

    Ui::Tap(*first.button);
    EXPECT_TRUE(Recorded(events, {}));  // nothing runs inside the call
    h.Tick();
    EXPECT_TRUE(Recorded(events, {"first(1)", "start(1)"}));  // input phase, then start steps
    h.Tick();
    // Had the tap queued by the listener been taken in the same pass, second(1) would stand before
    // start(1).
    EXPECT_TRUE(Recorded(events, {"first(1)", "start(1)", "second(2)"}));
}

TEST(TapTest, ClickIsSkippedWhenPointerDownDisablesTheButton) {
    testkit::Harness h;
    TapWorld w;
    w.events.Clear();
    class Disabler : public Component, public PointerDownHandler {
    public:
        void OnPointerDown(const PointerEventData&) override {
            // Runs after the gates have let the tap in. Up is still sent, so a widget that saw the
            // down is not left held, but the click needs the button to be interactable at that
            // moment.
            GetComponent<Button>()->SetInteractable(false);
        }
    };
    w.object->AddComponent<Disabler>();
    Ui::Tap(*w.button);
    h.Tick();
    EXPECT_TRUE(Recorded(w.events, {"down()", "up()"}));
}

TEST(TapTest, InvokeRunsListenersUngatedAndListenersComeOffByTokenOrKey) {
    testkit::Harness h;
    TapWorld w;
    w.button->SetInteractable(false);
    w.object->SetActive(false);
    // Only its address serves as the key; the value plays no part.
    const int owner = 0;
    const SubscriptionToken token = w.button->onClick.AddListener(w.events.Handler<>("token"));
    w.button->onClick.AddListener(&owner, w.events.Handler<>("keyed"));
    w.button->onClick.AddListener(&owner, w.events.Handler<>("keyed again"));  // same key: ignored

    // Either of the two settings above would drop a tap. Listeners run in the order they were
    // added, so the one from the TapWorld constructor comes first.
    w.button->Invoke();
    EXPECT_TRUE(Recorded(w.events, {"click()", "token()", "keyed()"}));

    w.events.Clear();
    w.button->onClick.RemoveListener(token);
    w.button->onClick.RemoveListener(&owner);
    // Token and key have each taken off their own listener, and the one from the constructor
    // stays.
    w.button->Invoke();
    EXPECT_TRUE(Recorded(w.events, {"click()"}));
}

}  // namespace
}  // namespace engine
