#pragma once
// A texture that a camera or a video player draws into: its size and depth-buffer bits. Nothing
// is drawn; the size and what was asked of it are what the game reads back.

#include <memory>

#include "engine/res/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    // A size below 1 pixel is raised to 1, as the platform refuses empty textures.
    RenderTexture(int width, int height, int depth);

    int depth() const { return depth_; }
    // Frees the texture's memory on the device; the object stays usable and can be drawn into again.
    void Release() { released_ = true; }
    bool released() const { return released_; }

private:
    int depth_;
    bool released_ = false;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
