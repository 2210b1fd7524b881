// The player's input snapshot read from the touch controls, and the skill buttons' energy display.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/input/TouchRig.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/battle/InputNormalSkill.h"
#include "game/battle/InputUltimate.h"
#include "game/battle/PlayerInputManager.h"
#include "game/battle/StateWorld.h"

namespace game {
namespace {

using state_world::StateWorld;

// Focus belongs to the input manager of the battle's player fighter; one made on the side lacks
// it, and its update resets values instead of reading the kit.
TEST(PlayerInputManagerTest, OutOfFocusClearsEverythingButTheUltimateAndTheJumps) {
    StateWorld w;
    auto [player, npc] = w.MakeFight();
    PlayerInputManager other;  // not the battle's player fighter's
    EXPECT_TRUE(static_cast<PlayerInputManager*>(player->inputCtr())->IsFocus());
    EXPECT_FALSE(other.IsFocus());
    other.moveX = other.moveY = 1.0f;
    // All flags start out true, so afterwards a cleared flag can be told from one the update left
    // alone.
    other.attack = other.charge = other.blockPress = other.blockHold = other.ki = true;
    other.jumpPress = other.jump = other.ultimate = other.screenTab = true;
    // A real press is waiting on the kit during the update; attack still ending up false shows
    // that the kit was not read.
    w.kit().PressButton("ATK");
    w.Step();
    other.UpdateInput();
    EXPECT_EQ(other.moveX, 0.0f);
    EXPECT_EQ(other.moveY, 0.0f);
    EXPECT_FALSE(other.attack || other.charge || other.blockPress || other.blockHold || other.ki ||
                 other.screenTab);
    EXPECT_TRUE(other.jumpPress && other.jump && other.ultimate);
}

TEST(PlayerInputManagerTest, ReadsTheKitOncePerFrameAndBlockPressedAndHeldInOneFrameSetsBoth) {
    StateWorld w;
    auto [player, npc] = w.MakeFight();
    // Refers to the live snapshot, so the same names show new values after each Step.
    const Controller& input = *player->inputCtr();
    w.kit().PressButton("BLOCK");
    w.kit().TapButton("ATK");
    w.kit().MoveStick("Joystick", {-0.5f, 0.25f});
    w.Step();
    EXPECT_TRUE(input.blockPress);
    EXPECT_TRUE(input.blockHold);
    EXPECT_TRUE(input.attack);
    EXPECT_FLOAT_EQ(input.moveX, -0.5f);
    EXPECT_FLOAT_EQ(input.moveY, 0.25f);
    // Nothing is released or pressed before this second frame: the press and the tap last one
    // frame, while the hold stays on.
    w.Step();
    EXPECT_FALSE(input.blockPress);
    EXPECT_TRUE(input.blockHold);
    EXPECT_FALSE(input.attack);
}

// ---- the skill buttons ------------------------------------------------------------------------

// A skill button's display on the kit's button, with fills and fades of a tenth of a second.
class SkillButtonWorld {
public:
    explicit SkillButtonWorld(bool ultimate) {
        engine::SceneObject* root = engine::SceneObject::Create(ultimate ? "UltimateButton" : "KiButton");
        engine::TouchButton* kitButton = w.kit().FindButton(ultimate ? "ULTIMATE" : "KI");
        // The two displays name their kit button field differently, so it is set through the
        // concrete type; the rest goes through the shared base.
        if (ultimate) {
            auto* display = root->AddComponent<InputUltimate>();
            display->ULTIMATEButtonSprite = kitButton;
            button = display;
        } else {
            auto* display = root->AddComponent<InputNormalSkill>();
            display->KIButtonSprite = kitButton;
            button = display;
        }
        // All references and durations are set before the first frame runs, so the display never
        // updates half wired.
        button->IconBGFull = Child(root, "Ring");
        button->IconActive = Child(root, "Ready");
        button->IconDeactive = Child(root, "NotReady");
        button->CanvasGroup = root->AddComponent<engine::CanvasGroup>();
        // At 60 frames a second this is 6 frames; the tests step 7 (about 0.117 s) so as not to
        // check on the very edge.
        button->valueAnimFull.Duration = 0.1f;
        button->valueAnimFullIcon.Duration = 0.1f;
    }

