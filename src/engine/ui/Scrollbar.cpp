/*
 * Limits a new value to [0, 1] and announces it only when the stored value changes.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Scrollbar::SetValue(float value) {
    if (std::isnan(value)) return;
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (clamped == value_) return;
    // Stored before the event runs, so a listener that reads value() sees the new one.
    value_ = clamped;
    onValueChanged.Invoke(value_);
}

}  // namespace engine
