// A game file as the game writes it, with its values changed: the input is a
// body the game saved, a zero byte, then a list of edits of three bytes each
// (two pick a place, one what goes there). A place is a number of the body
// (an attribute's value or an entry of an id list) or an element; a number
// becomes one of the extremes (0, -1, the 32- and 64-bit limits and their
// neighbours) or a neighbour of itself, an element is written twice or left
// out. The edited body is signed again and opened; an accepted file is
// played for a year, saved and opened again (FuzzEnv's round trip).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Format.h"
#include "fuzz/FuzzEnv.h"

namespace {

struct Place {
    size_t begin = 0, end = 0;  // the text of the number, or the element's whole text
    bool element = false;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_' || c == '-';
}

// The numbers of the body: quoted attribute values and the entries of the
// comma lists between tags.
void FindNumbers(std::string_view body, std::vector<Place>& out) {
    size_t i = 0;
    while (i < body.size()) {
        char c = body[i];
        bool quoted = c == '"';
        bool listed = c == '>' || (c == ',' && i > 0);
        if (!quoted && !listed) {
            ++i;
            continue;
        }
        size_t b = i + 1, e = b;
        if (e < body.size() && body[e] == '-') ++e;
        size_t digits = e;
        while (e < body.size() && IsDigit(body[e])) ++e;
        char close = e < body.size() ? body[e] : '\0';
        bool ends = quoted ? close == '"' : (close == ',' || close == '<');
        if (e > digits && ends) out.push_back({b, e, false});
        i = quoted && ends ? e + 1 : (e > i + 1 ? e : i + 1);
    }
}

// The elements of the body below its root: the text from '<' to the end of
// the closing tag (or of "/>"), found with a stack of the open tags.
void FindElements(std::string_view body, std::vector<Place>& out) {
    struct Open {
        size_t begin;
        std::string_view name;
    };
    std::vector<Open> open;
    size_t i = 0;
    while ((i = body.find('<', i)) != std::string_view::npos) {
        size_t gt = body.find('>', i);
        if (gt == std::string_view::npos) return;
        if (i + 1 < body.size() && body[i + 1] == '/') {
            size_t n = i + 2, e = n;
            while (e < gt && IsNameChar(body[e])) ++e;
            std::string_view name = body.substr(n, e - n);
            if (open.empty() || open.back().name != name) return;  // not the game's shape: numbers only
            if (open.size() > 1) out.push_back({open.back().begin, gt + 1, true});
            open.pop_back();
        } else {
            size_t n = i + 1, e = n;
            while (e < gt && IsNameChar(body[e])) ++e;
            if (e == n) return;
            bool selfClosing = body[gt - 1] == '/';
            // The root stays open in a body: its elements are those below it.
            if (selfClosing) {
                if (!open.empty()) out.push_back({i, gt + 1, true});
            } else {
                open.push_back({i, body.substr(n, e - n)});
            }
        }
        i = gt + 1;
    }
}

constexpr std::array<int64_t, 16> kExtremes = {
    0,
    1,
    -1,
    INT32_MAX,
    INT32_MAX - 1,
    static_cast<int64_t>(INT32_MAX) + 1,
    INT32_MIN,
    INT32_MIN + 1,
    static_cast<int64_t>(INT32_MIN) - 1,
    INT64_MAX,
    INT64_MAX - 1,
    INT64_MIN,
    INT64_MIN + 1,
    1000000000,
    727561,  // the first day of every game
    9999 * 360,
};

// One edit on `body`; false when it has no place to go.
bool Edit(std::string& body, uint16_t pick, uint8_t what) {
    std::vector<Place> places;
    FindNumbers(body, places);
    FindElements(body, places);
    if (places.empty()) return false;
    const Place& p = places[pick % places.size()];
    if (p.element) {
        std::string text = body.substr(p.begin, p.end - p.begin);
        if (what & 1) body.erase(p.begin, p.end - p.begin);
        else body.insert(p.end, text);
        return true;
    }
    std::string value;
    const size_t n = kExtremes.size();
    if (what % (n + 3) < n) {
        value = std::to_string(kExtremes[what % (n + 3)]);
    } else {
        int64_t v = 0;
        if (!eng::ParseInt64(std::string_view(body).substr(p.begin, p.end - p.begin), v)) return false;
        int step = static_cast<int>(what % (n + 3) - n);  // 0: +1, 1: -1, 2: negated
        if (step == 0 && v < INT64_MAX) ++v;
        else if (step == 1 && v > INT64_MIN) --v;
        else if (step == 2 && v > INT64_MIN) v = -v;
        value = std::to_string(v);
    }
    body.replace(p.begin, p.end - p.begin, value);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    size_t zero = in.find('\0');
    if (zero == std::string_view::npos) return 0;
    std::string body(in.substr(0, zero));
    std::string_view edits = in.substr(zero + 1);
    // A few edits per file: more only repeat what one file's edits show.
    for (size_t i = 0; i + 3 <= edits.size() && i < 3 * 8; i += 3) {
        uint16_t pick = static_cast<uint16_t>(static_cast<uint8_t>(edits[i]) << 8 | static_cast<uint8_t>(edits[i + 1]));
        Edit(body, pick, static_cast<uint8_t>(edits[i + 2]));
    }
    fuzzsupport::CheckGameFile(body + fuzzsupport::TrailerFor(body), 360);
    return 0;
}
