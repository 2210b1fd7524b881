#pragma once
// Sizing helpers for images, as GameHelper's.

namespace engine {
class Image;
}

namespace brume::ExtensionMethods {

class ImageExtension {
public:
    static void SetSizeByWidth(engine::Image* image, float width);
    static void SetSizeByHeight(engine::Image* image, float height);
    // Pivot at the sprite's pivot, anchored position zero, size the sprite's pixel size times scale.
    static void UpdatePivot(engine::Image* image, float scale);
};

}  // namespace brume::ExtensionMethods
