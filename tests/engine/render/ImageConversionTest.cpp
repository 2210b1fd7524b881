// Decoding image files: a PNG gives a texture of its size; anything else, or a damaged header,
// gives none.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/ImageConversion.h"

namespace engine {
namespace {

// The signature and an IHDR chunk of the given size (the rest of a real file is not read).
std::string PngHeader(std::uint32_t width, std::uint32_t height, std::uint32_t chunkLength = 13) {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    auto put32 = [&bytes](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xff));
    };
    put32(chunkLength);
    bytes += "IHDR";
    put32(width);
    put32(height);
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    return bytes;
}

TEST(ImageConversionTest, OnlyAPngOfAUsableSizeBecomesATexture) {
    const struct {
        const char* name;
        std::string bytes;
        int width;  // 0: no texture
        int height;
    } cases[] = {
        {"png", PngHeader(640, 360), 640, 360},
        {"largest", PngHeader(16384, 1), 16384, 1},
        {"too wide", PngHeader(16385, 1), 0, 0},
        {"no pixels", PngHeader(0, 360), 0, 0},
        {"damaged chunk", PngHeader(640, 360, 12), 0, 0},
        {"cut short", PngHeader(640, 360).substr(0, 20), 0, 0},
        {"not an image", "GIF89a and so on, long enough to be read", 0, 0},
        {"empty", "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto texture = ImageConversion::LoadImage(c.bytes, "poster");
        if (c.width == 0) {
            EXPECT_EQ(texture, nullptr);
            continue;
        }
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->name(), "poster");
        EXPECT_EQ(texture->width, c.width);
        EXPECT_EQ(texture->height, c.height);
    }
}

}  // namespace
}  // namespace engine
