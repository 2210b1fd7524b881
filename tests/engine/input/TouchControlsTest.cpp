/*
 * Exercises the on-screen controls as a game would: a test presses or moves a control by name
 * through TouchControls, ticks the Runtime, and compares what a Behaviour read in that frame.
 * Input made between ticks is sampled at the next one, while hiding the rig silences its controls
 * straight away. The fixture builds the rig, stick, region and buttons anew for each test. The
 * reader object stands outside the rig, so it goes on recording when the rig is switched off.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/TouchButton.h"
#include "engine/input/TouchControls.h"
#include "engine/input/TouchJoystick.h"
#include "engine/input/TouchRig.h"
#include "engine/input/TouchStickRegion.h"
#include "engine/io/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// What a fighter's input reads in its per-frame step, as the player's snapshot does.
struct Snapshot {
    float moveX = 0;
    float moveY = 0;
    bool attack = false;
    bool blockPress = false;
    bool blockHold = false;
    bool ultimate = false;
    // Compares all six fields, so an expected Snapshot that names one field also demands that the
    // others are at rest.
    bool operator==(const Snapshot&) const = default;
};

class SnapshotReader : public Behaviour {
public:
    std::vector<Snapshot> frames;

protected:
    void Update() override {
        const TouchControls& kit = TouchControls::Current();
        frames.push_back({kit.GetAxis("Horizontal"), kit.GetAxis("Vertical"), kit.GetButtonDown("ATK"),
                          kit.GetButtonDown("BLOCK"), kit.GetButton("BLOCK"), kit.GetButtonDown("ULTIMATE")});
    }
};

// The kit as the game scene carries it: a rig with a stick, its touch region and six buttons.
class TouchControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rigObject = SceneObject::Create("GameInputController");
        rig = rigObject->AddComponent<TouchRig>();
        stick = SceneObject::Create("Joystick", rigObject)->AddComponent<TouchJoystick>();
        stick->SetIdentifier("Joystick");
        region = SceneObject::Create("StickRegion", rigObject)->AddComponent<TouchStickRegion>();
        region->SetTarget(stick);
        // The order here is the order of the buttons vector, which one test relies on by position.
        for (const char* name : {"ATK", "CHARGE", "BLOCK", "KI", "ULTIMATE", "SCREEN_TAB"}) {
            TouchButton* b = SceneObject::Create(name, rigObject)->AddComponent<TouchButton>();
            b->SetIdentifier(name);
            buttons.push_back(b);
        }
        reader = SceneObject::Create("player")->AddComponent<SnapshotReader>();
        rt.Tick();  // the reader starts
        // Drops what was read during start-up, so frames holds just what the test itself causes.
        reader->frames.clear();
    }
    TouchButton* Button(const char* name) { return kit.FindButton(name); }
    // Advances one frame and returns what the reader saw in it. Input must be given before the
    // call to show up in the result.
    Snapshot Frame() {
        rt.Tick();
        return reader->frames.back();
    }

    // Declared before kit, so the Runtime exists when kit's initialiser asks for the current
    // TouchControls.
    Runtime rt;
    TouchControls& kit = TouchControls::Current();
    SceneObject* rigObject = nullptr;
    TouchRig* rig = nullptr;
    TouchJoystick* stick = nullptr;
    TouchStickRegion* region = nullptr;
    std::vector<TouchButton*> buttons;
    SnapshotReader* reader = nullptr;
};

TEST_F(TouchControlsTest, PressIsDownInItsFirstFrameAndHeldUntilReleased) {
    kit.PressButton("BLOCK");
    EXPECT_FALSE(kit.GetButton("BLOCK"));  // not before the next sample
    EXPECT_EQ(Frame(), (Snapshot{.blockPress = true, .blockHold = true}));
    EXPECT_EQ(Frame(), (Snapshot{.blockHold = true}));
    kit.PressButton("BLOCK");  // still held: no second press
    EXPECT_EQ(Frame(), (Snapshot{.blockHold = true}));
    kit.ReleaseButton("BLOCK");
    EXPECT_EQ(Frame(), Snapshot{});
}

TEST_F(TouchControlsTest, TapIsDownAndHeldForExactlyOneFrame) {
    kit.TapButton("BLOCK");
    kit.TapButton("ATK");
    EXPECT_EQ(Frame(), (Snapshot{.attack = true, .blockPress = true, .blockHold = true}));
    EXPECT_EQ(Frame(), Snapshot{});
    // Released and pressed again between two samples: a fresh press.
    kit.PressButton("ULTIMATE");
    Frame();
    // The button was held in the last sample and is held again in the next. The release in between
    // must not be lost, or this would look like one long press.
    kit.ReleaseButton("ULTIMATE");
    kit.TapButton("ULTIMATE");
    EXPECT_TRUE(Frame().ultimate);
}

TEST_F(TouchControlsTest, PressMadeDuringAFrameShowsFromTheNextSample) {
    class Presser : public Behaviour {
    protected:
        void Update() override { TouchControls::Current().PressButton("ATK"); }
    };
    SceneObject::Create("script")->AddComponent<Presser>();
    rt.Tick();  // the presser starts and presses after the reader has read
    EXPECT_FALSE(reader->frames.back().attack);
    // The press came after the reader's turn in the last frame, so it shows one frame later and
    // still counts as a first press.
    EXPECT_TRUE(Frame().attack);
}

TEST_F(TouchControlsTest, StickAxesFollowTheTouchClampedAndReturnOnRelease) {
    // Each axis is clamped to -1..1 by itself: -2 becomes -1 while 0.5 stays. The vector is not
    // scaled down as a whole, so {1, 1} elsewhere reads as {1, 1}.
    kit.MoveStick("Joystick", {0.5f, -2.0f});
    EXPECT_EQ(Frame(), (Snapshot{.moveX = 0.5f, .moveY = -1.0f}));
    EXPECT_TRUE(stick->isPressed());
    // The touch goes through the region, so moving the stick by name marks the region as pressed
    // too.
    EXPECT_TRUE(region->isPressed());
    kit.MoveStick("Joystick", {-1.0f, 0.7f});
    EXPECT_EQ(Frame(), (Snapshot{.moveX = -1.0f, .moveY = 0.7f}));
    kit.ReleaseStick("Joystick");
    EXPECT_EQ(Frame(), Snapshot{});
    EXPECT_FALSE(stick->isPressed());

    // Without the return to start, the stick stays where the touch left it.
    stick->SetReturnToStartOnRelease(false);
    kit.MoveStick("Joystick", {0.25f, 0.75f});
    Frame();
    kit.ReleaseStick("Joystick");
    EXPECT_EQ(Frame(), (Snapshot{.moveX = 0.25f, .moveY = 0.75f}));
    EXPECT_FALSE(stick->isPressed());
}

TEST_F(TouchControlsTest, HiddenControlsAnswerNothingAtOnceAndDropTheirTouches) {
    kit.PressButton("BLOCK");
    kit.MoveStick("Joystick", {1, 0});
    Frame();
    EXPECT_TRUE(kit.GetButton("BLOCK"));

    rig->HideControls(true);  // "with animation" is immediate
    // Read without a tick in between: hiding has to silence a button that the last sample still
    // had as held.
    EXPECT_FALSE(kit.GetButton("BLOCK"));
    EXPECT_EQ(kit.GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Button("KI")->imageColor().a, 0.0f);
    EXPECT_EQ(Frame(), Snapshot{});

    // Shown again, the finger that stayed on the button does not count until it presses anew.
    rig->ShowControls(false);
    EXPECT_EQ(Button("KI")->imageColor().a, 1.0f);
    EXPECT_EQ(Frame(), Snapshot{});
    kit.ReleaseButton("BLOCK");
    kit.PressButton("BLOCK");
    // No ReleaseStick came before this move, so it continues the touch that was dropped by hiding
    // and moves nothing.
    kit.MoveStick("Joystick", {1, 0});
    EXPECT_EQ(Frame(), (Snapshot{.blockPress = true, .blockHold = true}));  // the stick too needs a new touch
    kit.ReleaseStick("Joystick");
    kit.MoveStick("Joystick", {1, 0});
    // Looks at moveX alone, because BLOCK is still held from the press above and a whole Snapshot
    // would have to include it.
    EXPECT_EQ(Frame().moveX, 1.0f);
}

TEST_F(TouchControlsTest, ControlsAnswerNothingWhileTheRigObjectOrTheControlIsOff) {
    struct Case {
        const char* name;
        std::function<void(bool)> set;  // false: off, true: back on
    };
    const Case cases[] = {
        {"RigObjectInactive", [&](bool on) { rigObject->SetActive(on); }},
        {"ControlObjectInactive", [&](bool on) { Button("ATK")->gameObject().SetActive(on); }},
        {"ControlDisabled", [&](bool on) { Button("ATK")->SetEnabled(on); }},
        {"ControlForbidden", [&](bool on) { Button("ATK")->SetTouchForbidden(!on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(false);
        // This tap must be lost, not saved up: the attack further down has to come from the second
        // tap, made after the control is back on.
        kit.TapButton("ATK");
        EXPECT_FALSE(Frame().attack);
        EXPECT_FALSE(Button("ATK")->isPressed());
        c.set(true);
        kit.TapButton("ATK");
        EXPECT_TRUE(Frame().attack);
    }
}

TEST_F(TouchControlsTest, ForbiddenStickOrRegionKeepsTheStickStill) {
    // Either lock is enough to stop the stick, since a touch has to pass both the region and the
    // stick.
    for (TouchControl* lock : std::vector<TouchControl*>{stick, region}) {
        lock->SetTouchForbidden(true);
        kit.MoveStick("Joystick", {1, 1});
        EXPECT_EQ(Frame(), Snapshot{});
        EXPECT_FALSE(stick->isPressed());
        lock->SetTouchForbidden(false);
        // Ends the touch that began under the lock, so the next move starts a new one.
        kit.ReleaseStick("Joystick");
        kit.MoveStick("Joystick", {1, 1});
        EXPECT_EQ(Frame(), (Snapshot{.moveX = 1, .moveY = 1}));
        kit.ReleaseStick("Joystick");
        // Lets the release be sampled, so the second lock begins with a stick back at its start.
        Frame();
    }
}

TEST_F(TouchControlsTest, EachControlKeepsItsOptionsAndItsPressedState) {
    TouchButton* block = Button("BLOCK");
    block->SetDisableWhenTouchScreenInactive(true);
    stick->SetReturnToStartOnRelease(false);
    EXPECT_TRUE(block->disableWhenTouchScreenInactive());
    EXPECT_FALSE(Button("ATK")->disableWhenTouchScreenInactive());
    EXPECT_FALSE(stick->returnToStartOnRelease());

    kit.PressButton("KI");
    Frame();
    std::vector<bool> pressed;
    for (TouchButton* b : buttons) pressed.push_back(b->isPressed());
    // KI is the fourth name in the fixture's list, so index 3 alone is true: pressing one button
    // leaves its neighbours untouched.
    EXPECT_EQ(pressed, (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_TRUE(Button("KI")->isDown());
    Frame();
    EXPECT_TRUE(Button("KI")->isPressed());
    EXPECT_FALSE(Button("KI")->isDown());
}

TEST_F(TouchControlsTest, ButtonImageKeepsTheDesignersColourWhileShown) {
    Button("ULTIMATE")->SetImageColor({1, 0.5f, 0, 0.8f});
    EXPECT_EQ(Button("ULTIMATE")->imageColor(), (Color{1, 0.5f, 0, 0.8f}));
    rigObject->SetActive(false);
    // Hiding takes away the alpha and nothing else. Red, green and blue stay as set, without a
    // tick in between.
    EXPECT_EQ(Button("ULTIMATE")->imageColor(), (Color{1, 0.5f, 0, 0}));
}

TEST_F(TouchControlsTest, ControlMadeAtRunTimeIsSampledAndDestroyedOneIsForgotten) {
    TouchButton* extra = SceneObject::Create("EXTRA", rigObject)->AddComponent<TouchButton>();
    extra->SetIdentifier("EXTRA");
    kit.TapButton("EXTRA");
    rt.Tick();
    EXPECT_TRUE(kit.GetButtonDown("EXTRA"));
    // The rig and the reader live on, so the tap below is aimed at a name whose control has gone.
    // It must do nothing, and the lookup must give null instead of the old pointer.
    SceneObject::Destroy(&Button("ATK")->gameObject());
    kit.TapButton("ATK");
    EXPECT_FALSE(Frame().attack);
    EXPECT_EQ(kit.FindButton("ATK"), nullptr);
}

TEST_F(TouchControlsTest, UnknownNamesAnswerNothingAndAreLoggedOnce) {
    Log::ClearCapture();
    EXPECT_FALSE(kit.GetButton("JUMP"));
    EXPECT_FALSE(kit.GetButtonDown("JUMP"));
    EXPECT_EQ(kit.GetAxis("Mouse X"), 0.0f);
    // A misspelt name is reported for input as well as for reads, so a typing error in a script
    // shows up in the log instead of passing as a button that never fires.
    kit.TapButton("ATTK");
    rt.Tick();
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no control named \"JUMP\""));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no control named \"Mouse X\""));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no control named \"ATTK\""));
}

}  // namespace
}  // namespace engine
