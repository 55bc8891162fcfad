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
    // Above 0: a text too big for its rectangle is drawn at the largest
    // whole size down to this one that fits (one line: the width; wrapped:
    // the height as well). Names of any length use it, so each place fits
    // its longest name without code of its own. At this size the text is
    // drawn as it falls, overflowing when it must.
    float minFontSize = 0;

    // Height the text needs at the node's current width (at the size it is
    // drawn, which minFontSize may make smaller), and the width of its
    // longest line unwrapped at fontSize.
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
    mutable float cacheW_ = -1, cacheH_ = -1, cacheMin_ = -1;
    mutable int cacheGen_ = -1;
};

}  // namespace eng
