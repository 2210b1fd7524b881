#include "framework/services/promo/PromoData.h"

namespace brume {
namespace {

// Digits only, no sign, no blank, no unit; at most four digits can be in range.
std::optional<int> ParseSize(const std::string& text) {
    if (text.empty() || text.size() > 4) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < PromoData::kMinVideoSize || value > PromoData::kMaxVideoSize) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::pair<int, int>> PromoData::VideoSize() const {
    const std::optional<int> w = ParseSize(width);
    const std::optional<int> h = ParseSize(height);
    if (!w || !h) return std::nullopt;
    return std::pair{*w, *h};
}

}  // namespace brume
