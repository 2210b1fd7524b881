#pragma once
// Cross-promotion in tests: the remote list's text from entries given in code (and, through
// ImageBytes.h, the bytes of a small PNG image). For the framework's tests only: header-only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "support/ImageBytes.h"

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

}  // namespace testsupport
