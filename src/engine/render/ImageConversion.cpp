/*
 * Reads a PNG's size from its first 24 bytes and makes a Texture given only that size and a name;
 * later bytes are not looked at.
 */
#include "engine/render/ImageConversion.h"

#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
// The signature, then the first chunk: its length (13), its type "IHDR", width and height.
constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 4 + 4;

// The cast to unsigned char stops bytes of 0x80 and above from being sign-extended over the higher
// bits. Bytes 00 00 04 00 give 1024.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

std::shared_ptr<Texture> ImageConversion::LoadImage(std::string_view bytes, std::string name) {
    // The length check comes first because the reads below use fixed offsets, up to byte 23.
    if (bytes.size() < kHeaderBytes || !bytes.starts_with(kPngSignature)) return nullptr;
    if (BigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return nullptr;
    const std::uint32_t width = BigEndian32(bytes, 16);
    const std::uint32_t height = BigEndian32(bytes, 20);
    if (width == 0 || height == 0 || width > kMaxSize || height > kMaxSize) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->SetName(std::move(name));
    texture->width = static_cast<int>(width);
    texture->height = static_cast<int>(height);
    return texture;
}

}  // namespace engine
