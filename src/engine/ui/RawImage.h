#pragma once
// A raw image: a texture shown as it is. Hidden when disabled (and then it takes no touches).

#include <memory>
#include <string>

#include "engine/res/AssetRef.h"
#include "engine/res/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_.shared(); }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    // The texture's name, or empty without one.
    std::string textureName() const { return texture_ ? texture_->name() : std::string(); }

    template <class V>
    void Reflect(V& v) {
        Graphic::Reflect(v);
        v("texture", texture_);
    }

private:
    AssetRef<Texture> texture_;
};

}  // namespace engine
