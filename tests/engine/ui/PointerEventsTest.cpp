/*
 * Plays one simulated finger against buttons and a label and compares the recorded order of
 * events. Requests to PointerEvents are made between frames and their effects are checked after
 * the next frame has run. The finger is reached through static functions, so every world in a test
 * shares it, and a held press shuts out another. In a PressWorld the probe and the click listener
 * write to the same recorder, which gives one order across both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Expect.h"
#include "engine/testkit/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
namespace {

using testkit::EventRecorder;
using testkit::Recorded;

// Hears every pointer event on its object, with the position of down and click.
class PointerProbe : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerClickHandler {
public:
    // Borrowed and used without a null check, so it must be set before any event is delivered.
    EventRecorder* events = nullptr;
    std::function<void()> onUp;
    void OnPointerDown(const PointerEventData& d) override { events->Record("down", d.position.x); }
    void OnPointerUp(const PointerEventData&) override {
        events->Record("up");
        // Only one test sets this, and calling an empty std::function throws.
        if (onUp) onUp();
    }
    void OnPointerEnter(const PointerEventData&) override { events->Record("enter"); }
    void OnPointerExit(const PointerEventData&) override { events->Record("exit"); }
    void OnPointerClick(const PointerEventData& d) override { events->Record("pointerClick", d.position.x); }
};

// panel > button (with its image and a probe).
struct PressWorld {
    // Members are initialised in this order, so the panel exists before its child and the object
    // before its components.
    SceneObject* panel = SceneObject::Create("panel");
    SceneObject* object = SceneObject::Create("ok", panel);
    Image* image = object->AddComponent<Image>();
    Button* button = object->AddComponent<Button>();
    PointerProbe* probe = object->AddComponent<PointerProbe>();
    EventRecorder events;

    PressWorld() {
        // This x of 3 is the position that down and pointerClick report for a press on the button.
        object->transform().SetPosition({3, 1, 0});
        // The probe keeps this address, so a PressWorld must stay where it was built; the probe of
        // a copy would still write to the first one's recorder.
        probe->events = &events;
        button->onClick.AddListener(events.Handler<>("click"));
    }
};

TEST(PointerEventsTest, HeldPressIsDownUntilReleasedAndClicksOnlyOnRelease) {
    testkit::Harness h;
    PressWorld w;
    PointerEvents::Press(*w.button);
    EXPECT_TRUE(Recorded(w.events, {}));  // queued for the next frame's input phase
    // Ten frames, yet a single down: a held press is not repeated.
    h.RunFrames(10);
    EXPECT_TRUE(Recorded(w.events, {"down(3)"}));
    EXPECT_EQ(PointerEvents::pressed(), w.object);
    EXPECT_TRUE(PointerEvents::onPressed());

    PointerEvents::Release();
    h.Tick();
    // The handlers hear pointerClick before onClick runs, although the Button was added ahead of
    // the probe.
    EXPECT_TRUE(Recorded(w.events, {"down(3)", "up()", "pointerClick(3)", "click()"}));
    EXPECT_EQ(PointerEvents::pressed(), nullptr);
}

TEST(PointerEventsTest, SlidingOffAndBackOnWhileHeld) {
    struct Case {
        const char* name;
        std::vector<std::function<void()>> steps;  // one per frame after the press
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"off, then up: no click",
         {[] { PointerEvents::Exit(); }, [] { PointerEvents::Release(); }},
         {"down(3)", "exit()", "up()"}},
        {"off and on again, then up: click",
         {[] { PointerEvents::Exit(); }, [] { PointerEvents::Enter(); }, [] { PointerEvents::Release(); }},
         {"down(3)", "exit()", "enter()", "up()", "pointerClick(3)", "click()"}},
        {"a second exit while off is nothing",
         {[] { PointerEvents::Exit(); }, [] { PointerEvents::Exit(); }},
         {"down(3)", "exit()"}},
        {"enter while on is nothing", {[] { PointerEvents::Enter(); }}, {"down(3)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last two cases end with the finger still held. A new harness has to start with no
        // finger down, or the next Press would be refused.
        testkit::Harness h;
        PressWorld w;
        PointerEvents::Press(*w.button);
        h.Tick();
        for (const auto& step : c.steps) {
            step();
            h.Tick();
        }
        EXPECT_TRUE(Recorded(w.events, c.expected));
    }
}

TEST(PointerEventsTest, PressIsGatedLikeATap) {
    struct Case {
        const char* name;
        std::function<void(PressWorld&)> arrange;
    };
    const Case cases[] = {
        {"button not interactable", [](PressWorld& w) { w.button->SetInteractable(false); }},
        {"object inactive", [](PressWorld& w) { w.object->SetActive(false); }},
        {"group not interactable",
         [](PressWorld& w) { w.panel->AddComponent<CanvasGroup>()->SetInteractable(false); }},
        {"image takes no raycasts", [](PressWorld& w) { w.image->SetRaycastTarget(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::Harness h;
        PressWorld w;
        PointerEvents::Press(*w.button);
        c.arrange(w);  // the gate is taken at delivery
        h.Tick();
        // A dropped press holds nothing, so this release must stay silent too.
        PointerEvents::Release();
        h.Tick();
        EXPECT_TRUE(Recorded(w.events, {}));
        EXPECT_TRUE(testkit::Logged(LogLevel::Info, "Press on ok dropped"));
    }
}

TEST(PointerEventsTest, ReleaseReachesAPressedButtonThatTurnedNonInteractableButDoesNotClickIt) {
    testkit::Harness h;
    PressWorld w;
    PointerEvents::Press(*w.button);
    h.Tick();
    w.button->SetInteractable(false);
    PointerEvents::Exit();
    PointerEvents::Enter();
    // All three requests are delivered in one frame, in the order they were made. The finger is
    // back on the button by then, so only the lost interactability withholds the click.
    PointerEvents::Release();
    h.Tick();
    EXPECT_TRUE(Recorded(w.events, {"down(3)", "exit()", "enter()", "up()"}));
}

TEST(PointerEventsTest, UpHandlerThatHidesTheButtonPreventsTheClick) {
    testkit::Harness h;
    PressWorld w;
    // The click is decided after the up handlers have run; a check made before them would still
    // find the object active and click it.
    w.probe->onUp = [&] { w.object->SetActive(false); };
    PointerEvents::Press(*w.button);
    h.Tick();
    PointerEvents::Release();
    h.Tick();
    EXPECT_TRUE(Recorded(w.events, {"down(3)", "up()"}));
}

TEST(PointerEventsTest, OneFingerOnly) {
    testkit::Harness h;
    PressWorld first;
    PressWorld second;
    PointerEvents::Press(*first.button);
    // Both presses wait for the same frame, and the first one made takes the finger. The log line
    // names the holder, though both objects are called ok.
    PointerEvents::Press(*second.button);
    h.Tick();
    EXPECT_TRUE(Recorded(first.events, {"down(3)"}));
    EXPECT_TRUE(Recorded(second.events, {}));
    EXPECT_TRUE(testkit::Logged(LogLevel::Info, "a finger is already held on ok"));
}

TEST(PointerEventsTest, HiddenPressedObjectHearsNothingMoreAndFreesTheFinger) {
    testkit::Harness h;
    PressWorld w;
    PointerEvents::Press(*w.button);
    h.Tick();
    w.object->SetActive(false);
    PointerEvents::Release();
    // No up reaches an inactive object, but the release must still clear pressed(), or the finger
    // would stay taken and refuse later presses.
    h.Tick();
    EXPECT_TRUE(Recorded(w.events, {"down(3)"}));
    EXPECT_EQ(PointerEvents::pressed(), nullptr);
}

TEST(PointerEventsTest, ClickReachesALabelAtTheGivenPosition) {
    testkit::Harness h;
    SceneObject* text = SceneObject::Create("text");
    text->AddComponent<Label>();
    auto* probe = text->AddComponent<PointerProbe>();
    EventRecorder events;
    probe->events = &events;
    // Click does a whole press in one frame and reports the position given here. The object has no
    // Button, so no click() follows pointerClick.
    PointerEvents::Click(*text, {-2, 0});
    h.Tick();
    EXPECT_TRUE(Recorded(events, {"down(-2)", "up()", "pointerClick(-2)"}));

    // A label that takes no raycasts is not touched.
    events.Clear();
    text->GetComponent<Label>()->SetRaycastTarget(false);
    PointerEvents::Click(*text, {-2, 0});
    h.Tick();
    EXPECT_TRUE(Recorded(events, {}));
}

}  // namespace
}  // namespace engine
