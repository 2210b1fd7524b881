/*
 * Limits the fill amount and fits the image's rectangle to its sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kCanvasPixelsPerUnit = 100.0f;

}  // namespace

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) return;
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    const Sprite* sprite = sprite_.get();
    RectTransform* rect = GetComponent<RectTransform>();
    if (!sprite || !rect) return;
    // A 200 by 100 sprite at 200 pixels per unit gets scale 0.5 and becomes 100 by 50.
    const float scale = sprite->pixelsPerUnit > 0.0f ? kCanvasPixelsPerUnit / sprite->pixelsPerUnit : 1.0f;
    // With both anchors at one point, the size delta is the whole size.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(sprite->size * scale);
}

}  // namespace engine
