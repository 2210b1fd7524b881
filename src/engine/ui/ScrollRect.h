#pragma once
// A scroll view as state: its normalised scroll positions (vertical 1 = top, 0 = bottom;
// horizontal 0 = left) and whether it scrolls each way. Positions are clamped to [0, 1], because
// the targets screens compute can leave that range. There is no drag physics.

#include "engine/scene/Component.h"

namespace engine {

class ScrollRect : public Component {
public:
    float verticalNormalizedPosition() const { return verticalPosition_; }
    // Clamped to [0, 1]; a value that is not a number is ignored.
    void SetVerticalNormalizedPosition(float position);
    float horizontalNormalizedPosition() const { return horizontalPosition_; }
    void SetHorizontalNormalizedPosition(float position);

    // Whether dragging scrolls that way; code may set the positions either way.
    bool vertical() const { return vertical_; }
    void SetVertical(bool scrolls) { vertical_ = scrolls; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool scrolls) { horizontal_ = scrolls; }

    template <class V>
    void Reflect(V& v) {
        v("vertical", vertical_);
        v("horizontal", horizontal_);
        v("verticalNormalizedPosition", verticalPosition_);
        v("horizontalNormalizedPosition", horizontalPosition_);
    }

private:
    float verticalPosition_ = 1.0f;
    float horizontalPosition_ = 0.0f;
    bool vertical_ = true;
    bool horizontal_ = true;
};

}  // namespace engine
