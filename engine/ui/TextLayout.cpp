#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
GlyphMetrics* g_metrics = nullptr;
int g_generation = 0;

// Advances of the game's font (WenQuanYi Micro Hei) in thousandths of an em
// for the printable ASCII characters.
const unsigned short kAscii[95] = {
    260, 269, 402, 646, 551, 825, 702, 226, 301, 301, 551, 551, 250, 322, 268, 373, 551, 551, 551, 551,
    551, 551, 551, 551, 551, 551, 268, 268, 551, 551, 551, 426, 866, 608, 621, 603, 684, 528, 491, 690,
    701, 339, 271, 579, 491, 870, 729, 742, 576, 741, 590, 519, 519, 698, 568, 884, 547, 527, 539, 303,
    373, 303, 532, 411, 577, 531, 586, 463, 586, 535, 329, 518, 589, 259, 259, 496, 259, 896, 589, 577,
    586, 586, 399, 451, 339, 589, 479, 746, 500, 489, 441, 354, 551, 354, 551,
};

float FixedAdvance(char32_t cp) {
    if (cp >= 32 && cp < 127) return kAscii[cp - 32] / 1000.0f;
    if (cp == 0xB7) return 0.268f;
    if (cp >= 0x2000 && cp < 0x2070) return 1.0f;  // quotes, dashes, ellipsis: full width in this font
    if (cp < 0x2E80) return 0.551f;
    return 1.0f;
}

bool IsCjk(char32_t cp) {
    return cp >= 0x2E80;
}

// Marks a Chinese line may not begin with: stops, commas, closing brackets
// and quotes, the ellipsis, and their Latin forms.
bool IsClosingMark(char32_t cp) {
    switch (cp) {
        case U'。': case U'，': case U'、': case U'！': case U'？': case U'；': case U'：': case U'．':
        case U'）': case U'」': case U'』': case U'】': case U'〉': case U'》': case U'〕': case U'］':
        case U'｝': case U'〗': case U'”': case U'’': case U'…':
        case U',': case U'.': case U'!': case U'?': case U';': case U':': case U')': case U']': case U'}':
            return true;
        default:
            return false;
    }
}

// Marks a line may not end with: opening brackets and quotes.
bool IsOpeningMark(char32_t cp) {
    switch (cp) {
        case U'（': case U'「': case U'『': case U'【': case U'〈': case U'《': case U'〔': case U'［':
        case U'｛': case U'〖': case U'“': case U'‘': case U'(': case U'[': case U'{':
            return true;
        default:
            return false;
    }
}
}  // namespace

