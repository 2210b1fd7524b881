/*
 * Finds the links in rich text and maps a point on a label to one of them. Link tags are cut out
 * first, with byte offsets into the remaining text noted for each link. Those offsets become
 * character positions by stripping the label's other tags from the text before them and counting
 * code points. The hit test turns a world point into a character index and looks for the link
 * whose range holds it.
 */
#include "engine/ui/TextLinks.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

int CodePoints(std::string_view text) {
    int count = 0;
    for (const char c : text) {
        // Continuation bytes of UTF-8 start with the bits 10.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// Shown characters of a text that still holds the label's own tags but no link tags.
int ShownOf(std::string_view text) { return CodePoints(Label::StripRichText(text)); }

// The identifier of an opening link tag `<link=...>` (the whole tag given), without quotes.
std::string LinkId(std::string_view tag) {
    std::string_view value = tag.substr(6, tag.size() - 7);  // between "<link=" and ">"
    // Quotes are removed only as a matching pair, so a lone quote mark stays part of the
    // identifier.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

struct LinkSpan {
    std::string id;
    size_t begin;  // byte offsets into the text without link tags
    size_t end;
};

// Takes the link tags out of `text`, noting where each link began and ended in what remains.
std::string WithoutLinkTags(std::string_view text, std::vector<LinkSpan>& spans) {
    std::string out;
    bool open = false;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i, close - i + 1);
                if (tag.starts_with("<link=")) {
                    if (open) spans.back().end = out.size();
                    // npos stands for an end not yet known; the next link tag or the end of the
                    // text replaces it.
                    spans.push_back({LinkId(tag), out.size(), std::string::npos});
                    open = true;
                    i = close + 1;
                    continue;
                }
                if (tag == "</link>") {
                    // A closing tag with no link open is still dropped from the text but changes
                    // no span.
                    if (open) spans.back().end = out.size();
                    open = false;
                    i = close + 1;
                    continue;
                }
            }
        }
        // Other tags, and a '<' with no '>' after it, are copied as they stand for ShownOf to
        // handle.
        out += text[i];
        ++i;
    }
    if (open) spans.back().end = out.size();
    return out;
}

}  // namespace

std::vector<TextLink> FindTextLinks(std::string_view richText) {
    std::vector<LinkSpan> spans;
    const std::string plain = WithoutLinkTags(richText, spans);
    std::vector<TextLink> links;
    for (const LinkSpan& span : spans) {
        // Converts byte offsets to character positions. In "é <link=x>you</link>" the remaining
        // text is "é you" with é taking two bytes, so begin 3 and end 6 become 2 and 5, a link of
        // 3 characters.
        const int first = ShownOf(std::string_view(plain).substr(0, span.begin));
        const int last = ShownOf(std::string_view(plain).substr(0, span.end));
        links.push_back({span.id, first, last - first});
    }
    return links;
}

int ShownCharacterCount(std::string_view richText) {
    std::vector<LinkSpan> spans;
    return ShownOf(WithoutLinkTags(richText, spans));
}

int FindIntersectingLink(const Label& label, Vector2 worldPosition) {
    const RectTransform* rectTransform = label.gameObject().GetComponent<RectTransform>();
    if (!rectTransform) return -1;
    const Rect rect = rectTransform->rect();
    const int shown = ShownCharacterCount(label.text());
    // Leaving here also keeps the divisions below from dividing by zero.
    if (rect.width <= 0.0f || rect.height <= 0.0f || shown == 0) return -1;

    const Vector3 world(worldPosition.x, worldPosition.y, label.transform().position().z);
    const Vector3 local = label.transform().InverseTransformPoint(world);
    const float across = (local.x - rect.x) / rect.width;
    const float up = (local.y - rect.y) / rect.height;
    // The right edge is excluded because across = 1 would give a cell one past the last. Height
    // selects no cell, so the top edge counts as inside.
    if (across < 0.0f || across >= 1.0f || up < 0.0f || up > 1.0f) return -1;

    // With 10 shown characters, across = 0.37 gives floor(3.7) = 3, the fourth cell.
    const int character = static_cast<int>(std::floor(across * static_cast<float>(shown)));
    const std::vector<TextLink> links = FindTextLinks(label.text());
    for (size_t i = 0; i < links.size(); ++i) {
        const TextLink& link = links[i];
        // The range is half-open, so a link around no text matches no character yet keeps its
        // index.
        if (character >= link.firstCharacter && character < link.firstCharacter + link.characterCount) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace engine
