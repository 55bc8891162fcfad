#pragma once
// The CJK font the game's texts are drawn with: the "fontFile" setting, or a
// Chinese sans font found through fontconfig (Debian: fonts-wqy-microhei).
#include <string>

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
    // Message naming what to install.
    static std::string MissingFontMessage();
};

}  // namespace eng
