#pragma once
// Decoding an image file's bytes into a texture. Headless, only the size is read: a PNG's header
// gives its width and height, and nothing else is accepted.
//
//   std::shared_ptr<Texture> image = ImageConversion::LoadImage(*Files::ReadAll(path), "banner");
//   if (!image) { ... }   // not a PNG, or a damaged one

#include <memory>
#include <string>
#include <string_view>

#include "engine/res/Texture.h"

namespace engine {

class ImageConversion {
public:
    // Pixel sizes above this are refused as damage, as the platform's decoder would.
    static constexpr int kMaxSize = 16384;

    // A new texture named `name`, or null when the bytes are not a PNG image of a usable size.
    static std::shared_ptr<Texture> LoadImage(std::string_view bytes, std::string name = {});
};

}  // namespace engine
