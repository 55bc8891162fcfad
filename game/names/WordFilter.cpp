#include "names/WordFilter.h"

#include <cstdint>

#include "engine/Files.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

const char* const kListPath = "data/banned_words.txt";

// An entry ready for one mask: the mask removed, then upper-cased.
struct Prepared {
    std::u16string units;
};

struct FilterState {
    bool loaded = false;   // a load was attempted (or a list was set)
    bool present = false;  // a list is there (it may still be empty)
    std::vector<std::u16string> s_filters;  // non-empty entries in file order
    // Entries prepared for the mask of the last call.
    bool preparedValid = false;
    std::u16string preparedMask;
    std::vector<Prepared> prepared;
};

FilterState& State() {
    static FilterState s;
    return s;
}

// Upper-casing of one UTF-16 unit that does not depend on the locale: Latin
// (basic, Latin-1, Extended-A, Extended Additional), Greek, Cyrillic, Armenian,
// Roman numerals, circled and full-width letters.
char16_t UpperUnit(char16_t c) {
    if (c < 0x80) return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
    if (c < 0x100) {
        if (c == 0xB5) return 0x39C;
        if (c == 0xFF) return 0x178;
        if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return char16_t(c - 32);
        return c;
    }
    if (c < 0x180) {
        if (c == 0x131) return u'I';
        if (c == 0x17F) return u'S';
        if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
            return (c & 1) ? char16_t(c - 1) : c;
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
            return (c & 1) ? c : char16_t(c - 1);
        return c;
    }
    if (c >= 0x3AC && c <= 0x3CE) {
        if (c == 0x3AC) return 0x386;
        if (c >= 0x3AD && c <= 0x3AF) return char16_t(c - 37);
        if (c == 0x3C2) return 0x3A3;
        if (c >= 0x3B1 && c <= 0x3CB) return char16_t(c - 32);
        if (c == 0x3CC) return 0x38C;
        if (c >= 0x3CD) return char16_t(c - 63);
        return c;
    }
    if (c >= 0x430 && c <= 0x44F) return char16_t(c - 32);
    if (c >= 0x450 && c <= 0x45F) return char16_t(c - 80);
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF))
        return (c & 1) ? char16_t(c - 1) : c;
    if (c >= 0x561 && c <= 0x586) return char16_t(c - 48);
    if ((c >= 0x1E00 && c <= 0x1E95) || (c >= 0x1EA0 && c <= 0x1EFF))
        return (c & 1) ? char16_t(c - 1) : c;
    if (c >= 0x2170 && c <= 0x217F) return char16_t(c - 16);
    if (c >= 0x24D0 && c <= 0x24E9) return char16_t(c - 26);
    if (c >= 0xFF41 && c <= 0xFF5A) return char16_t(c - 32);
    return c;
}

bool IsWhiteUnit(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::u16string Trimmed(const std::u16string& s) {
    size_t b = 0, e = s.size();
    while (b < e && IsWhiteUnit(s[b])) ++b;
    while (e > b && IsWhiteUnit(s[e - 1])) --e;
    return s.substr(b, e - b);
}

std::u16string RemoveAll(const std::u16string& s, const std::u16string& part) {
    if (part.empty()) return s;
    std::u16string out;
    size_t pos = 0;
    for (;;) {
        size_t hit = s.find(part, pos);
        if (hit == std::u16string::npos) break;
        out.append(s, pos, hit - pos);
        pos = hit + part.size();
    }
    out.append(s, pos, std::u16string::npos);
    return out;
}

void SetEntries(FilterState& s, const std::vector<std::string>& rows) {
    s.s_filters.clear();
    for (const std::string& row : rows) {
        if (row.empty()) continue;
        s.s_filters.push_back(eng::ToUtf16(row));
    }
    s.loaded = true;
    s.present = true;
    s.preparedValid = false;
}

// One entry per row; a final row without a line feed counts, CR of CRLF files
// and a leading byte-order mark are dropped, empty rows are skipped.
std::vector<std::string> SplitRows(const std::string& text) {
    std::vector<std::string> rows;
    size_t pos = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        size_t end = nl == std::string::npos ? text.size() : nl;
        std::string row = text.substr(pos, end - pos);
        if (!row.empty() && row.back() == '\r') row.pop_back();
        if (!row.empty()) rows.push_back(std::move(row));
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
    return rows;
}

void SetMissing(FilterState& s) {
    s.s_filters.clear();
    s.loaded = true;
    s.present = false;
    s.preparedValid = false;
}

// Reads a list file into the state. A missing or unreadable file leaves the
// list missing and writes one log line: ours when the file is not there, the
// file service's own (naming the cause) when it is there but cannot be read.
bool ReadListFile(FilterState& s, const std::string& path) {
    std::string text;
    if (eng::Files::Exists(path) && eng::Files::ReadText(path, text)) {
        SetEntries(s, SplitRows(text));
        return true;
    }
    SetMissing(s);
    if (!eng::Files::Exists(path))
        eng::Log::Error("banned-word list missing: " + path + "; typed names are not filtered");
    return false;
}

void EnsureLoaded() {
    FilterState& s = State();
    if (s.loaded) return;
    ReadListFile(s, eng::Resources::Folder() + "/" + kListPath);
}

// Prepares the entries for a mask. An entry that still holds a unit the mask
// holds (case ignored) is left out: masking it could match the mask again and
// never end.
const std::vector<Prepared>& PreparedFor(const std::u16string& mask) {
    FilterState& s = State();
    if (s.preparedValid && s.preparedMask == mask) return s.prepared;
    std::u16string maskUpper = mask;
    for (char16_t& c : maskUpper) c = UpperUnit(c);
    s.prepared.clear();
    s.prepared.reserve(s.s_filters.size());
    for (const std::u16string& entry : s.s_filters) {
        std::u16string units = RemoveAll(entry, mask);
        if (units.empty()) continue;
        bool clash = false;
        for (char16_t& c : units) {
            c = UpperUnit(c);
            if (maskUpper.find(c) != std::u16string::npos) clash = true;
        }
        if (clash) continue;
        s.prepared.push_back(Prepared{std::move(units)});
    }
    s.preparedMask = mask;
    s.preparedValid = true;
    return s.prepared;
}

} // namespace

