#include "engine/ui/Label.h"

#include <array>

namespace engine {
namespace {

// Whether `tag` (the text between '<' and '>') is a rich-text tag: a known name, opening with an
// optional "=value" or closing with a leading '/'.
bool IsRichTextTag(std::string_view tag) {
    static constexpr std::array<std::string_view, 4> kNames{"color", "size", "b", "i"};
    const bool closing = !tag.empty() && tag.front() == '/';
    if (closing) tag.remove_prefix(1);
    const size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    if (closing && equals != std::string_view::npos) return false;
    for (std::string_view known : kNames) {
        if (name == known) return closing || equals == std::string_view::npos || equals + 1 < tag.size();
    }
    return false;
}

}  // namespace

std::string Label::StripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && IsRichTextTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace engine
