/*
 * Loads a popup template from JSON text, makes two copies and checks both the loaded fields and
 * the wiring inside each copy. Component types are registered first, the texts are added to the
 * resources, and only then is the template loaded, since it refers to components and to other
 * resources by name. The taps at the end show that a reference between objects of the template
 * leads to the matching object of the same copy.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/media/AudioSource.h"
#include "engine/media/RegisterMediaComponents.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/TrailRenderer.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Expect.h"
#include "engine/testkit/Harness.h"
#include "engine/testkit/TempFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

using testkit::EventRecorder;
using testkit::Recorded;

// The widgets as a designer writes them: a popup whose OK button takes its touches on a frame image
// below it, copied twice.
TEST(UiContentTest, TemplateWidgetsLoadAndEachCopyTapsThroughItsOwnTargetGraphic) {
    // The template uses components of all three groups: widgets, particles and trail, and audio.
    RegisterUiComponents();
    RegisterRenderComponents();
    RegisterMediaComponents();
    testkit::Harness h;
    testkit::TempFolder emptyRoot;
    Resources& res = Resources::Current();
    // Nothing is put into this folder, so the test depends on the texts added below and not on
    // files in a project.
    res.SetRoot(emptyRoot.path());
    res.AddText("Sprites/Ok", R"({"type": "Sprite", "fields": {"size": [120, 40]}})");
    res.AddText("Sounds/Click", R"({"type": "AudioClip", "fields": {"length": 0.2}})");
    // The targetGraphic path starts at the template's root, which goes by the last part of the
    // resource path, Confirm. The Ok image refuses raycasts, so a tap can pass only through Frame,
    // whose image keeps its defaults.
    res.AddText("UI/Popup/Confirm", R"({
        "type": "Template",
        "components": {
            "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "CanvasGroup": {"alpha": 0.5, "interactable": true}
        },
        "children": [
            {"name": "Title", "components": {"Label": {"text": "<color=red>Quit?</color>", "fontSize": 48,
                                                      "alignment": 4, "color": [1, 1, 1, 0.5]}}},
            {"name": "Ok",
             "components": {
                 "Image": {"sprite": "Sprites/Ok", "raycastTarget": false, "fillAmount": 0.5, "type": 3},
                 "Button": {"targetGraphic": "Confirm/Ok/Frame"},
                 "AudioSource": {"clip": "Sounds/Click", "volume": 0.8},
                 "ParticleSystem": {"duration": 1, "looping": false, "startLifetime": 0.5, "playOnAwake": false},
                 "TrailRenderer": {"colorGradient": {"colorKeys": [{"color": [1, 0, 0], "time": 0}],
                                                     "alphaKeys": [{"alpha": 0.25, "time": 1}]}}
             },
             "children": [{"name": "Frame", "components": {"Image": {}}}]}
        ]
    })");

    const auto popup = Resources::Load<Template>("UI/Popup/Confirm");
    // The second load runs only if the check fails, to put the reason into the message.
    ASSERT_NE(popup, nullptr) << Resources::TryLoad("UI/Popup/Confirm").error;
    SceneObject* first = Instantiate(popup.get());
    SceneObject* second = Instantiate(popup.get());

    const Label* title = first->FindChild("Title")->GetComponent<Label>();
    EXPECT_EQ(title->text(), "<color=red>Quit?</color>");
    EXPECT_EQ(title->strippedText(), "Quit?");
    // Enum fields are written as numbers: the 4 in the text reads back as Center, and the type 3
    // as Filled.
    EXPECT_EQ(title->alignment(), TextAlignment::Center);
    EXPECT_EQ(title->alpha(), 0.5f);
    EXPECT_EQ(first->GetComponent<CanvasGroup>()->alpha(), 0.5f);
    SceneObject* ok = first->FindChild("Ok");
    const Image* image = ok->GetComponent<Image>();
    EXPECT_EQ(image->spriteName(), "Ok");
    EXPECT_EQ(image->fillAmount(), 0.5f);
    EXPECT_EQ(image->type(), ImageType::Filled);
    EXPECT_EQ(ok->GetComponent<AudioSource>()->clip()->length, 0.2f);
    EXPECT_FALSE(ok->GetComponent<ParticleSystem>()->loop());
    // A single key holds over the whole range: the colour key at 0 and the alpha key at 1 both
    // apply unchanged at 0.5.
    EXPECT_EQ(ok->GetComponent<TrailRenderer>()->colorGradient().Evaluate(0.5f), Color(1, 0, 0, 0.25f));

    // Each copy's button points at its own frame, so the image's raycast flag does not matter.
    Button* firstOk = ok->GetComponent<Button>();
    Button* secondOk = second->FindChild("Ok")->GetComponent<Button>();
    EXPECT_EQ(firstOk->targetGraphic(), ok->FindChild("Frame")->GetComponent<Image>());
    EventRecorder events;
    firstOk->onClick.AddListener(events.Handler<>("first"));
    secondOk->onClick.AddListener(events.Handler<>("second"));
    // Only the second copy's frame is closed. If both buttons led to the first frame, second()
    // would be recorded as well; if both led to the second, first() would be missing.
    second->FindChild("Ok")->FindChild("Frame")->GetComponent<Image>()->SetRaycastTarget(false);
    Ui::Tap(*firstOk);
    Ui::Tap(*secondOk);
    h.Tick();
    EXPECT_TRUE(Recorded(events, {"first()"}));
}

}  // namespace
}  // namespace engine
