#pragma once
// A stable 32-bit hash of a text (FNV-1a over its UTF-8 bytes), for names derived from texts that
// must be the same on every run and machine, such as cached media file names. Not for security.

#include <cstdint>
#include <string_view>

namespace engine {

constexpr std::uint32_t Fnv1a32(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace engine
