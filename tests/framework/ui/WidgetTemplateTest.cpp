/*
 * Loads one template that carries the framework's widgets, instantiates it and checks on the copy
 * that the written fields have arrived. The order matters: the widget names are registered first,
 * then the JSON is added as a resource, loaded and instantiated. A name or field that the loader
 * refuses shows up as a null asset with its error text.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "framework/ui/AutoRotate.h"
#include "framework/ui/BruModelAnimator.h"
#include "framework/ui/BruSkeletonAutoAnim.h"
#include "framework/ui/ButtonEventRotateObj.h"
#include "framework/ui/HoldToScaleButton.h"
#include "framework/ui/HoldToTriggerButton.h"
#include "framework/ui/NotificationEffect.h"
#include "framework/ui/RegisterFrameworkWidgets.h"

namespace brume {
namespace {

// Every widget as a designer writes it on a template, read strictly and copied.
const char* kPanel = R"({
  "type": "Template",
  "name": "Panel",
  "components": {"AutoRotate": {"Speed": 30, "Direction": 1}},
  "children": [
    {"name": "Badge", "components": {"NotificationEffect": {"ScaleFrom": [1, 1, 1], "ScaleTo": [1.5, 1.5, 1],
                                                            "ScaleTime": 0.4}}},
    {"name": "Plus", "components": {"Image": {}, "Button": {"interactable": true},
                                    "HoldToTriggerButton": {"RateTime": 0.1},
                                    "HoldToScaleButton": {"ScaleValue": [1.1, 1.1, 1]}}},
    {"name": "Drag", "components": {"RawImage": {}, "ButtonEventRotateObj": {"interactable": true, "rotSpeed": 12}}},
    {"name": "Link", "components": {"Label": {"text": "<link=\"https://example.com\">go</link>"},
                                    "TextHyperlink": {}}},
    {"name": "Hole", "components": {"CutoutMaskUI": {"fillAmount": 0.5}}},
    {"name": "Box", "components": {"BruSkeletonAutoAnim": {"AnimFlowData": [
        {"name": "open", "loop": false, "duration": 0.6}, {"name": "idle", "loop": true, "duration": 1.2}]}}},
    {"name": "Model", "components": {"BruModelAnimator": {"status": true, "playSpeed": 1}}}
  ]
})";

TEST(WidgetTemplateTest, EveryWidgetLoadsFromATemplateAndCopiesItsFields) {
    engine::testkit::Harness h;
    // Comes before the load, because the JSON refers to the widgets by these registered names.
    RegisterFrameworkWidgets();
    h.resources().AddText("UI/Test/Panel", kPanel);
    const engine::LoadResult loaded = engine::Resources::TryLoad("UI/Test/Panel");
    // Stops here on a failed load, since the cast and the instantiation below need the asset; the
    // loader's message says what was refused.
    ASSERT_NE(loaded.asset, nullptr) << loaded.error;
    auto panel = std::dynamic_pointer_cast<engine::Template>(loaded.asset);
    // The checks below look at this copy and not at the template, so a field that is read
    // correctly but lost in copying fails too.
    engine::SceneObject* copy = engine::Instantiate(panel.get());
    ASSERT_NE(copy, nullptr);

    EXPECT_EQ(copy->GetComponent<AutoRotate>()->Direction, 1);
    EXPECT_FLOAT_EQ(copy->FindChild("Badge")->GetComponent<NotificationEffect>()->ScaleTime, 0.4f);
    EXPECT_FLOAT_EQ(copy->FindChild("Plus")->GetComponent<HoldToTriggerButton>()->RateTime, 0.1f);
    EXPECT_FLOAT_EQ(copy->FindChild("Plus")->GetComponent<HoldToScaleButton>()->ScaleValue.x, 1.1f);
    EXPECT_FLOAT_EQ(copy->FindChild("Drag")->GetComponent<ButtonEventRotateObj>()->rotSpeed, 12.0f);
    // A list of structs is the deepest value on the panel. Its size is asserted before steps[1] is
    // read, since indexing past the end would be undefined.
    const auto& steps = copy->FindChild("Box")->GetComponent<BruSkeletonAutoAnim>()->AnimFlowData;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].name, "idle");
    EXPECT_TRUE(steps[1].loop);
    // Checks presence alone. TextHyperlink and CutoutMaskUI have no check of their own: they are
    // covered by the load succeeding.
    EXPECT_TRUE(copy->FindChild("Model")->GetComponent<BruModelAnimator>() != nullptr);
}

}  // namespace
}  // namespace brume
