#pragma once
// Cross-promotion in tests: the remote list's text from entries given in code, and the bytes of a
// small PNG image. For the framework's tests only: header-only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace testsupport {

struct PromoEntry {
    std::string game_name = "Other Game";
    std::string location = "main_menu";
    int max_stage = 0;
    std::string width = "320";
    std::string height = "180";
    std::string videoUrl{};
    std::string imageUrl{};
    std::string promoUrl = "game:org.other.game";
};

// The "across_promo" text of the entries.
inline std::string PromoList(const std::vector<PromoEntry>& entries) {
    engine::Json list = engine::Json::array();
    for (const PromoEntry& e : entries) {
        list.push_back(engine::Json{{"game_name", e.game_name},
                                    {"location", e.location},
                                    {"max_stage", e.max_stage},
                                    {"width", e.width},
                                    {"height", e.height},
                                    {"videoUrl", e.videoUrl},
                                    {"imageUrl", e.imageUrl},
                                    {"promoUrl", e.promoUrl}});
    }
    return list.dump();
}

// A PNG's signature and header of the given size, as an image file begins.
inline std::string PngBytes(std::uint32_t width = 64, std::uint32_t height = 32) {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    auto put32 = [&bytes](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xff));
    };
    put32(13);
    bytes += "IHDR";
    put32(width);
    put32(height);
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    return bytes;
}

}  // namespace testsupport
