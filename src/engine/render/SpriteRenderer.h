#pragma once
// A sprite placed in the world (arena backdrops): its colour with alpha. Nothing is drawn.

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    template <class V>
    void Reflect(V& v) {
        Renderer::Reflect(v);
        v("color", color_);
    }

private:
    Color color_ = Color::white();
};

}  // namespace engine