bool WordFilter::filter(const std::string& content, std::string& result_str, int filter_deep,
                        bool check_only, bool bTrim, const std::string& replace_str) {
    std::u16string text = eng::ToUtf16(content);
    if (bTrim) text = Trimmed(text);
    // Invalid UTF-8 comes back as U+FFFD, so the result is always valid text.
    result_str = eng::FromUtf16(text);

    EnsureLoaded();
    FilterState& s = State();
    if (!s.present || s.s_filters.empty() || text.empty()) return false;

    const std::u16string mask = eng::ToUtf16(replace_str);
    std::u16string maskUpper = mask;
    for (char16_t& c : maskUpper) c = UpperUnit(c);
    const std::vector<Prepared>& entries = PreparedFor(mask);

    std::u16string upper = text;
    for (char16_t& c : upper) c = UpperUnit(c);

    const int64_t maxStep = int64_t(filter_deep) + 1;
    bool result = false;
    for (const Prepared& entry : entries) {
        const std::u16string& units = entry.units;
        // Each attempt starts where the previous mask of this entry ended: the
        // text before holds no first unit of the entry any more (the mask never
        // matches an entry), so this is the same as starting at the beginning.
        size_t from = 0;
        for (;;) {
            int64_t last = int64_t(from) - 1;
            int64_t first = -1;
            bool matched = true;
            for (size_t k = 0; k < units.size(); ++k) {
                if (last + 1 >= int64_t(upper.size())) { matched = false; break; }
                size_t a = upper.find(units[k], size_t(last + 1));
                if (a == std::u16string::npos) { matched = false; break; }
                if (k > 0 && int64_t(a) - last > maxStep) { matched = false; break; }
                if (first < 0) first = int64_t(a);
                last = int64_t(a);
            }
            if (!matched) break;
            if (check_only) return true;  // result_str holds the examined text

            const size_t spanFirst = size_t(first);
            const size_t spanLen = size_t(last - first + 1);
            if (mask.size() == 1) {
                for (size_t i = 0; i < spanLen; ++i) {
                    text[spanFirst + i] = mask[0];
                    upper[spanFirst + i] = maskUpper[0];
                }
            } else {
                std::u16string rep, repUpper;
                rep.reserve(mask.size() * spanLen);
                for (size_t i = 0; i < spanLen; ++i) { rep += mask; repUpper += maskUpper; }
                text.replace(spanFirst, spanLen, rep);
                upper.replace(spanFirst, spanLen, repUpper);
            }
            result = true;
            from = spanFirst + mask.size() * spanLen;
        }
    }
    result_str = eng::FromUtf16(text);
    return result;
}

void WordFilter::SetWords(std::vector<std::string> words) { SetEntries(State(), words); }

bool WordFilter::LoadFile(const std::string& path) { return ReadListFile(State(), path); }

void WordFilter::Reset() {
    FilterState& s = State();
    s.s_filters.clear();
    s.loaded = false;
    s.present = false;
    s.preparedValid = false;
}

size_t WordFilter::Count() {
    EnsureLoaded();
    return State().s_filters.size();
}

bool WordFilter::HasList() {
    EnsureLoaded();
    return State().present;
}
