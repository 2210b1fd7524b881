#pragma once
// The stable 32-bit hash of a state name (FNV-1a over its bytes), the same in code and in assets.

#include <cstdint>
#include <string_view>

namespace engine {

constexpr int StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace engine
