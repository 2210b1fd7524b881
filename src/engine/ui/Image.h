#pragma once
// An image: a sprite (none draws nothing), a colour with alpha, an optional material override, a
// fill amount and the image type. Nothing is drawn.

#include <memory>
#include <string>

#include "engine/res/AssetRef.h"
#include "engine/res/Material.h"
#include "engine/res/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_.shared(); }
    // Null clears the sprite.
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    // The sprite's name, or empty without one.
    std::string spriteName() const { return sprite_ ? sprite_->name() : std::string(); }

    // The override, or null for the default material.
    const std::shared_ptr<Material>& material() const { return material_.shared(); }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; a value that is not a number is ignored.
    void SetFillAmount(float amount);
    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }

    // Sizes the rectangle to the sprite's pixel size, at 100 pixels per unit of the canvas (a sprite
    // of 200 pixels per unit comes out half as large). Without a sprite nothing changes.
    void SetNativeSize();

    template <class V>
    void Reflect(V& v) {
        Graphic::Reflect(v);
        v("sprite", sprite_);
        v("material", material_);
        v("fillAmount", fillAmount_);
        v("type", type_);
    }

private:
    AssetRef<Sprite> sprite_;
    AssetRef<Material> material_;
    float fillAmount_ = 1.0f;
    ImageType type_ = ImageType::Simple;
};

}  // namespace engine
