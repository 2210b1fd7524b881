/*
 * Simulates presses and pointer movement on a drag area and checks how far the bound preview's
 * model turns. The texture name on the area's object picks the player, and a static lookup
 * installed by the fixture supplies that player's preview. Once pressed, the area turns the model
 * on each tick by that frame's movement, until it is released or hidden.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>

#include "engine/input/PointerAxis.h"
#include "engine/math/Quaternion.h"
#include "engine/res/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/ButtonEventRotateObj.h"
#include "framework/ui/RotatablePreview.h"

namespace brume {
namespace {

using engine::PointerEvents;

// Being a Behaviour lets the lookup return it as a component, and RotatablePreview exposes the
// model to turn. The model may be null, which one test uses.
class Preview : public engine::Behaviour, public RotatablePreview {
public:
    engine::Ref<engine::SceneObject> model;
    engine::SceneObject* previewModel() const override { return model.get(); }
};

// Two previews, each with a model, and the lookup the game would install.
class ButtonEventRotateObjTest : public ::testing::Test {
protected:
    ButtonEventRotateObjTest() {
        p1->model = engine::SceneObject::Create("fighterP1");
        p2->model = engine::SceneObject::Create("fighterP2");
        p1->model->transform().SetPosition({-2, 0, 0});
        ButtonEventRotateObj::SetPreviewLookup(
            [this](bool isP1) -> engine::Component* { return isP1 ? p1 : p2; });
    }
    // The lookup lambda captures this and sits in static storage, so leaving it installed would
    // let a later area call into a destroyed fixture.
    ~ButtonEventRotateObjTest() override { ButtonEventRotateObj::SetPreviewLookup(nullptr); }

    // The named texture must be in place before the drag component is added, because tests read
    // the binding as soon as this returns, with no tick between.
    ButtonEventRotateObj* Area(const std::string& texture) {
        engine::SceneObject* o = engine::SceneObject::Create("drag");
        auto image = std::make_shared<engine::Texture>();
        image->SetName(texture);
        o->AddComponent<engine::RawImage>()->SetTexture(image);
        return o->AddComponent<ButtonEventRotateObj>();
    }

    // Stays ahead of p1 and p2: members initialise in declaration order, and their initialisers
    // create scene objects.
    engine::testkit::Harness h;
    Preview* p1 = engine::SceneObject::Create("previewP1")->AddComponent<Preview>();
    Preview* p2 = engine::SceneObject::Create("previewP2")->AddComponent<Preview>();
};

TEST_F(ButtonEventRotateObjTest, BindsToPlayerOneOnlyForItsTexture) {
    EXPECT_EQ(Area("FighterAnimP1")->changeFighterItem.get(), p1);
    EXPECT_TRUE(Area("FighterAnimP1")->isFighterP1);
    EXPECT_EQ(Area("FighterAnimP2")->changeFighterItem.get(), p2);
    // The match is case-sensitive: the lower-case name does not count as player one.
    EXPECT_FALSE(Area("fighteranimp1")->isFighterP1);
}

TEST_F(ButtonEventRotateObjTest, DragTurnsTheModelAboutTheVerticalAxisOnlyWhileHeld) {
    ButtonEventRotateObj* area = Area("FighterAnimP1");
    area->rotSpeed = 0.5f;
    engine::Transform& model = p1->model->transform();

    engine::PointerAxis::Current().MoveBy(10.0f);  // not held: nothing turns
    h.Tick();
    EXPECT_EQ(model.rotation(), engine::Quaternion::identity());

    PointerEvents::Press(*area);
    engine::PointerAxis::Current().MoveBy(10.0f);  // Mouse X 1: -(1 x 0.5) radians
    h.Tick();
    // AngleAxis takes degrees here, so -0.5 radians becomes about -28.65.
    const float degrees = -0.5f * 180.0f / std::numbers::pi_v<float>;
    EXPECT_LT(engine::Quaternion::Angle(model.rotation(), engine::Quaternion::AngleAxis(degrees, {0, 1, 0})),
              1e-2f);
    EXPECT_EQ(model.position(), engine::Vector3(-2, 0, 0));  // about its own position
    EXPECT_EQ(p2->model->transform().rotation(), engine::Quaternion::identity());

    // Dragging the other way turns it back; a still finger turns nothing.
    engine::PointerAxis::Current().MoveBy(-10.0f);
    h.Tick();
    // If the last movement lingered into this tick, the model would overshoot to about +28.65
    // degrees.
    h.Tick();
    EXPECT_LT(engine::Quaternion::Angle(model.rotation(), engine::Quaternion::identity()), 1e-2f);

    PointerEvents::Release();
    h.Tick();
    engine::PointerAxis::Current().MoveBy(10.0f);
    h.Tick();
    EXPECT_LT(engine::Quaternion::Angle(model.rotation(), engine::Quaternion::identity()), 1e-2f);
    EXPECT_FALSE(area->isSelect);
}

TEST_F(ButtonEventRotateObjTest, HidingTheAreaEndsTheDrag) {
    ButtonEventRotateObj* area = Area("FighterAnimP1");
    PointerEvents::Press(*area);
    h.Tick();
    area->gameObject().SetActive(false);  // it will never hear the finger come up
    area->gameObject().SetActive(true);
    engine::PointerAxis::Current().MoveBy(10.0f);
    // The area is active again and no release was sent, so a held flag surviving the hide would
    // turn the model here.
    h.Tick();
    EXPECT_FALSE(area->isSelect);
    EXPECT_EQ(p1->model->transform().rotation(), engine::Quaternion::identity());
}

TEST_F(ButtonEventRotateObjTest, NothingToTurnIsNothing) {
    p1->model = nullptr;
    ButtonEventRotateObj* area = Area("FighterAnimP1");
    PointerEvents::Press(*area);
    engine::PointerAxis::Current().MoveBy(10.0f);
    h.Tick();
    // The press is registered even though there is no model to turn.
    EXPECT_TRUE(area->isSelect);

    ButtonEventRotateObj::SetPreviewLookup(nullptr);  // no main menu at all
    // Without a lookup the area is still created, just unbound, and the tick after it must cope
    // with that.
    EXPECT_EQ(Area("FighterAnimP1")->changeFighterItem.get(), nullptr);
    h.Tick();
}

}  // namespace
}  // namespace brume