void SetGlyphMetrics(GlyphMetrics* m) {
    g_metrics = m;
    ++g_generation;
}
GlyphMetrics* GetGlyphMetrics() { return g_metrics; }
int GlyphMetricsGeneration() { return g_generation; }

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = 0;
        char32_t cp = 0;
        if (c < 0x80) { cp = c; len = 1; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; len = 2; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; len = 3; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; len = 4; }
        else { out += U'\uFFFD'; ++i; continue; }
        if (i + len > s.size()) { out += U'\uFFFD'; ++i; continue; }
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (d & 0x3F);
        }
        static const char32_t minFor[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || cp < minFor[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += cp;
        i += len;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view s) {
    std::string out;
    out.reserve(s.size() * 3);
    for (char32_t c : s) AppendUtf8(out, c);
    return out;
}

namespace {

// Tries to read a tag at position i of the code points. Returns the length
// of the tag (0: not a tag) and fills what it does.
struct Tag {
    enum Kind { None, ColorOpen, ColorClose, Drop } kind = None;
    Color color;
};

size_t ReadTag(const std::u32string& s, size_t i, Tag& tag) {
    if (s[i] != U'<') return 0;
    size_t end = s.find(U'>', i + 1);
    if (end == std::u32string::npos) return 0;
    std::string body = EncodeUtf8(std::u32string_view(s).substr(i + 1, end - i - 1));
    size_t len = end - i + 1;
    if (body == "/color") { tag.kind = Tag::ColorClose; return len; }
    if (body.rfind("color=", 0) == 0) {
        std::string v = body.substr(6);
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        Color c;
        if (!Color::Parse(v, c)) return 0;
        tag.kind = Tag::ColorOpen;
        tag.color = c;
        return len;
    }
    if (body == "b" || body == "/b" || body == "i" || body == "/i" || body == "/size") { tag.kind = Tag::Drop; return len; }
    if (body.rfind("size=", 0) == 0 && body.size() > 5) {
        for (size_t k = 5; k < body.size(); ++k)
            if (!(body[k] >= '0' && body[k] <= '9') && body[k] != '.') return 0;
        tag.kind = Tag::Drop;
        return len;
    }
    return 0;
}

}  // namespace

std::vector<RichChar> ParseRichText(std::string_view text, Color base, bool richText) {
    std::u32string s = DecodeUtf8(text);
    std::vector<RichChar> out;
    out.reserve(s.size());
    std::vector<Color> stack{base};
    for (size_t i = 0; i < s.size();) {
        if (richText && s[i] == U'<') {
            Tag tag;
            size_t n = ReadTag(s, i, tag);
            if (n > 0) {
                if (tag.kind == Tag::ColorOpen) stack.push_back(tag.color);
                else if (tag.kind == Tag::ColorClose && stack.size() > 1) stack.pop_back();
                i += n;
                continue;
            }
        }
        out.push_back({s[i], stack.back()});
        ++i;
    }
    return out;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (auto& rc : ParseRichText(text, colors::Black, true)) AppendUtf8(out, rc.cp);
    return out;
}

float GlyphAdvance(char32_t cp, float fontSize) {
    if (cp == U'\t') cp = U' ';
    return (g_metrics ? g_metrics->Advance(cp) : FixedAdvance(cp)) * fontSize;
}

float LineHeight(float fontSize, float lineSpacing) {
    return fontSize * 1.25f * lineSpacing;
}

TextLayoutResult LayoutText(std::string_view text, const TextStyle& st, float boxW, float boxH) {
    TextLayoutResult r;
    r.fontSize = st.fontSize;
    r.lineHeight = LineHeight(st.fontSize, st.lineSpacing);
    std::vector<RichChar> chars = ParseRichText(text, st.color, st.richText);
    GlyphMetrics* m = g_metrics;
    auto adv = [&](char32_t cp) {
        if (cp == U'\t') cp = U' ';
        return (m ? m->Advance(cp) : FixedAdvance(cp)) * st.fontSize;
    };

    // src: the index in `chars` of each glyph, to tell touching characters
    // from ones a blank or a line feed stands between.
    struct Line { std::vector<LaidGlyph> g; std::vector<size_t> src; float width = 0; };
    std::vector<Line> lines(1);
    bool wrap = st.wrap && boxW > 0;
    const float limit = boxW + 0.01f;
    float x = 0;
    auto newLine = [&]() {
        lines.back().width = x;
        lines.emplace_back();
        x = 0;
    };
    // A break made by wrapping, before chars[next]. A line must not start
    // with a closing mark nor end with an opening one: the break then moves
    // earlier, taking the characters after it down to the new line. It only
    // lands where wrapping may break anyway (next to a CJK character, never
    // inside a Latin word), and where that would empty the line, or leave the
    // new one no room for the `need` units that follow, it stays put.
    auto wrapLine = [&](size_t next, float need) {
        Line& cur = lines.back();
        size_t cut = cur.g.size();
        char32_t first = chars[next].cp;
        size_t firstSrc = next;
        while (cut > 0) {
            char32_t last = cur.g[cut - 1].cp;
            if (cur.src[cut - 1] + 1 != firstSrc) break;  // a blank between: breaking there is fine
            bool mayBreak = IsCjk(last) || IsCjk(first);
            if (mayBreak && !IsClosingMark(first) && !IsOpeningMark(last)) break;
            first = last;
            firstSrc = cur.src[cut - 1];
            --cut;
        }
        if (cut == 0 || cut == cur.g.size() || x - cur.g[cut].x + need > limit) {
            newLine();
            return;
        }
        const float shift = cur.g[cut].x;
        Line down;
        for (size_t k = cut; k < cur.g.size(); ++k) {
            down.g.push_back(cur.g[k]);
            down.g.back().x -= shift;
            down.src.push_back(cur.src[k]);
        }
        cur.g.resize(cut);
        cur.src.resize(cut);
        cur.width = shift;
        x -= shift;
        lines.push_back(std::move(down));
    };
    auto isBlank = [](char32_t c) { return c == U' ' || c == U'\t'; };
    size_t i = 0;
    const size_t n = chars.size();
    while (i < n) {
        char32_t cp = chars[i].cp;
        if (cp == U'\r') { ++i; continue; }
        if (cp == U'\n') { newLine(); ++i; continue; }
        if (isBlank(cp)) {
            float a = adv(cp);
            if (wrap && x + a > limit && x > 0) {
                newLine();  // the blank ends the line and is dropped
            } else {
                x += a;
            }
            ++i;
            continue;
        }
        // A token: one CJK character, or a run of other non-blank characters.
        size_t j = i + 1;
        if (!IsCjk(cp))
            while (j < n && !IsCjk(chars[j].cp) && !isBlank(chars[j].cp) && chars[j].cp != U'\n' && chars[j].cp != U'\r') ++j;
        float w = 0;
        for (size_t k = i; k < j; ++k) w += adv(chars[k].cp);
        if (wrap && x > 0 && x + w > limit) wrapLine(i, w);
        for (size_t k = i; k < j; ++k) {
            float a = adv(chars[k].cp);
            // A word longer than the line is cut where it overflows.
            if (wrap && x > 0 && x + a > limit) wrapLine(k, a);
            lines.back().g.push_back({chars[k].cp, x, 0, chars[k].color});
            lines.back().src.push_back(k);
            x += a;
        }
        i = j;
    }
    lines.back().width = x;

    r.lineCount = static_cast<int>(lines.size());
    r.contentHeight = r.lineCount * r.lineHeight;
    for (auto& l : lines) r.contentWidth = std::max(r.contentWidth, l.width);

    int col = static_cast<int>(st.alignment) % 3;
    int row = static_cast<int>(st.alignment) / 3;
    float yOff = 0;
    if (row == 1) yOff = (boxH - r.contentHeight) * 0.5f;
    else if (row == 2) yOff = boxH - r.contentHeight;
    for (size_t li = 0; li < lines.size(); ++li) {
        float xOff = 0;
        if (col == 1) xOff = (boxW - lines[li].width) * 0.5f;
        else if (col == 2) xOff = boxW - lines[li].width;
        float cy = yOff + (li + 0.5f) * r.lineHeight;
        for (auto& g : lines[li].g) {
            g.x += xOff;
            g.centerY = cy;
            r.glyphs.push_back(g);
        }
    }
    return r;
}

}  // namespace eng
