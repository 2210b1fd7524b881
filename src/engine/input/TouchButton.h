#pragma once
// A named button of the kit ("ATK", "BLOCK", ...): down in the frame a touch begins, held while it
// stays. Its image colour is what the skill buttons copy: the designer's colour, with alpha 0 while
// the button does not show.

#include "engine/input/ScriptedPress.h"
#include "engine/input/TouchControl.h"
#include "engine/math/Color.h"

namespace engine {

class TouchButton : public TouchControl {
public:
    TouchButton();
    ~TouchButton() override;

    bool isDown() const { return takesTouches() && sample_.down; }
    bool isPressed() const override { return takesTouches() && sample_.held; }

    Color imageColor() const { return isShown() ? color_ : color_.WithAlpha(0.0f); }
    void SetImageColor(Color color) { color_ = color; }

    template <class V>
    void Reflect(V& v) {
        TouchControl::Reflect(v);
        v("color", color_);
    }

private:
    friend class TouchControls;
    PressSample sample_;
    Color color_ = Color::white();
};

}  // namespace engine
