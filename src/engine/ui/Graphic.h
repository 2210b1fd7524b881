#pragma once
// The base of every visible UI element (images, raw images, labels): a colour with alpha and
// whether touches stop on it (raycast target). A disabled graphic is hidden and takes no touches.

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    // Changes the alpha only, keeping the colour.
    void SetAlpha(float alpha) { color_.a = alpha; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    template <class V>
    void Reflect(V& v) {
        v("color", color_);
        v("raycastTarget", raycastTarget_);
    }

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
