#pragma once
// A text label: the text as written, rich-text tags and all (tests compare the raw text), plus the
// text a reader would see with the tags taken out. Font size, alignment, wrapping and colour are
// state only; nothing is laid out or drawn.

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Label : public Graphic {
public:
    const std::string& text() const { return text_; }
    // A text kept by the caller is copied into the label's own storage, which it reuses.
    void SetText(const std::string& text) { text_ = text; }
    void SetText(std::string&& text) { text_ = std::move(text); }
    // The text without its rich-text tags (<color=...>, <size=...>, <b>, <i> and their closings).
    std::string strippedText() const { return StripRichText(text_); }

    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    bool wordWrapping() const { return wordWrapping_; }
    void SetWordWrapping(bool wrap) { wordWrapping_ = wrap; }

    // Anything in angle brackets that is not one of the tags above stays as written.
    static std::string StripRichText(std::string_view text);

    template <class V>
    void Reflect(V& v) {
        Graphic::Reflect(v);
        v("text", text_);
        v("fontSize", fontSize_);
        v("alignment", alignment_);
        v("wordWrapping", wordWrapping_);
    }

private:
    std::string text_;
    float fontSize_ = 36.0f;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    bool wordWrapping_ = true;
};

// A label placed in the world rather than on a canvas (damage numbers); the same state.
class WorldLabel : public Label {};

}  // namespace engine
