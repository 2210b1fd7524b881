/*
 * Builds a touch rig from a JSON template and checks that the instantiated copy works on its own.
 * The text is registered as a resource, loaded as a Template and instantiated; the copy's stick,
 * region and button are then driven by name through TouchControls. The rig starts hidden with its
 * region locked, so the same input is tried twice, before and after both are lifted.
 */
#include <gtest/gtest.h>

#include "engine/input/InputComponents.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchControls.h"
#include "engine/input/TouchJoystick.h"
#include "engine/input/TouchRig.h"
#include "engine/input/TouchStickRegion.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/TempFolder.h"

namespace engine {
namespace {

TEST(TouchControlsTemplateTest, RigFromATemplateDrivesItsOwnCopiedStick) {
    // Declared before the Runtime, so the folder is removed after the Runtime has gone. Being
    // empty, it leaves the text added below as the resource to load.
    testkit::TempFolder emptyRoot;
    Runtime rt;
    // The template names its components as text, so their types have to be registered before it is
    // loaded.
    RegisterInputComponents();
    Resources& res = rt.Module<Resources>();
    res.SetRoot(emptyRoot.path());
    res.AddText("UI/Battle/TouchRig", R"({
        "type": "Template",
        "components": {"TouchRig": {"controlsVisible": false}},
        "children": [
            {"name": "Stick", "components": {"TouchJoystick": {"identifier": "Joystick", "returnToStartOnRelease": false}}},
            {"name": "Region", "components": {"TouchStickRegion": {"target": "TouchRig/Stick", "touchForbidden": true}}},
            {"name": "KI", "components": {"TouchButton": {"identifier": "KI", "color": [1, 1, 1, 0.5],
                                                          "disableWhenTouchScreenInactive": true}}}
        ]
    })");
    const auto rigTemplate = Resources::Load<Template>("UI/Battle/TouchRig");
    ASSERT_NE(rigTemplate, nullptr);
    SceneObject* rig = Instantiate(rigTemplate.get());
    TouchControls& kit = TouchControls::Current();

    TouchJoystick* stick = rig->FindChild("Stick")->GetComponent<TouchJoystick>();
    TouchStickRegion* region = rig->FindChild("Region")->GetComponent<TouchStickRegion>();
    TouchButton* ki = rig->FindChild("KI")->GetComponent<TouchButton>();
    EXPECT_EQ(region->target(), stick);  // the copy's own stick, not the template's
    EXPECT_FALSE(stick->returnToStartOnRelease());
    EXPECT_TRUE(ki->disableWhenTouchScreenInactive());
    EXPECT_EQ(kit.FindStick("Joystick"), stick);  // the template's controls answer nothing

    // Hidden and locked as the template says; shown and unlocked it takes touches.
    EXPECT_EQ(ki->imageColor().a, 0.0f);
    kit.MoveStick("Joystick", {1, 0});
    kit.TapButton("KI");
    rt.Tick();
    EXPECT_EQ(kit.GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(kit.GetButtonDown("KI"));
    rig->GetComponent<TouchRig>()->ShowControls();
    region->SetTouchForbidden(false);
    EXPECT_EQ(ki->imageColor().a, 0.5f);
    // The touch made while the stick was hidden and locked does not count later. It has to end
    // first, so that the next move is a new touch.
    kit.ReleaseStick("Joystick");
    kit.MoveStick("Joystick", {1, 0});
    kit.TapButton("KI");
    rt.Tick();
    EXPECT_EQ(kit.GetAxis("Horizontal"), 1.0f);
    EXPECT_TRUE(kit.GetButtonDown("KI"));
}

}  // namespace
}  // namespace engine
