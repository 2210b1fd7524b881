#pragma once

#include <cstdint>

namespace brume::ExtensionMethods {

class LayerMaskExtensions {
public:
    // Turns a layer number held in a mask's value into that layer's mask bit: 1 << (value mod 32).
    static std::int32_t GetRaycastValue(std::int32_t maskValue) {
        const int layer = ((maskValue % 32) + 32) % 32;
        return static_cast<std::int32_t>(std::uint32_t{1} << layer);
    }
};

}  // namespace brume::ExtensionMethods