    static engine::Image* Child(engine::SceneObject* root, const char* name) {
        return engine::SceneObject::Create(name, root)->AddComponent<engine::Image>();
    }
    float ring() const { return button->IconBGFull->fillAmount(); }
    // Ready icon shown and not-ready icon hidden, or the other way round; nothing half-way.
    bool ready() const {
        // Exact comparison is intended: during a fade both ready() and notReady() are false, so
        // neither is the negation of the other.
        return button->IconActive->alpha() == 1.0f && button->IconDeactive->alpha() == 0.0f;
    }
    bool notReady() const {
        return button->IconActive->alpha() == 0.0f && button->IconDeactive->alpha() == 1.0f;
    }

    // Declared before the button pointer and built before the constructor's body, which already
    // needs the touch kit.
    StateWorld w;
    InputButtonRigBase* button = nullptr;
};

// Inputs first, then the expected ring and icon state. In the first segment the ring is value /
// costValue: 0.25 / 0.5 gives 0.5. Past it the ring stays full: 0.1 of 0.5 with firstSegment false
// still expects 1.
struct RingCase {
    const char* name;
    bool ultimate;
    float value, costValue;
    bool firstSegment;
    float ring;
    bool ready;
};

// GoogleTest finds this through the argument's namespace and prints the case name in failures
// instead of raw bytes.
void PrintTo(const RingCase& c, std::ostream* os) { *os << c.name; }

class SkillButtonRingTest : public testing::TestWithParam<RingCase> {};

TEST_P(SkillButtonRingTest, FillsTowardsTheCostAndShowsReadyOnceFull) {
    const RingCase& c = GetParam();
    SkillButtonWorld b(c.ultimate);
    b.button->UpdateUI(c.value, c.costValue, c.firstSegment);
    b.w.Step(7);  // the fill is done
    EXPECT_FLOAT_EQ(b.ring(), c.ring);
    // The icons begin to fade only when the fill has ended, so they need 7 frames of their own;
    // checked earlier, they would be half-way.
    b.w.Step(7);  // and then the icons' fade
    EXPECT_TRUE(c.ready ? b.ready() : b.notReady());
}

// The normal skill here costs half an ultimate; the ultimate's own share is 1.
INSTANTIATE_TEST_SUITE_P(
    Fills, SkillButtonRingTest,
    testing::Values(RingCase{"NormalQuarterSegment", false, 0.25f, 0.5f, true, 0.5f, false},
                    RingCase{"NormalHalfSegment", false, 0.5f, 0.5f, true, 1.0f, true},
                    RingCase{"NormalSecondSegment", false, 0.1f, 0.5f, false, 1.0f, true},
                    RingCase{"UltimateMostOfTheSegment", true, 0.75f, 1.0f, true, 0.75f, false},
                    RingCase{"UltimateFullSegment", true, 1.0f, 1.0f, true, 1.0f, true},
                    RingCase{"UltimateSecondSegment", true, 0.1f, 1.0f, false, 1.0f, true}),
    [](const testing::TestParamInfo<RingCase>& info) { return std::string(info.param.name); });

TEST(SkillButtonTest, SecondUpdateBeforeTheFirstFillEndsLeavesTheIconsFollowingTheLast) {
    SkillButtonWorld b(false);
    b.button->UpdateUI(0.5f, 0.5f, true);  // would be ready
    // Two frames are about 0.033 s, so the first fill is still running when the second update
    // arrives.
    b.w.Step(2);
    b.button->UpdateUI(0.25f, 0.5f, true);  // not ready after all
    // Half a second outlasts both fills and any fade after them, so an end action left over from
    // the first fill would have shown the ready icon by now.
    b.w.Step(30);
    EXPECT_FLOAT_EQ(b.ring(), 0.5f);
    EXPECT_TRUE(b.notReady());
}

TEST(SkillButtonTest, DisplayFadesWithTheKitsButton) {
    SkillButtonWorld b(true);
    engine::TouchButton* kitButton = b.w.kit().FindButton("ULTIMATE");
    kitButton->SetImageColor(engine::Color::white().WithAlpha(0.4f));
    // The display takes over the kit button's alpha during its own update, so each change needs a
    // frame before it shows.
    b.w.Step();
    EXPECT_FLOAT_EQ(b.button->CanvasGroup->alpha(), 0.4f);
    // Hides the rig as a whole, not this button, and the display must still follow down to 0.
    engine::FindObjectOfType<engine::TouchRig>()->HideControls();
    b.w.Step();
    EXPECT_FLOAT_EQ(b.button->CanvasGroup->alpha(), 0.0f);
}

}  // namespace
}  // namespace game
