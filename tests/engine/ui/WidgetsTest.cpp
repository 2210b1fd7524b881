/*
 * Checks the value rules of scroll widgets, images and labels and the layout arithmetic of
 * rectangles. Most widget checks set a value and read it back, because setters may clamp or refuse
 * what they are given. The layout checks build a parent of known size and compare the rectangles
 * and positions that follow from anchors, pivot and offsets. Rectangles are given relative to
 * their own pivot, so a centred one starts at minus half its size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/res/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Expect.h"
#include "engine/testkit/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

using testkit::EventRecorder;
using testkit::Recorded;

// NaN compares false with every number, itself included, so a clamp built on comparisons alone can
// let it through; the setters are tried with it for that reason.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(ScrollbarTest, ChangeCallbackRunsOnEveryRealChangeOnly) {
    testkit::Harness h;
    auto* bar = SceneObject::Create("volume")->AddComponent<Scrollbar>();
    EventRecorder events;
    bar->onValueChanged.AddListener(events.Handler<float>("changed"));

    struct Step {
        float set;
        float reads;
    };
    // The steps run on one scrollbar, so each is judged against the value the one before left. The
    // comparison comes after clamping: 1.5 is stored as 1 and reported, and the 1.0 after it is
    // then no change. NaN must leave the 0 in place without a callback.
    const std::vector<Step> steps = {
        {0.5f, 0.5f},   {0.5f, 0.5f},  // the same value: no callback
        {1.5f, 1.0f},                  // clamped
        {1.0f, 1.0f},                  // already 1 after clamping: no callback
        {-2.0f, 0.0f},                 // clamped
        {kNaN, 0.0f},                  // refused
        {0.25f, 0.25f},
    };
    for (const Step& step : steps) {
        bar->SetValue(step.set);
        EXPECT_EQ(bar->value(), step.reads) << "after setting " << step.set;
    }
    EXPECT_TRUE(Recorded(events, {"changed(0.5)", "changed(1)", "changed(0)", "changed(0.25)"}));
}

TEST(ScrollRectTest, NormalisedPositionsAreClampedToTheUnitRange) {
    testkit::Harness h;
    auto* scroll = SceneObject::Create("list")->AddComponent<ScrollRect>();
    struct Case {
        float set;
        float reads;
    };
    // Both axes get the same input, so they have to follow the same clamping rule.
    for (const Case c : {Case{0.3f, 0.3f}, Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}, Case{kNaN, 0.0f}}) {
        scroll->SetVerticalNormalizedPosition(c.set);
        scroll->SetHorizontalNormalizedPosition(c.set);
        EXPECT_EQ(scroll->verticalNormalizedPosition(), c.reads) << c.set;
        EXPECT_EQ(scroll->horizontalNormalizedPosition(), c.reads) << c.set;
    }
}

TEST(LabelTest, StrippedTextDropsRichTextTagsAndKeepsEverythingElse) {
    struct Case {
        const char* raw;
        const char* stripped;
    };
    // Each tag is judged by itself, without looking for its partner: in the case with the empty
    // value the opening tag stays as text while its closing tag is still dropped.
    const Case cases[] = {
        {"<color=red>KO</color>", "KO"},
        {"Gold <color=#B52FE4>+120</color>\nnext", "Gold +120\nnext"},
        {"<size=75>3</size><size=40>rd</size>", "3rd"},
        {"<b>bold</b> and <i>it</i>", "bold and it"},
        {"a < b > c", "a < b > c"},          // not tags
        {"<colour=red>x", "<colour=red>x"},  // unknown name
        {"<color=>x</color>", "<color=>x"},  // an opening tag needs its value
        {"unclosed <color=red", "unclosed <color=red"},
    };
    for (const Case& c : cases) EXPECT_EQ(Label::StripRichText(c.raw), c.stripped) << c.raw;

    testkit::Harness h;
    auto* label = SceneObject::Create("title")->AddComponent<Label>();
    label->SetText("<color=#FEF862>Win</color>");
    // The label keeps the raw text; stripping is done for the reader and does not change what was
    // set.
    EXPECT_EQ(label->text(), "<color=#FEF862>Win</color>");
    EXPECT_EQ(label->strippedText(), "Win");
}

TEST(CanvasTest, CanvasHoldsLayerContainersUnderUiSizedToTheScreen) {
    testkit::Harness h;
    // Set before the canvas is made, so that the layers have this size to fill.
    h.device().SetScreenSize(1280, 720);
    Canvas* canvas = Canvas::Create();
    SceneObject* popups = canvas->AddLayer("Popup");
    SceneObject* menus = canvas->AddLayer("Menu");

    ASSERT_NE(canvas->layerRoot(), nullptr);
    EXPECT_EQ(canvas->layerRoot()->name(), "UI");
    EXPECT_EQ(canvas->AddLayer("Popup"), popups);  // an existing layer is reused
    EXPECT_EQ(canvas->layer("Menu"), menus);
    EXPECT_EQ(canvas->layer("Missing"), nullptr);
    // Still two after three AddLayer calls, since the repeated name added nothing.
    EXPECT_EQ(canvas->layerRoot()->childCount(), 2);
    // The pivot is in the middle, so the corner lies at -1280 / 2 and -720 / 2.
    EXPECT_EQ(popups->GetComponent<RectTransform>()->rect(), (Rect{-640, -360, 1280, 720}));
}

// A child of that name is reused (and stretched again), one without a rectangle is given one.
TEST(RectTransformTest, StretchedChildReusesAChildOfThatNameAndFillsTheParent) {
    testkit::Harness h;
    SceneObject* parentObject = SceneObject::Create("parent");
    parentObject->AddComponent<RectTransform>()->SetSizeDelta({400, 200});
    SceneObject* bare = SceneObject::Create("Bare", parentObject);
    auto* moved = SceneObject::Create("Moved", parentObject)->AddComponent<RectTransform>();
    // A size of its own that the call below has to overwrite, or the child would not fill the
    // parent.
    moved->SetSizeDelta({10, 10});

    EXPECT_EQ(&StretchedChild(*parentObject, "Bare"), bare);
    EXPECT_EQ(&StretchedChild(*parentObject, "Moved"), &moved->gameObject());
    SceneObject& made = StretchedChild(*parentObject, "Made");
    // Bare and Moved were reused, so only Made is new.
    EXPECT_EQ(parentObject->childCount(), 3);
    for (SceneObject* child : {bare, &moved->gameObject(), &made}) {
        ASSERT_NE(child->GetComponent<RectTransform>(), nullptr) << child->name();
        EXPECT_EQ(child->GetComponent<RectTransform>()->rect(), (Rect{-200, -100, 400, 200}))
            << child->name();
    }
}

TEST(RectTransformTest, RectFollowsAnchorsSizeAndPivotInsideTheParent) {
    testkit::Harness h;
    SceneObject* parentObject = SceneObject::Create("parent");
    auto* parent = parentObject->AddComponent<RectTransform>();
    parent->SetSizeDelta({400, 200});
    auto* child = SceneObject::Create("child", parentObject)->AddComponent<RectTransform>();

    // Stretched horizontally with 10 px margins, 50 high, hanging from the top edge.
    child->SetAnchorMin({0, 1});
    child->SetAnchorMax({1, 1});
    child->SetPivot({0.5f, 1});
    child->SetOffsetMin({10, -50});
    child->SetOffsetMax({-10, 0});
    // Size delta is offsetMax minus offsetMin: -10 - 10 = -20 and 0 - (-50) = 50. The anchors span
    // the parent's width of 400 and no height, so the rectangle is 400 - 20 = 380 by 50. With the
    // pivot at half the width and the top, it starts at -190, -50.
    EXPECT_EQ(child->sizeDelta(), (Vector2{-20, 50}));
    EXPECT_EQ(child->rect(), (Rect{-190, -50, 380, 50}));
    EXPECT_EQ(child->anchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(child->transform().localPosition(), (Vector3{0, 100, 0}));  // the parent's top edge

    child->SetAnchoredPosition({5, -20});
    EXPECT_EQ(child->transform().localPosition(), (Vector3{5, 80, 0}));
    // Moving the pivot shifts the offsets and keeps the size: 5 - 0.5 * (-20) = 15 and -20 - 1 *
    // 50 = -70.
    EXPECT_EQ(child->offsetMin(), (Vector2{15, -70}));

    // The argument is the final width, not a size delta; with anchors 400 apart the delta has to
    // become -300.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_EQ(child->rect().width, 100);
    EXPECT_EQ(child->rect().height, 50);  // the height is kept

    auto* copy = SceneObject::Create("copy", parentObject)->AddComponent<RectTransform>();
    copy->CopyPlacementFrom(*child);
    EXPECT_EQ(copy->anchorMin(), child->anchorMin());
    EXPECT_EQ(copy->anchorMax(), child->anchorMax());
    EXPECT_EQ(copy->pivot(), child->pivot());
    EXPECT_EQ(copy->anchoredPosition(), child->anchoredPosition());
}

TEST(ImageTest, FillIsClampedAndNativeSizeComesFromTheSprite) {
    testkit::Harness h;
    SceneObject* object = SceneObject::Create("icon");
    auto* rect = object->AddComponent<RectTransform>();
    auto* image = object->AddComponent<Image>();

    // The first pair is spelled out to fix the element type for the braces after it.
    for (const auto& [set, reads] : {std::pair{0.4f, 0.4f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {kNaN, 0.0f}}) {
        image->SetFillAmount(set);
        EXPECT_EQ(image->fillAmount(), reads) << set;
    }

    image->SetNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(rect->sizeDelta(), (Vector2{100, 100}));

    auto sprite = std::make_shared<Sprite>();
    sprite->SetName("coin");
    sprite->size = {64, 32};
    sprite->pixelsPerUnit = 200;
    image->SetSprite(sprite);
    // Pixels are scaled by 100 / pixelsPerUnit, so 64 by 32 at 200 becomes 32 by 16.
    image->SetNativeSize();
    EXPECT_EQ(image->spriteName(), "coin");
    EXPECT_EQ(rect->sizeDelta(), (Vector2{32, 16}));

    image->SetSprite(nullptr);
    EXPECT_EQ(image->spriteName(), "");
}

}  // namespace
}  // namespace engine
