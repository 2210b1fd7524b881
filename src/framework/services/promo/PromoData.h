#pragma once
// One promoted game of the remote list "across_promo": where it is offered, from which stage on,
// its video (with its pixel size) and image addresses, and its link ("game:" + the promoted app's
// store identifier, or "link:" + an address). The download pass fills in the local paths of the
// media it saved.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/res/Texture.h"
#include "engine/rt/Reflect.h"

namespace brume {

struct PromoData {
    // Pixel sizes accepted for a video's render texture.
    static constexpr int kMinVideoSize = 1;
    static constexpr int kMaxVideoSize = 4096;

    std::string game_name;
    std::string location;
    std::int32_t max_stage = 0;
    std::string width;
    std::string height;
    std::string videoUrl;
    std::string imageUrl;
    std::string promoUrl;
    std::string VideoFileDownloaded;
    std::string ImageFileDownloaded;
    // The decoded image, when a player asked to keep it; never read from or written to the list.
    std::shared_ptr<engine::Texture> mCacheTexture;

    ENGINE_REFLECT(game_name, location, max_stage, width, height, videoUrl, imageUrl, promoUrl,
                   VideoFileDownloaded, ImageFileDownloaded)

    // The video's size when both texts are decimal integers from 1 to 4096; none otherwise.
    std::optional<std::pair<int, int>> VideoSize() const;

    // The same offer: location, video, image and link.
    friend bool operator==(const PromoData& a, const PromoData& b) {
        return a.location == b.location && a.videoUrl == b.videoUrl && a.imageUrl == b.imageUrl &&
               a.promoUrl == b.promoUrl;
    }
};

using PromoDataPtr = std::shared_ptr<PromoData>;

}  // namespace brume
