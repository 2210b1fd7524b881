// Decoding image files: a PNG gives a texture of its size; anything else, or a damaged header,
// gives none.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/ImageConversion.h"
#include "support/ImageBytes.h"

namespace engine {
namespace {

// The accepted width ends at 16384, and a refused file gives a null texture rather than one of
// size zero. Twenty bytes of a PNG hold the signature (8), the chunk's length and type (8) and the
// width (4), so "cut short" ends just before the height.
TEST(ImageConversionTest, OnlyAPngOfAUsableSizeBecomesATexture) {
    const struct {
        const char* name;
        std::string bytes;
        int width;  // 0: no texture
        int height;
    } cases[] = {
        {"png", testsupport::PngBytes(640, 360), 640, 360},
        {"largest", testsupport::PngBytes(16384, 1), 16384, 1},
        {"too wide", testsupport::PngBytes(16385, 1), 0, 0},
        {"no pixels", testsupport::PngBytes(0, 360), 0, 0},
        {"damaged chunk", testsupport::PngBytes(640, 360, 12), 0, 0},
        {"cut short", testsupport::PngBytes(640, 360).substr(0, 20), 0, 0},
        {"not an image", "GIF89a and so on, long enough to be read", 0, 0},
        {"empty", "", 0, 0},
    };
    for (const auto& c : cases) {
        // Names the failing row, as the checks below are the same for each.
        SCOPED_TRACE(c.name);
        const auto texture = ImageConversion::LoadImage(c.bytes, "poster");
        if (c.width == 0) {
            EXPECT_EQ(texture, nullptr);
            continue;
        }
        // Stops the test on null, because the next lines dereference the texture.
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->name(), "poster");
        EXPECT_EQ(texture->width, c.width);
        EXPECT_EQ(texture->height, c.height);
    }
}

}  // namespace
}  // namespace engine
