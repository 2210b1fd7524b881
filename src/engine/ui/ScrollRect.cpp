/*
 * Stores scroll positions limited to [0, 1]: 1.7 becomes 1 and -0.2 becomes 0.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    // std::clamp would let NaN through, since every comparison with it is false.
    if (!std::isnan(position)) verticalPosition_ = std::clamp(position, 0.0f, 1.0f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    if (!std::isnan(position)) horizontalPosition_ = std::clamp(position, 0.0f, 1.0f);
}

}  // namespace engine
