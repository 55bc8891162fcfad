#include "engine/ui/Text.h"

#include <cmath>
#include <string>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ui/Painter.h"

namespace eng {

Text::Text() {
    raycastTarget = false;
    color = Color{76, 78, 82, 255};
}

void Text::SetText(std::string text) {
    if (!IsValidUtf8(text)) {
        Log::Error("文本不是有效的 UTF-8, 已替换无效字节: " + (node() ? node()->Path() : std::string()));
        text = SanitizeUtf8(text);
    }
    text_ = std::move(text);
}

std::string Text::PlainText() const {
    return richText ? StripRichText(text_) : EncodeUtf8(DecodeUtf8(text_));
}

TextStyle Text::Style() const {
    TextStyle s;
    s.fontSize = fontSize;
    s.color = color;
    s.alignment = alignment;
    s.wrap = wrap;
    s.richText = richText;
    s.lineSpacing = lineSpacing;
    return s;
}

static bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.color == b.color && a.alignment == b.alignment && a.wrap == b.wrap &&
           a.richText == b.richText && a.lineSpacing == b.lineSpacing;
}

// Whether a laid-out text stays inside a box: one line within its width, a
// wrapped text also within its height (half a pixel spare for rounding).
static bool FitsBox(const TextLayoutResult& r, bool wrap, Vec2 box) {
    const float spare = 0.5f;
    return r.contentWidth <= box.x + spare && (!wrap || r.contentHeight <= box.y + spare);
}

// The text at the largest whole size from style.fontSize down to minSize
// that fits the box; at minSize when none does.
static TextLayoutResult ShrinkToFit(const std::string& text, TextStyle style, float minSize, Vec2 box) {
    TextLayoutResult r = LayoutText(text, style, box.x, box.y);
    if (minSize <= 0 || minSize >= style.fontSize || FitsBox(r, style.wrap, box)) return r;
    const float full = style.fontSize;
    style.fontSize = minSize;
    TextLayoutResult best = LayoutText(text, style, box.x, box.y);
    // Sizes between the two: a smaller text never needs more room, so the
    // largest that fits is found by halving.
    int lo = static_cast<int>(std::floor(minSize)) + 1, hi = static_cast<int>(std::ceil(full)) - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        style.fontSize = static_cast<float>(mid);
        TextLayoutResult t = LayoutText(text, style, box.x, box.y);
        if (FitsBox(t, style.wrap, box)) {
            best = std::move(t);
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

const TextLayoutResult& Text::Layout() const {
    Vec2 size = node() ? node()->RectSize() : Vec2{0, 0};
    TextStyle st = Style();
    int gen = GlyphMetricsGeneration();
    bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    if (cacheGen_ != gen || cacheW_ != size.x || cacheH_ != size.y || cacheText_ != text_ ||
        !SameStyle(st, cacheStyle_) || cache_.bold != bold || cacheMin_ != minFontSize) {
        cache_ = ShrinkToFit(text_, st, minFontSize, size);
        cache_.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
        cacheGen_ = gen;
        cacheW_ = size.x;
        cacheH_ = size.y;
        cacheMin_ = minFontSize;
        cacheText_ = text_;
        cacheStyle_ = st;
    }
    return cache_;
}

float Text::PreferredHeight() const { return Layout().contentHeight; }

float Text::PreferredWidth() const {
    TextStyle st = Style();
    st.wrap = false;
    return LayoutText(text_, st, 0, 0).contentWidth;
}

int Text::LineCount() const { return Layout().lineCount; }

void Text::Draw(Painter& p) {
    if (text_.empty() || color.a == 0) return;
    const TextLayoutResult& l = Layout();
    Rect r = node()->LocalRect();
    p.DrawText(l, {r.x, r.y + r.h});
}

}  // namespace eng
