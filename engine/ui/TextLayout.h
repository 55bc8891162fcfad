#pragma once
// Text shaping for the scene: colour markup, wrapping, alignment and sizes.
// Widths come from a built-in table of the game's font (CJK one em, ASCII as
// the font has them), so layouts are the same with or without a font and
// logic tests need none. A GlyphMetrics set here replaces the table.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Types.h"

namespace eng {

// Advance widths of the drawing font, in ems (the font's size = 1).
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    virtual float Advance(char32_t cp) = 0;
};
// The renderer's font installs its metrics; nullptr returns to the fixed ones.
void SetGlyphMetrics(GlyphMetrics* metrics);
GlyphMetrics* GetGlyphMetrics();
// Bumped whenever the metrics change (cached layouts are then stale).
int GlyphMetricsGeneration();

// A character with its colour after the markup was read.
struct RichChar {
    char32_t cp;
    Color color;
};
// Reads <color=red>, <color=#rrggbb>, <color=#rrggbbaa> ... </color> (nested),
// and also <b>, </b>, <i>, </i>, <size=N>, </size> (dropped, drawn plain).
// Anything else, including a broken tag, stays as text. Invalid UTF-8 bytes
// become U+FFFD.
std::vector<RichChar> ParseRichText(std::string_view text, Color base, bool richText = true);
// The text without its markup (what the player reads).
std::string StripRichText(std::string_view text);

struct LaidGlyph {
    char32_t cp;
    float x;         // left edge, from the box's left, in text units
    float centerY;   // middle of the glyph's line, from the box's top, downwards
    Color color;
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;  // blanks and line feeds are not listed
    int lineCount = 0;
    float fontSize = 0;
    float lineHeight = 0;     // distance between two baselines
    float contentWidth = 0;   // widest line
    float contentHeight = 0;  // lineCount * lineHeight
    bool bold = false;        // drawn with the bold style
};

struct TextStyle {
    float fontSize = 38;
    Color color = colors::Black;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;
};

// The advance of one character at a font size, as the layout uses it.
float GlyphAdvance(char32_t cp, float fontSize);

// The height of one line for a font size and spacing: fontSize * 1.25 * spacing.
float LineHeight(float fontSize, float lineSpacing);

// Lays the text out in a box of the given size (width limits wrapping when
// `wrap` is set; height only matters for vertical alignment). Line feeds
// always break; wrapping breaks between CJK characters and between Latin
// words at blanks, but never so that a line starts with a closing mark
// (。，」） ...) or ends with an opening one (「（“ ...): the break then moves
// earlier, so the character before a closing mark, or the opening mark
// itself, goes down to the next line, unless that would leave a line empty.
TextLayoutResult LayoutText(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight);

// Code points of a UTF-8 text (invalid bytes become U+FFFD).
std::u32string DecodeUtf8(std::string_view s);
std::string EncodeUtf8(std::u32string_view s);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace eng
