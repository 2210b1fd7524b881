/*
 * Fits a UI image's rectangle to its sprite. Sizing by width or height forwards to GameHelper,
 * which keeps the sprite's proportions, while UpdatePivot writes pivot, position and size itself.
 */
#include "framework/core/ExtensionMethods/ImageExtension.h"

#include "engine/res/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameHelper.h"

namespace brume::ExtensionMethods {

void ImageExtension::SetSizeByWidth(engine::Image* image, float width) {
    GameHelper::SetSizeByWidth(image, width);
}

void ImageExtension::SetSizeByHeight(engine::Image* image, float height) {
    GameHelper::SetSizeByHeight(image, height);
}

void ImageExtension::UpdatePivot(engine::Image* image, float scale) {
    if (image == nullptr || !image->sprite()) return;
    auto* rect = image->GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    const engine::Sprite& sprite = *image->sprite();
    rect->SetPivot(GameHelper::GetPivot(sprite));
    rect->SetAnchoredPosition(engine::Vector2::zero());
    // With a sprite size of 200 x 100, a scale of 0.5 gives 100 x 50.
    rect->SetSizeDelta(sprite.size * scale);
}

}  // namespace brume::ExtensionMethods
