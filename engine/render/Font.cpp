/*
 * Chooses the main font file and, where one is installed, a second font for characters the first
 * lacks, then hands out SDL_ttf handles by pixel size. Init has to succeed first: it tries the
 * configured file, then the fontconfig search, and opens the result at the measuring size. Later
 * requests go through OpenAt, which opens a size at its first use and keeps it, while glyph
 * questions are answered from the measuring size. All of this sits in one FontState, which
 * Shutdown empties so that Init can run again.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <map>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace eng {

namespace {

// Whether a glyph exists does not depend on the size, so coverage questions share this one handle,
// already opened by Init.
constexpr int kMeasureSize = 64;

struct FontState {
    bool ready = false;
    std::string file;
    // The font files' bytes, read once: every size reads its glyphs from
    // here instead of seeking and reading the file for each one.
    std::string bytes, fallbackBytes;
    // Open handles by clamped pixel size, owned here. They read from the byte strings above, which
    // must stay unchanged until the handles are closed.
    std::map<int, TTF_Font*> sizes;
    // A Latin font for the few signs the Chinese font lacks (superscript
    // digits ...); "" when none is installed.
    std::string fallbackFile;
    std::map<int, TTF_Font*> fallbackSizes;
    // Answers of InMainFont (asked for every glyph drawn).
    std::unordered_map<char32_t, bool> inMain;
    // A process that never called Fonts::Shutdown (tests, an early exit)
    // closes its fonts here, while SDL_ttf is still up.
    ~FontState() {
        // Once SDL_ttf has shut down its fonts can no longer be closed, so they are left alone.
        // This body runs before the members are destroyed, so the bytes still exist while fonts
        // close.
        if (!TTF_WasInit()) return;
        for (auto* m : {&sizes, &fallbackSizes})
            for (auto& [size, f] : *m)
                if (f) TTF_CloseFont(f);
    }
};

// The whole file, or "" when it cannot be read.
std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) : std::string();
}

// The font at a size, read from the file's bytes or, without them, the file.
TTF_Font* Open(const std::string& file, const std::string& bytes, int px) {
    if (bytes.empty()) return TTF_OpenFontIndex(file.c_str(), px, 0);
    // SDL_RWFromConstMem does not copy, so the string must outlive the font. The 1 makes SDL_ttf
    // close the stream together with the font, and face 0 is the first one in a .ttc collection.
    return TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, px, 0);
}

TTF_Font* OpenAt(const std::string& file, const std::string& bytes, std::map<int, TTF_Font*>& sizes, int px) {
    // Clamping comes before the lookup, so requests for 2 and 4 pixels share one handle.
    if (px < 4) px = 4;
    if (px > 400) px = 400;
    auto it = sizes.find(px);
    if (it != sizes.end()) return it->second;
    TTF_Font* f = Open(file, bytes, px);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // A failed open is stored as null too, so later requests for that size return at once instead
    // of trying again.
    sizes[px] = f;
    return f;
}

// DejaVu Sans (Debian: fonts-dejavu-core), or what fontconfig offers for it.
std::string FindFallbackFont(const std::string& main) {
    if (!FcInit()) return "";
    std::string found;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:style=Book"));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    // The match is the nearest font installed, not necessarily the one asked for, which is why the
    // result is checked below.
    if (FcPattern* m = FcFontMatch(nullptr, pat, &res)) {
        FcChar8* file = nullptr;
        // The string belongs to the pattern, so it is copied before the pattern is destroyed.
        if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch) found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(m);
    }
    FcPatternDestroy(pat);
    std::string ext = found.size() > 4 ? found.substr(found.size() - 4) : "";
    // The main font itself would add no glyphs as a fallback, and a match with another extension,
    // such as a .pcf bitmap font, counts as none.
    if (found == main || (ext != ".ttf" && ext != ".otf" && ext != ".ttc")) return "";
    return found;
}

FontState& S() {
    static FontState s;
    return s;
}

bool IsFile(const std::string& p) {
    struct stat st {};
    return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string Fonts::MissingFontMessage() {
    return "找不到可显示中文的字体。请安装 fonts-wqy-microhei (sudo apt-get install fonts-wqy-microhei), "
           "或在设置 fontFile (环境变量 LIFE_FONTFILE) 中指定一个字体文件。"
           " / No Chinese font found: install the package fonts-wqy-microhei, or set fontFile.";
}

// Lists the fonts that fontconfig says cover zh-cn and keeps the file with the lowest rank; on a
// tie the first one listed stays. The worst rank is 5 + 3 = 8, below the starting 99, so any
// existing file beats none.
std::string Fonts::FindCjkFont() {
    if (!FcInit()) return "";
    std::string best;
    int bestRank = 99;
    FcPattern* pat = FcPatternCreate();
    FcLangSet* ls = FcLangSetCreate();
    FcLangSetAdd(ls, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddLangSet(pat, FC_LANG, ls);
    FcObjectSet* os = FcObjectSetBuild(FC_FILE, FC_FAMILY, FC_STYLE, static_cast<char*>(nullptr));
    FcFontSet* set = FcFontList(nullptr, pat, os);
    if (set) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            FcChar8* family = nullptr;
            FcChar8* style = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
            FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family);
            FcPatternGetString(set->fonts[i], FC_STYLE, 0, &style);
            std::string fam = family ? reinterpret_cast<const char*>(family) : "";
            std::string sty = style ? reinterpret_cast<const char*>(style) : "";
            std::string f = reinterpret_cast<const char*>(file);
            if (!IsFile(f)) continue;
            int rank = 5;
            if (fam.find("Micro Hei") != std::string::npos && fam.find("Mono") == std::string::npos) rank = 0;
            else if (fam.find("Noto Sans CJK") != std::string::npos || fam.find("Noto Sans SC") != std::string::npos) rank = 1;
            else if (fam.find("Sans") != std::string::npos || fam.find("Hei") != std::string::npos) rank = 2;
            // A bold Noto Sans CJK gets 1 + 3 = 4: it loses to a regular face of another Sans
            // family at 2, but beats an unrecognised regular one at 5.
            if (sty.find("Bold") != std::string::npos) rank += 3;
            if (rank < bestRank) { bestRank = rank; best = f; }
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(os);
    FcLangSetDestroy(ls);
    FcPatternDestroy(pat);
    return best;
}

// The state is marked ready only after the main font has opened, so a call after a failure starts
// the whole search again.
bool Fonts::Init(std::string* error) {
    FontState& s = S();
    if (s.ready) return true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        std::string m = std::string("SDL_ttf 无法初始化: ") + TTF_GetError();
        if (error) *error = m;
        Log::Error(m);
        return false;
    }
    std::string file = Settings::Get().fontFile;
    if (!file.empty() && !IsFile(file)) {
        Log::Error("设置的字体文件不存在: " + file + ", 改用系统字体");
        file.clear();
    }
    // Every size reads its glyphs from the file's bytes, the measuring size
    // opened here included (its hinting left as it is).
    TTF_Font* probe = nullptr;
    if (!file.empty()) {
        s.bytes = ReadAll(file);
        probe = Open(file, s.bytes, kMeasureSize);
    }
    // Clearing the name sends an unusable configured file down the same path as an empty setting.
    if (!file.empty() && !probe) {
        Log::Error("设置的字体文件无法作为字体打开: " + file + " (" + TTF_GetError() + "), 改用系统字体");
        file.clear();
        s.bytes.clear();
    }
    if (file.empty()) file = FindCjkFont();
    if (file.empty()) {
        if (error) *error = MissingFontMessage();
        Log::Error(MissingFontMessage());
        return false;
    }
    // A probe from the configured file is kept; only a file found by the search still has to be
    // read and opened.
    if (!probe) {
        s.bytes = ReadAll(file);
        probe = Open(file, s.bytes, kMeasureSize);
    }
    if (!probe) {
        std::string m = "字体无法打开: " + file + " (" + TTF_GetError() + "). " + MissingFontMessage();
        if (error) *error = m;
        Log::Error(m);
        s.bytes.clear();
        return false;
    }
    s.file = file;
    // The probe becomes the cache entry for its size, so AtSize reuses it and Shutdown closes it.
    s.sizes[kMeasureSize] = probe;
    s.ready = true;
    s.fallbackFile = FindFallbackFont(file);
    if (!s.fallbackFile.empty()) s.fallbackBytes = ReadAll(s.fallbackFile);
    // Tries the fallback once. If it does not open, the emptied name makes FallbackAtSize return
    // null for every size, and Init still succeeds.
    if (!s.fallbackFile.empty() && !OpenAt(s.fallbackFile, s.fallbackBytes, s.fallbackSizes, kMeasureSize))
        s.fallbackFile.clear();
    Log::Info("字体: " + file + (s.fallbackFile.empty() ? "" : " (补充符号: " + s.fallbackFile + ")"));
    return true;
}

bool Fonts::IsReady() { return S().ready; }

// Handles are closed before the bytes they read from are cleared. The remembered glyph answers go
// too, since the next Init may choose another font. SDL_ttf stays initialised, which Init checks
// for.
void Fonts::Shutdown() {
    FontState& s = S();
    if (!s.ready) return;
    for (auto& [size, f] : s.sizes)
        if (f) TTF_CloseFont(f);
    s.sizes.clear();
    for (auto& [size, f] : s.fallbackSizes)
        if (f) TTF_CloseFont(f);
    s.fallbackSizes.clear();
    s.fallbackFile.clear();
    s.fallbackBytes.clear();
    s.inMain.clear();
    s.ready = false;
    s.file.clear();
    s.bytes.clear();
}

const std::string& Fonts::FontFile() { return S().file; }

bool Fonts::HasGlyph(char32_t cp) {
    if (InMainFont(cp)) return true;
    TTF_Font* f = FallbackAtSize(kMeasureSize);
    return f && cp <= 0x10FFFF && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
}

std::u32string Fonts::MissingGlyphs(std::u32string_view text) {
    std::u32string missing;
    for (char32_t c : text) {
        if (c < 0x20 || c == 0x7F) continue;
        // The result doubles as the list of characters already reported, which keeps each one
        // single and in order of appearance.
        if (missing.find(c) != std::u32string::npos) continue;
        if (!HasGlyph(c)) missing += c;
    }
    return missing;
}

TTF_Font* Fonts::AtSize(int px) {
    FontState& s = S();
    if (!s.ready) return nullptr;
    return OpenAt(s.file, s.bytes, s.sizes, px);
}

TTF_Font* Fonts::FallbackAtSize(int px) {
    FontState& s = S();
    if (!s.ready || s.fallbackFile.empty()) return nullptr;
    return OpenAt(s.fallbackFile, s.fallbackBytes, s.fallbackSizes, px);
}

bool Fonts::InMainFont(char32_t cp) {
    FontState& s = S();
    // These early answers are not remembered: a false stored before Init would still hide the
    // glyph once the font is ready.
    if (!s.ready || cp > 0x10FFFF) return false;
    auto it = s.inMain.find(cp);
    if (it != s.inMain.end()) return it->second;
    TTF_Font* f = AtSize(kMeasureSize);
    bool has = f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
    s.inMain.emplace(cp, has);
    return has;
}

}  // namespace eng
