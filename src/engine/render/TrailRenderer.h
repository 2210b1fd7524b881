#pragma once
// A trail behind a moving object: its colour gradient, as the game sets it. Nothing is drawn.

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    const Gradient& colorGradient() const { return colorGradient_; }
    void SetColorGradient(Gradient gradient) { colorGradient_ = std::move(gradient); }

    template <class V>
    void Reflect(V& v) {
        Renderer::Reflect(v);
        v("colorGradient", colorGradient_);
    }

private:
    Gradient colorGradient_;
};

}  // namespace engine
