/*
 * Turns a fighter preview while a finger is held on the button. Awake picks the preview through
 * the lookup shared by all instances, the pointer events switch isSelect, and Update turns the
 * model while it is set.
 */
#include "framework/ui/ButtonEventRotateObj.h"

#include <numbers>
#include <utility>

#include "engine/input/PointerAxis.h"
#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/ui/RotatablePreview.h"

namespace brume {
namespace {

ButtonEventRotateObj::PreviewLookup& Lookup() {
    static ButtonEventRotateObj::PreviewLookup lookup;
    return lookup;
}

}  // namespace

void ButtonEventRotateObj::SetPreviewLookup(PreviewLookup lookup) { Lookup() = std::move(lookup); }

void ButtonEventRotateObj::Awake() {
    rawImage = engine::Ref<engine::RawImage>(GetComponent<engine::RawImage>());
    isFighterP1 = rawImage && rawImage->textureName() == kPlayerOneTexture;
    // Asked only here, so the lookup must be set before this runs; without one the handle stays
    // empty and Update does nothing.
    changeFighterItem = engine::Ref<engine::Component>(Lookup() ? Lookup()(isFighterP1) : nullptr);
}

void ButtonEventRotateObj::OnPointerDown(const engine::PointerEventData&) { isSelect = true; }

void ButtonEventRotateObj::OnPointerUp(const engine::PointerEventData&) { isSelect = false; }

// A hidden area never hears the finger come up.
void ButtonEventRotateObj::OnDisable() { isSelect = false; }

void ButtonEventRotateObj::Update() {
    if (!isSelect || !interactable()) return;
    const auto* preview = dynamic_cast<const RotatablePreview*>(changeFighterItem.get());
    engine::SceneObject* model = preview ? preview->previewModel() : nullptr;
    if (!model) return;
    // An axis value of 0.1 at speed 20 gives -2 radians, about -114.6 degrees.
    const float radians = -engine::PointerAxis::GetAxis("Mouse X") * rotSpeed;
    const float degrees = radians * 180.0f / std::numbers::pi_v<float>;
    engine::Transform& t = model->transform();
    t.RotateAround(t.position(), engine::Vector3::up(), degrees);
}

}  // namespace brume
