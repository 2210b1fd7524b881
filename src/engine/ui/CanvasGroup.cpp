/*
 * Stores a group's alpha, testing for NaN first because clamping would not remove it.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    if (std::isnan(alpha)) return;
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace engine
