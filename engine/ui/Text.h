#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Types.h"

namespace eng {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
    ENG_CLONEABLE(Text)
public:
    Text();
    Text(const Text&) = default;
    // Invalid UTF-8 is shown with replacement characters (and logged once).
    void SetText(std::string text);
    const std::string& GetText() const { return text_; }
    // The text without colour markup.
    std::string PlainText() const;

    float fontSize = 38;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // wrap at the rectangle's width (else one line per line feed)
    float lineSpacing = 1.0f;
    bool richText = true;
    FontStyle fontStyle = FontStyle::Normal;

    // Height the text needs at the node's current width, and the width of its
    // longest line unwrapped.
    float PreferredHeight() const;
    float PreferredWidth() const;
    int LineCount() const;
    const TextLayoutResult& Layout() const;

    void Draw(Painter& p) override;
private:
    TextStyle Style() const;
    std::string text_;
    // Cache of the last layout.
    mutable TextLayoutResult cache_;
    mutable std::string cacheText_;
    mutable TextStyle cacheStyle_;
    mutable float cacheW_ = -1, cacheH_ = -1;
    mutable int cacheGen_ = -1;
};

}  // namespace eng
