#pragma once

#include <cmath>

#include "engine/math/Quaternion.h"

namespace brume::ExtensionMethods {

class QuaternionExtensions {
public:
    // No component is NaN or infinite.
    static bool IsValid(const engine::Quaternion& q) {
        return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
    }
};

}  // namespace brume::ExtensionMethods
