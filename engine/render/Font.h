#pragma once
// The CJK font the game's texts are drawn with: the "fontFile" setting, or a
// Chinese sans font found through fontconfig (Debian: fonts-wqy-microhei).
// A setting naming no file, or a file that is not a font, is logged once and
// the fontconfig font is used instead.
// The few signs it lacks (superscript digits ...) are drawn from a Latin
// fallback font, DejaVu Sans (fonts-dejavu-core), when one is installed.
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Fonts {
public:
    // Opens SDL2_ttf and finds the font. False with a message naming the
    // package to install when there is none; then texts cannot be drawn.
    static bool Init(std::string* error = nullptr);
    static bool IsReady();
    static void Shutdown();
    // The font file in use ("" before Init).
    static const std::string& FontFile();
    // Finds a CJK font file through fontconfig ("" when none).
    static std::string FindCjkFont();
    // The font at a pixel size (opened once per size), nullptr when not ready.
    static TTF_Font* AtSize(int pixels);
    // The fallback font at a pixel size; nullptr when there is none.
    static TTF_Font* FallbackAtSize(int pixels);
    // Whether the game's font, or else the fallback, has a glyph for the
    // code point (false before Init); InMainFont asks the game's font alone.
    static bool HasGlyph(char32_t cp);
    static bool InMainFont(char32_t cp);
    // The characters of a text the font has no glyph for, each once, in the
    // order they first appear (line breaks, tabs and other controls excepted).
    static std::u32string MissingGlyphs(std::u32string_view text);
    // Message naming what to install.
    static std::string MissingFontMessage();
};

}  // namespace eng
