#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {

RenderTexture::RenderTexture(int width_, int height_, int depth) : depth_(depth) {
    width = std::max(1, width_);
    height = std::max(1, height_);
}

}  // namespace engine
