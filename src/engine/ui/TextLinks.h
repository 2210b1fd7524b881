#pragma once
// Links in a label's rich text, written by designers as <link="id">shown text</link> (the quotes
// may be left out), and the lookup of the link under a pointer.
//
// Headless labels have no glyphs, so the lookup uses a layout of its own: the shown characters
// (the text without any tags) sit in equal-width cells on one line across the label's rectangle,
// from its left edge to its right edge, over its whole height. A label without a RectTransform, or
// with an empty rectangle, has no link under any position.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class Label;

struct TextLink {
    std::string id;
    int firstCharacter = 0;  // among the shown characters (UTF-8 code points)
    int characterCount = 0;

    bool operator==(const TextLink&) const = default;
};

// The links of a rich text, in order. A link left open runs to the end of the text; a link opened
// inside another one ends the first.
std::vector<TextLink> FindTextLinks(std::string_view richText);

// The number of shown characters of a rich text.
int ShownCharacterCount(std::string_view richText);

// The index (into FindTextLinks of the label's text) of the link under the world position, or -1.
int FindIntersectingLink(const Label& label, Vector2 worldPosition);

}  // namespace engine
