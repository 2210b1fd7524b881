#pragma once
// The bytes an image file begins with, for tests of what decodes them: a PNG's signature and its
// header chunk (IHDR) of the given size. Nothing past the header is written.

#include <cstdint>
#include <string>

namespace testsupport {

inline std::string PngBytes(std::uint32_t width = 64, std::uint32_t height = 32,
                            std::uint32_t chunkLength = 13) {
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

}  // namespace testsupport
